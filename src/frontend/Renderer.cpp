#include "frontend/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Engine.h"
#include "frontend/Blend.h"
#include "frontend/GpuPass.h"
#include "frontend/Lighting.h"
#include "frontend/Pictures.h"
#include "frontend/Platform.h"

namespace umbral {

namespace {

// Text textures not drawn for this many frames are freed (typed dialogue makes many).
constexpr uint64_t kTextKeepFrames = 90;

SDL_FRect toSdl(const view::Rect& r) { return {r.x, r.y, r.w, r.h}; }

constexpr int kCell = Picture::kCell;
using lighting::byte;
using lighting::kGlowSide;
using lighting::kHazeFrom;
using lighting::word;
}  // namespace

Renderer::Renderer(SDL_Window* window, SDL_Renderer* renderer, std::string dataDir, std::string fontFile,
                   SDL_Surface* canvas)
    : window_(window),
      renderer_(renderer),
      canvasSurface_(canvas),
      dataDir_(std::move(dataDir)),
      fontFile_(std::move(fontFile)) {
    if (canvasSurface_) {
        // The renderer draws into these pixels as its own target: the light pass works on
        // them where they lie and the frame goes from them to the window.
        if (canvasSurface_->format->format != SDL_PIXELFORMAT_ARGB8888 ||
            canvasSurface_->w != static_cast<int>(view::kWidth) ||
            canvasSurface_->h != static_cast<int>(view::kHeight)) {
            error_ = "the canvas is not 800 by 400 ARGB pixels";
            return;
        }
    } else {
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    static_cast<int>(view::kWidth), static_cast<int>(view::kHeight));
        if (!canvas_) {
            error_ = std::string("cannot make the canvas texture: ") + SDL_GetError();
            return;
        }
        SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);  // smooth when the window is not 800 x 400
        // Opaque: copied into the window, not blended (a blend of the whole canvas every frame).
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    }
    // Without a graphics processor a smooth stretch costs several times a plain one; the soft
    // shapes stretched here look the same either way.
    SDL_RendererInfo info;
    smooth_ = SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name) != "software";
    glow_ = lighting::shapeTexture(renderer_, kGlowSide, kGlowSide, smooth_, lighting::glowShape);
    pictures_.emplace(renderer_, dataDir_, !smooth_);  // the software renderer's textures are plain memory
    if (smooth_)
        gpu_.emplace(renderer_, glow_, [this](SDL_Texture* t, const SDL_FRect& dst) { copy(t, nullptr, dst); });
    else
        soft_.emplace();
    if (fontFile_.empty())
        error_ = "no font found";
    else if (!font(20))
        error_ = "cannot open the font " + fontFile_ + ": " + TTF_GetError();
}

Renderer::~Renderer() {
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    dropPrepared();  // made from the pictures' textures, and known by them
    pictures_.reset();
    gpu_.reset();
    for (auto* cache : {&mirrorTextures_, &mirrorTurns_, &streams_})
        for (auto& [k, t] : *cache) SDL_DestroyTexture(t);
    if (glow_) SDL_DestroyTexture(glow_);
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
    if (!smooth_ && s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Its memory stays reachable, to be drawn on the canvas's pixels.
        t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
        if (t.texture && SDL_UpdateTexture(t.texture, nullptr, s->pixels, s->pitch) == 0) {
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            t.pixels = memoryOf(t.texture, t.pitch);
        }
    } else {
        t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    }
    t.w = s->w;
    t.h = s->h;
    t.used = frame_;
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    return &texts_.emplace(std::move(key), t).first->second;
}

namespace {
// A prepared copy is made only for a size asked for on two frames (a size that changes every
// frame is drawn as it comes) and freed when it has not been drawn for a while.
constexpr uint64_t kPreparedKeepFrames = 120;
constexpr int kBakeMaxPixels = 512 * 256;
constexpr int64_t kPreparedMaxPixels = 12 << 20;  // all of them together: 48 MiB
constexpr int kPreparedMaxSide = 4096;
}  // namespace

// Cuts a stretched copy down to the part inside the target, and its source with it: the
// software renderer stretches the whole picture into a scratch surface first when a copy
// reaches past the target's edge (a mirror's view of a 30-unit layer: millions of pixels).
bool Renderer::clipToTarget(SDL_Rect& src, SDL_FRect& dst, bool flipX) const {
    const float tw = static_cast<float>(targetW_), th = static_cast<float>(targetH_);
    if (dst.w <= 0 || dst.h <= 0 || dst.x >= tw || dst.y >= th || dst.x + dst.w <= 0 || dst.y + dst.h <= 0)
        return false;
    if (dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= tw && dst.y + dst.h <= th) return true;
    const float sx = static_cast<float>(src.w) / dst.w, sy = static_cast<float>(src.h) / dst.h;
    const float cutL = std::max(0.0f, -dst.x) * sx, cutR = std::max(0.0f, dst.x + dst.w - tw) * sx;
    const float cutT = std::max(0.0f, -dst.y) * sy, cutB = std::max(0.0f, dst.y + dst.h - th) * sy;
    // Whole source pixels, rounded so that the drawing stays inside; a mirrored copy's left
    // edge shows the source's right.
    const int left = static_cast<int>(std::ceil(flipX ? cutR : cutL));
    const int right = static_cast<int>(std::ceil(flipX ? cutL : cutR));
    const int top = static_cast<int>(std::ceil(cutT)), bottom = static_cast<int>(std::ceil(cutB));
    const SDL_Rect s{src.x + left, src.y + top, src.w - left - right, src.h - top - bottom};
    if (s.w <= 0 || s.h <= 0) return false;
    const float offL = static_cast<float>(flipX ? right : left) / sx,
                offR = static_cast<float>(flipX ? left : right) / sx;
    const float x0 = std::max(0.0f, dst.x + offL), y0 = std::max(0.0f, dst.y + static_cast<float>(top) / sy);
    const float x1 = std::min(tw, dst.x + dst.w - offR),
                y1 = std::min(th, dst.y + dst.h - static_cast<float>(bottom) / sy);
    if (x1 <= x0 || y1 <= y0) return false;
    src = s;
    dst = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void Renderer::drawPicture(const Picture& p, const SDL_Rect& src, const SDL_FRect& dst, bool flipX, uint8_t alpha) {
    const bool oneToOne =
        std::abs(dst.w - static_cast<float>(src.w)) < 0.5f && std::abs(dst.h - static_cast<float>(src.h)) < 0.5f;
    Uint8 r = 255, g = 255, b = 255;
    if (!smooth_) {
        // A small picture tinted or faded the same way frame after frame (the touch buttons)
        // is kept with its tint in its pixels: the software renderer's tinted blend costs
        // several times its plain one.
        SDL_GetTextureColorMod(p.texture, &r, &g, &b);
        const uint32_t tint = (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | alpha;
        const bool bake = tint != 0xffffffffu && src.w * src.h <= kBakeMaxPixels;
        if (flipX || !oneToOne || bake) {
            // Whole pixels cut towards zero, as the software renderer places a copy: a picture
            // wholly in view comes out as it did stretched.
            const int w = oneToOne ? src.w : static_cast<int>(dst.w), h = oneToOne ? src.h : static_cast<int>(dst.h);
            if (const Picture* q = prepared(p, src, w, h, flipX, bake ? tint : 0xffffffffu)) {
                SDL_SetTextureColorMod(q->texture, bake ? 255 : r, bake ? 255 : g, bake ? 255 : b);
                SDL_SetTextureAlphaMod(q->texture, bake ? 255 : alpha);
                drawPicture(
                    *q, SDL_Rect{0, 0, w, h},
                    SDL_FRect{std::trunc(dst.x), std::trunc(dst.y), static_cast<float>(w), static_cast<float>(h)},
                    false, bake ? 255 : alpha);
                return;
            }
        }
    }
    const bool direct = direct_ && p.pixels && !flipX && oneToOne && alpha == 255 && r == 255 && g == 255 && b == 255;
    if (p.cells.empty() || flipX || !oneToOne) {
        SDL_Rect s = src;
        SDL_FRect d = dst;
        if (!oneToOne && !clipToTarget(s, d, flipX)) return;
        // SDL places a copy in whole pixels cut towards zero, and stretches it when the cut
        // size is not the picture's.
        if (direct && static_cast<int>(d.w) == s.w && static_cast<int>(d.h) == s.h) {
            directCopy(p, s, static_cast<int>(d.x), static_cast<int>(d.y), p.opaque);
            return;
        }
        SDL_SetTextureBlendMode(p.texture, p.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        copy(p.texture, &s, d, flipX);
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        return;
    }
    // Cells in the picture's own pixels; src is in the texture's (the picture at p.x, p.y).
    // Whole-pixel places, so that neighbouring cells meet without a seam.
    const float bx = std::round(dst.x), by = std::round(dst.y);
    const float tw = static_cast<float>(targetW_), th = static_cast<float>(targetH_);
    const int sx0 = src.x - p.x, sy0 = src.y - p.y;
    const float vx0 = std::max(0.0f, -bx), vy0 = std::max(0.0f, -by);  // the part on the target
    const int first = std::max(0, sx0 + static_cast<int>(vx0)) / kCell;
    const int firstRow = std::max(0, sy0 + static_cast<int>(vy0)) / kCell;
    const int rows = static_cast<int>(p.cells.size()) / p.cellsX;
    for (int cy = firstRow; cy < rows && cy * kCell < sy0 + src.h; ++cy) {
        const float top = by + static_cast<float>(cy * kCell - sy0);
        if (top >= th) break;
        // A run of neighbouring cells that draw alike goes in one copy: each copy has a cost
        // of its own, and a sky is opaque from end to end.
        const auto plain = [&](int cx) {
            const uint8_t cell = p.cells[static_cast<size_t>(cy * p.cellsX + cx)];
            return cell == Picture::Empty ? -1 : cell == Picture::Opaque && alpha == 255 ? 1 : 0;
        };
        const int lastX = std::min(p.cellsX, (sx0 + src.w + kCell - 1) / kCell);
        for (int cx = first; cx < lastX;) {
            if (bx + static_cast<float>(cx * kCell - sx0) >= tw) break;
            const int kind = plain(cx);
            int end = cx + 1;
            while (end < lastX && plain(end) == kind && bx + static_cast<float>(end * kCell - sx0) < tw) ++end;
            const int from = cx;
            cx = end;
            if (kind < 0) continue;
            const int x0 = std::max(from * kCell, sx0), y0 = std::max(cy * kCell, sy0);
            const int x1 = std::min(end * kCell, std::min(sx0 + src.w, p.w));
            const int y1 = std::min((cy + 1) * kCell, std::min(sy0 + src.h, p.h));
            if (x1 <= x0 || y1 <= y0) continue;
            const SDL_Rect part{p.x + x0, p.y + y0, x1 - x0, y1 - y0};
            const SDL_FRect to{bx + static_cast<float>(x0 - sx0), by + static_cast<float>(y0 - sy0),
                               static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
            if (direct) {
                directCopy(p, part, static_cast<int>(to.x), static_cast<int>(to.y), kind == 1);
                continue;
            }
            SDL_SetTextureBlendMode(p.texture, kind == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            copy(p.texture, &part, to);
        }
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
}

uint8_t* Renderer::memoryOf(SDL_Texture* texture, int& pitch) {
    return smooth_ ? nullptr : streamingMemory(texture, pitch);
}

void Renderer::preparePictures(const std::vector<std::string>& files) {
    dropPrepared();  // made from the pictures' textures, and known by them
    pictures_->prepare(files);
}

void Renderer::decodeAhead(double ms) { pictures_->decodeAhead(ms); }

Renderer::Stats Renderer::stats() const {
    Stats s = stats_;
    s.atlasPages = pictures_->pages();
    s.loose = pictures_->loose();
    return s;
}

void Renderer::directCopy(const Picture& p, const SDL_Rect& src, int x, int y, bool opaque) {
    int sx = src.x, sy = src.y, w = src.w, h = src.h;
    if (x < 0) {
        sx -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        h += y;
        y = 0;
    }
    w = std::min(w, targetW_ - x);
    h = std::min(h, targetH_ - y);
    if (w <= 0 || h <= 0) return;
    ++stats_.draws;
    if (p.texture != bound_) {
        ++stats_.textureChanges;
        bound_ = p.texture;
    }
    if (queued_) {  // what SDL was asked to draw before lands first
        SDL_RenderFlush(renderer_);
        queued_ = false;
    }
    const uint8_t* from = p.pixels + static_cast<ptrdiff_t>(sy) * p.pitch + static_cast<ptrdiff_t>(sx) * 4;
    uint8_t* to = direct_ + static_cast<ptrdiff_t>(y) * directPitch_ + static_cast<ptrdiff_t>(x) * 4;
    if (!opaque) {
        blend::over(reinterpret_cast<uint32_t*>(to), static_cast<size_t>(directPitch_ / 4),
                    reinterpret_cast<const uint32_t*>(from), static_cast<size_t>(p.pitch / 4), static_cast<size_t>(w),
                    static_cast<size_t>(h));
        return;
    }
    for (int row = 0; row < h; ++row, from += p.pitch, to += directPitch_)
        std::memcpy(to, from, static_cast<size_t>(w) * 4);
}

void Renderer::directFill(const view::Rect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    ++stats_.fills;
    // As SDL places a box: the corner cut towards zero, at least a pixel each way.
    int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
    const int w = std::max(1, static_cast<int>(rect.w)), h = std::max(1, static_cast<int>(rect.h));
    const int x1 = std::min(targetW_, x + w), y1 = std::min(targetH_, y + h);
    x = std::max(0, x);
    y = std::max(0, y);
    if (x1 <= x || y1 <= y) return;
    if (queued_) {
        SDL_RenderFlush(renderer_);
        queued_ = false;
    }
    blend::fill(reinterpret_cast<uint32_t*>(direct_ + static_cast<ptrdiff_t>(y) * directPitch_) + x,
                static_cast<size_t>(directPitch_ / 4), static_cast<size_t>(x1 - x), static_cast<size_t>(y1 - y), r, g,
                b, a);
}

const Picture* Renderer::prepared(const Picture& p, const SDL_Rect& src, int w, int h, bool flipX, uint32_t tint) {
    if (w <= 0 || h <= 0 || w > kPreparedMaxSide || h > kPreparedMaxSide) return nullptr;
    const PreparedKey key{p.texture, src.x, src.y, src.w, src.h, w, h, flipX, tint};
    auto [it, added] = prepared_.try_emplace(key);
    Prepared& e = it->second;
    if (e.used != frame_) ++e.frames;
    e.used = frame_;
    if (e.picture.texture) return &e.picture;
    const int64_t pixels = static_cast<int64_t>(w) * h;
    // A fade changes the tint every frame or two: only a tint held for three frames is kept.
    if (e.frames < (tint == 0xffffffffu ? 2 : 3) || preparedPixels_ + pixels > kPreparedMaxPixels) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* back = SDL_GetRenderTarget(renderer_);
    bool ok = t && s && SDL_SetRenderTarget(renderer_, t) == 0;
    if (ok) {
        // The picture's own pixels, alpha and all, untinted: the tint goes on below or when drawn.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureColorMod(p.texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(p.texture, &a);
        SDL_SetTextureColorMod(p.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(p.texture, 255);
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect all{0, 0, w, h};
        ok = SDL_RenderCopyEx(renderer_, p.texture, &src, &all, 0.0, nullptr,
                              flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) == 0 &&
             SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(p.texture, r, g, b);
        SDL_SetTextureAlphaMod(p.texture, a);
    }
    SDL_SetRenderTarget(renderer_, back);
    if (t) SDL_DestroyTexture(t);
    if (ok && tint != 0xffffffffu) {
        // Each channel times the tint's over 255, as the renderer tints a copy.
        const uint32_t mul[4] = {tint & 0xff, tint >> 24, (tint >> 16) & 0xff, (tint >> 8) & 0xff};  // a, r, g, b
        for (int y = 0; y < h; ++y) {
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
            for (int x = 0; x < w; ++x) {
                const uint32_t c = row[x];
                row[x] = (((c >> 24) * mul[0] / 255) << 24) | ((((c >> 16) & 0xff) * mul[1] / 255) << 16) |
                         ((((c >> 8) & 0xff) * mul[2] / 255) << 8) | ((c & 0xff) * mul[3] / 255);
            }
        }
    }
    SDL_Texture* kept = nullptr;
    if (ok && smooth_) {
        kept = SDL_CreateTextureFromSurface(renderer_, s);
    } else if (ok) {
        // Its memory stays reachable, to be drawn on the canvas's pixels.
        kept = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (kept && SDL_UpdateTexture(kept, nullptr, s->pixels, s->pitch) == 0) {
            e.picture.pixels = memoryOf(kept, e.picture.pitch);
        } else if (kept) {
            SDL_DestroyTexture(kept);
            kept = nullptr;
        }
    }
    if (kept) {
        e.picture.texture = kept;
        e.picture.w = w;
        e.picture.h = h;
        e.picture.own = true;
        e.picture.classify(static_cast<const uint32_t*>(s->pixels), s->pitch, w, h);
        SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_BLEND);
        preparedPixels_ += pixels;
    }
    if (s) SDL_FreeSurface(s);
    return e.picture.texture ? &e.picture : nullptr;
}

void Renderer::dropPrepared() {
    for (auto& [k, e] : prepared_)
        if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    prepared_.clear();
    preparedPixels_ = 0;
}

void Renderer::copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, bool flipX, bool flipY) {
    ++stats_.draws;
    queued_ = true;
    if (texture != bound_) {
        ++stats_.textureChanges;
        bound_ = texture;
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip)
        SDL_RenderCopyExF(renderer_, texture, src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    else
        SDL_RenderCopyF(renderer_, texture, src, &dst);
}

void Renderer::paint(const view::Item& item, const view::Frame& frame) {
    const SDL_Color c{byte(item.color.r), byte(item.color.g), byte(item.color.b), byte(item.color.a)};
    switch (item.kind) {
        case view::Item::Kind::Picture: {
            if (const Picture* p = pictures_->find(item.image)) {
                // A strip holds frames side by side, each with the drawn rectangle's proportions.
                const float aspect = item.aspect > 0 ? item.aspect : item.rect.h > 0 ? item.rect.w / item.rect.h : 1.0f;
                const int fw = std::clamp(static_cast<int>(std::lround(static_cast<float>(p->h) * aspect)), 1, p->w);
                const int frames = std::max(1, p->w / fw);
                const int frame = ((item.frame % frames) + frames) % frames;
                const SDL_Rect src{p->x + frame * fw, p->y, fw, p->h};
                SDL_SetTextureColorMod(p->texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(p->texture, c.a);
                drawPicture(*p, src, toSdl(item.rect), item.flipX, c.a);
                return;
            }
            [[fallthrough]];  // a missing picture shows as its rectangle
        }
        case view::Item::Kind::Box: {
            if (direct_) {
                directFill(item.rect, c.r, c.g, c.b, c.a);
                return;
            }
            queued_ = true;
            // Opaque boxes (most of the scenery) skip blending: far cheaper without a GPU.
            SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            const SDL_FRect r = toSdl(item.rect);
            SDL_RenderFillRectF(renderer_, &r);
            ++stats_.fills;
            return;
        }
        case view::Item::Kind::Glow: {
            if (!glow_) return;
            SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(glow_, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(glow_, c.a);
            SDL_Rect src{0, 0, kGlowSide, kGlowSide};
            SDL_FRect dst = toSdl(item.rect);
            if (clipToTarget(src, dst, false)) copy(glow_, &src, dst);
            return;
        }
        case view::Item::Kind::Mirror: {
            if (item.frame >= 0 && static_cast<size_t>(item.frame) < frame.mirrors.size())
                drawMirror(frame.mirrors[static_cast<size_t>(item.frame)], frame);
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
            if (smooth_) {
                copy(t->texture, nullptr, dst);
                return;
            }
            // As a picture: coloured text held for a few frames is kept in its colour.
            Picture whole;
            whole.texture = t->texture;
            whole.w = t->w;
            whole.h = t->h;
            whole.pixels = t->pixels;
            whole.pitch = t->pitch;
            drawPicture(whole, SDL_Rect{0, 0, t->w, t->h}, dst, false, c.a);
            return;
        }
    }
}

SDL_Texture* Renderer::target(std::map<std::pair<int, int>, SDL_Texture*>& cache, int w, int h, bool writable) {
    const auto key = std::pair{w, h};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       writable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET, w, h);
    if (t) SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    cache[key] = t;
    return t;
}

// Multiplies what is drawn on `onto` (w by h pixels) by the ambient light plus the lights,
// shaded off towards the edges by the vignette: one pass over the picture for all three.
void Renderer::lightPass(SDL_Texture* onto, int w, int h, Color ambient, const std::vector<view::LightSpot>& lights,
                         float vignette, Color vignetteColor) {
    if (soft_)
        softwarePass(w, h, true, ambient, lights, vignette, vignetteColor, nullptr);
    else if (gpu_)
        gpu_->light(onto, w, h, ambient, lights, vignette, vignetteColor);
}

// The light pass and the haze without a graphics processor, on the target's pixels: the
// canvas's where they lie, any other target's read into a texture and put back in one
// unblended copy.
void Renderer::softwarePass(int w, int h, bool lit, Color ambient, const std::vector<view::LightSpot>& lights,
                            float vignette, Color vignetteColor, const std::vector<view::Item>* haze) {
    SDL_Texture* back = nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (canvasSurface_ && !SDL_GetRenderTarget(renderer_) && w == canvasSurface_->w && h == canvasSurface_->h) {
        SDL_RenderFlush(renderer_);  // what was drawn lands before the pixels are touched
        pixels = canvasSurface_->pixels;
        pitch = canvasSurface_->pitch;
    } else {
        back = streaming(w, h);
        if (!back || SDL_LockTexture(back, nullptr, &pixels, &pitch) != 0) return;
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) != 0) {
            SDL_UnlockTexture(back);
            return;
        }
    }
    soft_->light(static_cast<uint8_t*>(pixels), pitch, w, h, lit, ambient, lights, vignette, vignetteColor, haze);
    if (!back) return;
    SDL_UnlockTexture(back);
    SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);
    copy(back, nullptr, SDL_FRect{0, 0, static_cast<float>(w), static_cast<float>(h)});
}

SDL_Texture* Renderer::streaming(int w, int h) {
    const auto key = std::pair{w, h};
    if (auto it = streams_.find(key); it != streams_.end()) return it->second;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    streams_[key] = t;
    return t;
}

// The weather over the lit world. Many large soft spots (a street full of fog) are drawn at a
// quarter of the canvas's size into a haze of their own and added to the picture in one copy:
// stretched and blended one by one they would cost more than the rest of the frame.
bool Renderer::hazy(const view::Frame& frame) const {
    float glowArea = 0;
    for (const view::Item& it : frame.atmosphere)
        if (it.kind == view::Item::Kind::Glow) glowArea += it.rect.w * it.rect.h;
    return glowArea > kHazeFrom && glow_;
}

void Renderer::drawAtmosphere(const view::Frame& frame, bool hazeAdded) {
    if (hazeAdded) {
        for (const view::Item& item : frame.atmosphere)
            if (item.kind != view::Item::Kind::Glow) paint(item, frame);
        return;
    }
    const bool haze = gpu_ && hazy(frame) && gpu_->haze(frame.atmosphere, canvas_);
    for (const view::Item& item : frame.atmosphere)
        if (!haze || item.kind != view::Item::Kind::Glow) paint(item, frame);
}

void Renderer::drawMirror(const view::MirrorView& m, const view::Frame& frame) {
    SDL_Texture* tex = target(mirrorTextures_, m.side, m.side);
    if (!tex) return;
    uint8_t* const canvas = direct_;  // what it reflects is drawn by SDL into its own texture
    direct_ = nullptr;
    SDL_SetRenderTarget(renderer_, tex);
    targetW_ = targetH_ = m.side;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(m.background.r), byte(m.background.g), byte(m.background.b), 255);
    SDL_RenderClear(renderer_);
    for (const view::Item& it : m.items) paint(it, frame);
    if (m.lit) lightPass(tex, m.side, m.side, frame.ambient, m.lights, 0.0f, {});
    // Upside down: the surface line on top (a wall mirror's texture is turned already).
    const uint8_t tint[4] = {byte(m.tint.r), byte(m.tint.g), byte(m.tint.b), byte(m.tint.a)};
    turnedPixels_ = nullptr;
    SDL_Texture* shown = smooth_ ? tex : turnedOver(tex, m.side, toSdl(m.surface), tint, m.upright);
    SDL_SetRenderTarget(renderer_, canvas_);
    targetW_ = static_cast<int>(view::kWidth);
    targetH_ = static_cast<int>(view::kHeight);
    direct_ = canvas;
    if (direct_ && shown != tex && turnedPixels_) {
        // Stretched, turned and tinted already: a plain blend, placed as SDL places it.
        Picture turned;
        turned.texture = shown;
        turned.pixels = turnedPixels_;
        turned.pitch = turnedPitch_;
        const int w = static_cast<int>(m.surface.w), h = static_cast<int>(m.surface.h);
        directCopy(turned, SDL_Rect{0, 0, w, h}, static_cast<int>(m.surface.x), static_cast<int>(m.surface.y), false);
        return;
    }
    SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_BLEND);
    if (shown == tex) {
        SDL_SetTextureColorMod(tex, tint[0], tint[1], tint[2]);
        SDL_SetTextureAlphaMod(tex, tint[3]);
        copy(tex, nullptr, toSdl(m.surface), false, !m.upright);
    } else {
        SDL_SetTextureColorMod(shown, 255, 255, 255);  // the tint is in its pixels
        SDL_SetTextureAlphaMod(shown, 255);
        const SDL_FRect at{std::trunc(m.surface.x), std::trunc(m.surface.y), std::trunc(m.surface.w),
                           std::trunc(m.surface.h)};
        copy(shown, nullptr, at);
    }
}

// The mirror's square stretched to the surface's whole pixels, turned upside down (unless it is
// `upright`, a wall mirror's) and tinted
// on the pixels, nearest pixel from the middle of each step as the software renderer stretches: its
// own upside-down copy goes through scratch surfaces and a turn every frame. Falls back to
// the square itself (drawn turned by the renderer) when the pixels cannot be had.
SDL_Texture* Renderer::turnedOver(SDL_Texture* square, int side, const SDL_FRect& onto, const uint8_t tint[4],
                                  bool upright) {
    const int w = static_cast<int>(onto.w), h = static_cast<int>(onto.h);
    if (w <= 0 || h <= 0 || side <= 0) return square;
    SDL_Texture* out = target(mirrorTurns_, w, h, true);
    mirrorPixels_.resize(static_cast<size_t>(side) * static_cast<size_t>(side));
    void* pixels = nullptr;
    int pitch = 0;
    if (!out ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, mirrorPixels_.data(), side * 4) != 0 ||
        SDL_LockTexture(out, nullptr, &pixels, &pitch) != 0)
        return square;
    turnedPixels_ = static_cast<const uint8_t*>(pixels);
    turnedPitch_ = pitch;
    const uint32_t incX = (static_cast<uint32_t>(side) << 16) / static_cast<uint32_t>(w);
    const uint32_t incY = (static_cast<uint32_t>(side) << 16) / static_cast<uint32_t>(h);
    // Tinted here, each channel times the tint's over 255 as the renderer tints a copy, so that
    // the copy is a plain blend.
    uint8_t times[4][256];
    for (int ch = 0; ch < 4; ++ch)
        for (int v = 0; v < 256; ++v) times[ch][v] = static_cast<uint8_t>(v * tint[ch] / 255);
    columns_.resize(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) columns_[static_cast<size_t>(x)] = (incX / 2 + static_cast<uint32_t>(x) * incX) >> 16;
    for (int y = 0; y < h; ++y) {
        const uint32_t from = (incY / 2 + static_cast<uint32_t>(y) * incY) >> 16;
        const uint32_t* in = &mirrorPixels_[static_cast<size_t>(from) * static_cast<size_t>(side)];
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) +
                                                static_cast<ptrdiff_t>(upright ? y : h - 1 - y) * pitch);
        for (int x = 0; x < w; ++x) {
            const uint32_t c = in[columns_[static_cast<size_t>(x)]];
            row[x] = word(times[0][(c >> 16) & 0xff], times[1][(c >> 8) & 0xff], times[2][c & 0xff], times[3][c >> 24]);
        }
    }
    SDL_UnlockTexture(out);
    return out;
}

// The columns [x0, x1) of the canvas that an opaque picture covers from top to bottom,
// however its place is rounded: drawn one to one and unmirrored, a pixel in from every edge
// (with a graphics processor), or exactly as its cells are placed (without: rounded, and
// two tiles of a layer meet without a gap); or drawn from its kept copy, placed in whole
// pixels as that copy is.
bool Renderer::opaqueSpan(const view::Item& item, int& x0, int& x1) {
    const Uint8 alpha = byte(item.color.a);
    if (item.kind != view::Item::Kind::Picture || alpha != 255) return false;
    const SDL_FRect r{item.rect.x, item.rect.y, item.rect.w, item.rect.h};
    const float tw = view::kWidth, th = view::kHeight;
    if (r.y > 0 || r.y + r.h < th || r.x >= tw || r.x + r.w <= 0) return false;
    const Picture* p = pictures_->find(item.image);
    if (!p || !p->opaque) return false;
    const float aspect = item.aspect > 0 ? item.aspect : item.rect.h > 0 ? item.rect.w / item.rect.h : 1.0f;
    const int fw = std::clamp(static_cast<int>(std::lround(static_cast<float>(p->h) * aspect)), 1, p->w);
    const bool oneToOne =
        std::abs(r.w - static_cast<float>(fw)) < 0.5f && std::abs(r.h - static_cast<float>(p->h)) < 0.5f;
    const bool untinted = byte(item.color.r) == 255 && byte(item.color.g) == 255 && byte(item.color.b) == 255;
    if (oneToOne && !item.flipX && !smooth_ && untinted && !p->cells.empty()) {
        const float y = std::round(r.y);
        if (y > 0 || y + static_cast<float>(p->h) < th) return false;
        x0 = static_cast<int>(std::round(r.x));
        x1 = x0 + fw;
        return true;
    }
    if (oneToOne && !item.flipX) {
        if (r.y > -1 || r.y + r.h < th + 1) return false;
        x0 = static_cast<int>(std::ceil(r.x + 1));
        x1 = static_cast<int>(std::floor(r.x + r.w - 1));
        return x1 > x0;
    }
    if (smooth_) return false;
    const int frames = std::max(1, p->w / fw);
    const int frame = ((item.frame % frames) + frames) % frames;
    const SDL_Rect src{p->x + frame * fw, p->y, fw, p->h};
    const uint32_t tint = (uint32_t{byte(item.color.r)} << 24) | (uint32_t{byte(item.color.g)} << 16) |
                          (uint32_t{byte(item.color.b)} << 8) | alpha;
    const bool bake = tint != 0xffffffffu && src.w * src.h <= kBakeMaxPixels;
    const int w = oneToOne ? src.w : static_cast<int>(r.w), h = oneToOne ? src.h : static_cast<int>(r.h);
    const auto kept = prepared_.find(
        PreparedKey{p->texture, src.x, src.y, src.w, src.h, w, h, item.flipX, bake ? tint : 0xffffffffu});
    if (kept == prepared_.end() || !kept->second.picture.texture || !kept->second.picture.opaque) return false;
    const float y = std::trunc(r.y);
    if (y > 0 || y + static_cast<float>(h) < th) return false;
    x0 = static_cast<int>(std::trunc(r.x));
    x1 = x0 + w;
    return true;
}

view::Letterbox Renderer::letterbox() const {
    int w = 0, h = 0;
    if (canvasSurface_)
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    else
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    return view::letterbox(w, h);
}

// The canvas's pixels into the window's own, scaled with black bars when the window is not
// 800 by 400. A window of 32-bit pixels with the canvas's colour layout (alpha ignored) takes
// them as they are, row by row at the canvas's size, and one with red and blue swapped (a
// browser's) in one swapping pass; any other layout or size goes through SDL's converting blit.
void Renderer::present() {
    SDL_RenderFlush(renderer_);
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    if (!out) return;
    const view::Letterbox box = view::letterbox(out->w, out->h);
    SDL_Rect dst{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                 static_cast<int>(std::lround(view::kWidth * box.scale)),
                 static_cast<int>(std::lround(view::kHeight * box.scale))};
    dst.w = std::min(dst.w, out->w - dst.x);
    dst.h = std::min(dst.h, out->h - dst.y);
    if (dst.w <= 0 || dst.h <= 0) return;
    const SDL_PixelFormat* f = out->format;
    const bool sameLayout =
        f->BytesPerPixel == 4 && f->Rmask == 0x00ff0000u && f->Gmask == 0x0000ff00u && f->Bmask == 0x000000ffu;
    // A browser's window has red and blue the other way round.
    const bool swapped =
        f->BytesPerPixel == 4 && f->Rmask == 0x000000ffu && f->Gmask == 0x0000ff00u && f->Bmask == 0x00ff0000u;
    if (dst.x != 0 || dst.y != 0 || dst.w != out->w || dst.h != out->h) SDL_FillRect(out, nullptr, 0);
    const SDL_Surface* in = canvasSurface_;
    if (sameLayout && dst.w == in->w && dst.h == in->h) {
        const size_t rowBytes = static_cast<size_t>(in->w) * 4;
        for (int y = 0; y < in->h; ++y)
            std::memcpy(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y + dst.y) * out->pitch +
                            static_cast<ptrdiff_t>(dst.x) * 4,
                        static_cast<const uint8_t*>(in->pixels) + static_cast<ptrdiff_t>(y) * in->pitch, rowBytes);
    } else if (swapped && dst.w == in->w && dst.h == in->h) {
        // Red and blue swapped, and alpha made opaque, in one pass that the compiler turns
        // into vector code; a page takes the result as it is.
        for (int y = 0; y < in->h; ++y) {
            auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                                   static_cast<ptrdiff_t>(y + dst.y) * out->pitch) +
                       dst.x;
            const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in->pixels) +
                                                                 static_cast<ptrdiff_t>(y) * in->pitch);
            for (int x = 0; x < in->w; ++x) {
                const uint32_t c = from[x];
                to[x] = 0xff000000u | (c & 0x0000ff00u) | ((c >> 16) & 0xffu) | ((c & 0xffu) << 16);
            }
        }
        if (dst.x == 0 && dst.y == 0 && out->pitch == out->w * 4 &&
            platform::showOnPage(static_cast<const uint32_t*>(out->pixels), out->w, out->h))
            return;
    } else if (sameLayout) {
        // Smooth, as a graphics processor would stretch it: the window's pixels seen as the
        // canvas's layout, so that the linear stretch takes them.
        SDL_Surface* view =
            SDL_CreateRGBSurfaceWithFormatFrom(out->pixels, out->w, out->h, 32, out->pitch, SDL_PIXELFORMAT_ARGB8888);
        if (view) {
            SDL_SoftStretchLinear(canvasSurface_, nullptr, view, &dst);
            SDL_FreeSurface(view);
        }
    } else {
        SDL_SetSurfaceBlendMode(canvasSurface_, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(canvasSurface_, nullptr, out, &dst);
    }
    SDL_UpdateWindowSurface(window_);
}

void Renderer::show(const view::Frame& frame) {
    ++frame_;
    stats_ = Stats{};
    bound_ = nullptr;
    SDL_SetRenderTarget(renderer_, canvas_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (canvasSurface_ && !smooth_) {
        direct_ = static_cast<uint8_t*>(canvasSurface_->pixels);
        directPitch_ = canvasSurface_->pitch;
    }
    const size_t worldEnd = std::min(frame.worldEnd, frame.items.size());
    // Whatever lies under opaque pictures that together cover the whole canvas (a room's
    // wall, the tiles of a sky) is never seen: start from the first of them, without clearing.
    size_t from = worldEnd;
    bool covered = false;
    spans_.clear();
    while (from > 0 && !covered) {
        int x0 = 0, x1 = 0;
        if (!opaqueSpan(frame.items[--from], x0, x1)) continue;
        spans_.emplace_back(x0, x1);
        std::sort(spans_.begin(), spans_.end());
        int reach = 0;  // covered from the left edge up to here
        for (const auto& [a, b] : spans_)
            if (a <= reach) reach = std::max(reach, b);
        covered = reach >= static_cast<int>(view::kWidth);
    }
    if (covered) {
        // nothing to clear
    } else if (direct_) {
        directFill(view::Rect{0, 0, view::kWidth, view::kHeight}, byte(frame.background.r), byte(frame.background.g),
                   byte(frame.background.b), 255);
        --stats_.fills;  // a clear, as below
    } else {
        SDL_SetRenderDrawColor(renderer_, byte(frame.background.r), byte(frame.background.g), byte(frame.background.b),
                               255);
        SDL_RenderClear(renderer_);
    }
    for (size_t i = from; i < worldEnd; ++i) paint(frame.items[i], frame);
    const int w = static_cast<int>(view::kWidth), h = static_cast<int>(view::kHeight);
    // The vignette darkens the world only, as the night does: it goes into the same pass.
    const Color white{1, 1, 1, 1};
    const bool lit = frame.dark || frame.vignette > 0.01f;
    const Color ambient = frame.dark ? frame.ambient : white;
    // Without a graphics processor the haze joins the light pass's walk over the pixels.
    const bool hazeAdded = soft_ && hazy(frame);
    if (hazeAdded)
        softwarePass(w, h, lit, ambient, frame.lights, frame.vignette, frame.vignetteColor, &frame.atmosphere);
    else if (lit)
        lightPass(canvas_, w, h, ambient, frame.lights, frame.vignette, frame.vignetteColor);
    drawAtmosphere(frame, hazeAdded);
    for (size_t i = worldEnd; i < frame.items.size(); ++i) paint(frame.items[i], frame);
    direct_ = nullptr;

    if (canvasSurface_) {
        present();
    } else {
        SDL_SetRenderTarget(renderer_, nullptr);
        const view::Letterbox box = letterbox();
        if (box.x != 0 || box.y != 0) {  // bars beside or above the canvas; otherwise it covers all
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        const SDL_FRect dst{box.x, box.y, view::kWidth * box.scale, view::kHeight * box.scale};
        SDL_RenderCopyF(renderer_, canvas_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
    }

    for (auto it = prepared_.begin(); it != prepared_.end();) {
        if (frame_ - it->second.used > kPreparedKeepFrames) {
            if (SDL_Texture* t = it->second.picture.texture) {
                SDL_DestroyTexture(t);
                preparedPixels_ -= static_cast<int64_t>(it->second.picture.w) * it->second.picture.h;
            }
            it = prepared_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.used > kTextKeepFrames) {
            // Its kept copies go with it: a later texture may be made at the same address.
            for (auto k = prepared_.begin(); k != prepared_.end();) {
                if (k->first.texture != it->second.texture) {
                    ++k;
                    continue;
                }
                if (SDL_Texture* t = k->second.picture.texture) {
                    SDL_DestroyTexture(t);
                    preparedPixels_ -= static_cast<int64_t>(k->second.picture.w) * k->second.picture.h;
                }
                k = prepared_.erase(k);
            }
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
    if (ok) ok = writePng(file, static_cast<const uint8_t*>(s->pixels), s->pitch, w, h, why);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace umbral
