#include "frontend/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Engine.h"

namespace umbral {

namespace {

// Text textures not drawn for this many frames are freed (typed dialogue makes many).
constexpr uint64_t kTextKeepFrames = 90;

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_FRect toSdl(const view::Rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

Renderer::Renderer(SDL_Window* window, SDL_Renderer* renderer, std::string dataDir, std::string fontFile)
    : window_(window), renderer_(renderer), dataDir_(std::move(dataDir)), fontFile_(std::move(fontFile)) {
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                static_cast<int>(view::kWidth), static_cast<int>(view::kHeight));
    if (!canvas_) {
        error_ = std::string("cannot make the canvas texture: ") + SDL_GetError();
        return;
    }
    SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);  // smooth when the window is not 800 x 400
    if (fontFile_.empty())
        error_ = "no font found";
    else if (!font(20))
        error_ = "cannot open the font " + fontFile_ + ": " + TTF_GetError();
}

Renderer::~Renderer() {
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [k, p] : pictures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (canvas_) SDL_DestroyTexture(canvas_);
}

TTF_Font* Renderer::font(int size) {
    size = std::clamp(size, 4, 200);
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), size);
    fonts_[size] = f;
    return f;
}

const Renderer::Text* Renderer::text(const view::Item& item) {
    const int wrap = item.wrap ? std::max(1, static_cast<int>(item.rect.w)) : 0;
    std::string key = item.text;
    key += '\0';
    key += std::to_string(item.fontSize) + ':' + std::to_string(wrap) + ':' +
           std::to_string(static_cast<int>(item.halign));
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    TTF_Font* f = font(item.fontSize);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, item.halign == view::HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : item.halign == view::HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
    // White text, tinted when drawn: one texture serves every colour and fade.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, item.text.c_str(), white, static_cast<Uint32>(wrap))
                              : TTF_RenderUTF8_Blended(f, item.text.c_str(), white);
    if (!s) return nullptr;
    Text t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    t.w = s->w;
    t.h = s->h;
    t.used = frame_;
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    return &texts_.emplace(std::move(key), t).first->second;
}

const Renderer::Picture* Renderer::picture(const std::string& file) {
    if (auto it = pictures_.find(file); it != pictures_.end()) return it->second.texture ? &it->second : nullptr;
    Picture p;
    // Only plain relative names under the data folder.
    if (file.find("..") == std::string::npos && !file.empty() && file[0] != '/') {
        p.texture = IMG_LoadTexture(renderer_, (dataDir_ + "/" + file).c_str());
        if (p.texture) SDL_QueryTexture(p.texture, nullptr, nullptr, &p.w, &p.h);
    }
    auto& slot = pictures_[file] = p;
    return slot.texture ? &slot : nullptr;
}

void Renderer::paint(const view::Item& item) {
    const SDL_Color c{byte(item.color.r), byte(item.color.g), byte(item.color.b), byte(item.color.a)};
    switch (item.kind) {
        case view::Item::Kind::Picture: {
            if (const Picture* p = picture(item.image)) {
                // A strip holds frames side by side, each with the drawn rectangle's proportions.
                const float aspect = item.rect.h > 0 ? item.rect.w / item.rect.h : 1.0f;
                const int fw = std::clamp(static_cast<int>(std::lround(static_cast<float>(p->h) * aspect)), 1, p->w);
                const int frames = std::max(1, p->w / fw);
                const int frame = ((item.frame % frames) + frames) % frames;
                const SDL_Rect src{frame * fw, 0, fw, p->h};
                const SDL_FRect dst = toSdl(item.rect);
                SDL_SetTextureColorMod(p->texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(p->texture, c.a);
                SDL_RenderCopyExF(renderer_, p->texture, &src, &dst, 0.0, nullptr,
                                  item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                return;
            }
            [[fallthrough]];  // a missing picture shows as its rectangle
        }
        case view::Item::Kind::Box: {
            // Opaque boxes (most of the scenery) skip blending: far cheaper without a GPU.
            SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            const SDL_FRect r = toSdl(item.rect);
            SDL_RenderFillRectF(renderer_, &r);
            return;
        }
        case view::Item::Kind::Text: {
            const Text* t = text(item);
            if (!t) return;
            float x = item.rect.x;
            if (item.halign == view::HAlign::Center) x += (item.rect.w - static_cast<float>(t->w)) / 2;
            if (item.halign == view::HAlign::Right) x += item.rect.w - static_cast<float>(t->w);
            float y = item.rect.y;
            if (item.valign == view::VAlign::Middle) y += (item.rect.h - static_cast<float>(t->h)) / 2;
            if (item.valign == view::VAlign::Bottom) y += item.rect.h - static_cast<float>(t->h);
            const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(t->w), static_cast<float>(t->h)};
            SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t->texture, c.a);
            SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
            return;
        }
    }
}

view::Letterbox Renderer::letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return view::letterbox(w, h);
}

void Renderer::show(const view::Frame& frame) {
    ++frame_;
    SDL_SetRenderTarget(renderer_, canvas_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(frame.background.r), byte(frame.background.g), byte(frame.background.b),
                           255);
    SDL_RenderClear(renderer_);
    for (const view::Item& item : frame.items) paint(item);

    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const view::Letterbox box = letterbox();
    const SDL_FRect dst{box.x, box.y, view::kWidth * box.scale, view::kHeight * box.scale};
    SDL_RenderCopyF(renderer_, canvas_, nullptr, &dst);
    SDL_RenderPresent(renderer_);

    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.used > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Renderer::screenshot(const std::string& file, std::string& why) {
    const int w = static_cast<int>(view::kWidth), h = static_cast<int>(view::kHeight);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        why = SDL_GetError();
        return false;
    }
    SDL_SetRenderTarget(renderer_, canvas_);
    const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    bool ok = rc == 0;
    if (!ok) why = SDL_GetError();
    if (ok && IMG_SavePNG(s, file.c_str()) != 0) {
        why = IMG_GetError();
        ok = false;
    }
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace umbral
