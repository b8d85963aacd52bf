/*
 * Renders light and haze into small offscreen textures, then stretches each over the caller's
 * target in a single copy. Both passes tint the same white disc, so each sets the disc's blend
 * mode, colour and alpha again before drawing with it. The offscreen textures are made on first
 * use, cached by size and freed in the destructor, so the renderer has to outlive the pass.
 */
#include "frontend/GpuPass.h"

#include <SDL.h>

#include <algorithm>

namespace umbral {

using lighting::byte;
using lighting::kHazeDivisor;
using lighting::kLightDivisor;

// Samples the shape at pixel centres, which keeps it symmetric: at a width of 128, u runs from
// -0.992 to 0.992. Null when either the surface or the texture cannot be made.
SDL_Texture* lighting::shapeTexture(SDL_Renderer* r, int w, int h, bool smooth, Shape shape) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        // The pitch counts bytes and may be more than w * 4, so rows are stepped in bytes.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2 - 1;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1;
            // White even where the opacity is 0, so smooth stretching never mixes a dark colour
            // into the edge.
            row[x] = (static_cast<uint32_t>(byte(shape(u, v))) << 24) | 0xffffffu;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return t;
}

GpuPass::GpuPass(SDL_Renderer* renderer, SDL_Texture* glow, Copy copy)
    : renderer_(renderer), glow_(glow), copy_(std::move(copy)) {
    vignette_ = lighting::shapeTexture(renderer_, static_cast<int>(view::kWidth) / kLightDivisor,
                                       static_cast<int>(view::kHeight) / kLightDivisor, true, lighting::vignetteShape);
}

GpuPass::~GpuPass() {
    for (auto* cache : {&lightMaps_, &hazes_})
        for (auto& [k, t] : *cache) SDL_DestroyTexture(t);
    if (vignette_) SDL_DestroyTexture(vignette_);
}

SDL_Texture* GpuPass::target(std::map<std::pair<int, int>, SDL_Texture*>& cache, int w, int h) {
    const auto key = std::pair{w, h};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // A failure is cached as null too, so that size is not tried again.
    cache[key] = t;
    return t;
}

void GpuPass::light(SDL_Texture* onto, int w, int h, Color ambient, const std::vector<view::LightSpot>& lights,
                    float vignette, Color vignetteColor) {
    SDL_Texture* map = target(lightMaps_, std::max(1, w / kLightDivisor), std::max(1, h / kLightDivisor));
    // Leaves before the render target is switched, with the picture unlit.
    if (!map || !glow_) return;
    SDL_SetRenderTarget(renderer_, map);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(ambient.r), byte(ambient.g), byte(ambient.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_ADD);
    // haze() leaves the alpha of its last spot on the shared disc.
    SDL_SetTextureAlphaMod(glow_, 255);
    constexpr float k = 1.0f / kLightDivisor;
    for (const view::LightSpot& l : lights) {
        const SDL_FRect dst{(l.x - l.radius) * k, (l.y - l.radius) * k, 2 * l.radius * k, 2 * l.radius * k};
        // A light stronger than 1 is drawn again over itself (at most four times).
        float r = l.color.r, g = l.color.g, b = l.color.b;
        // A red of 2.5 is drawn at 1, 1 and 0.5; channels already used up fall below 0 and byte()
        // clamps them to 0. The map itself stops at white, so extra strength widens the fully lit
        // middle.
        for (int pass = 0; pass < 4 && std::max({r, g, b}) > 0.004f; ++pass) {
            SDL_SetTextureColorMod(glow_, byte(r), byte(g), byte(b));
            copy_(glow_, dst);
            r -= 1.0f;
            g -= 1.0f;
            b -= 1.0f;
        }
    }
    // Blended after the lamps, so it shades their glow as well.
    if (vignette > 0.01f && vignette_) {
        SDL_SetTextureBlendMode(vignette_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(vignette_, byte(vignetteColor.r), byte(vignetteColor.g), byte(vignetteColor.b));
        SDL_SetTextureAlphaMod(vignette_, byte(vignette));
        copy_(vignette_, SDL_FRect{0, 0, static_cast<float>(w) * k, static_cast<float>(h) * k});
    }
    SDL_SetRenderTarget(renderer_, onto);
    // Multiplying by white changes nothing and by black gives black, so this step can only darken.
    SDL_SetTextureBlendMode(map, SDL_BLENDMODE_MOD);
    copy_(map, SDL_FRect{0, 0, static_cast<float>(w), static_cast<float>(h)});
}

bool GpuPass::haze(const std::vector<view::Item>& atmosphere, SDL_Texture* onto) {
    SDL_Texture* haze =
        target(hazes_, static_cast<int>(view::kWidth) / kHazeDivisor, static_cast<int>(view::kHeight) / kHazeDivisor);
    if (!haze) return false;
    SDL_SetRenderTarget(renderer_, haze);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Black adds nothing in the final copy, so places without a spot stay as they were.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_BLEND);
    constexpr float k = 1.0f / kHazeDivisor;
    for (const view::Item& it : atmosphere) {
        if (it.kind != view::Item::Kind::Glow) continue;
        SDL_SetTextureColorMod(glow_, byte(it.color.r), byte(it.color.g), byte(it.color.b));
        SDL_SetTextureAlphaMod(glow_, byte(it.color.a));
        copy_(glow_, SDL_FRect{it.rect.x * k, it.rect.y * k, it.rect.w * k, it.rect.h * k});
    }
    SDL_SetRenderTarget(renderer_, onto);
    // Added, not blended: a light mist over the night, as near as matters at a haze's opacity.
    SDL_SetTextureBlendMode(haze, SDL_BLENDMODE_ADD);
    copy_(haze, SDL_FRect{0, 0, view::kWidth, view::kHeight});
    return true;
}

}  // namespace umbral
