#include "frontend/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "Engine.h"
#include "frontend/Blend.h"

namespace umbral {

namespace {

// Text textures not drawn for this many frames are freed (typed dialogue makes many).
constexpr uint64_t kTextKeepFrames = 90;

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_FRect toSdl(const view::Rect& r) { return {r.x, r.y, r.w, r.h}; }

// A white texture whose opacity is `alpha(u, v)`, u and v from -1 to 1 across it; smooth
// when stretched.
// The opacity `alpha(u, v)` in bytes, row by row, u and v from -1 to 1 across.
template <class F>
std::vector<uint8_t> opacities(int w, int h, F alpha) {
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2 - 1;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1;
            out[static_cast<size_t>(y * w + x)] = byte(alpha(u, v));
        }
    return out;
}

template <class F>
SDL_Texture* makeTexture(SDL_Renderer* r, int w, int h, SDL_ScaleMode scale, F alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2 - 1;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1;
            row[x] = (static_cast<uint32_t>(byte(alpha(u, v))) << 24) | 0xffffffu;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, scale);
    }
    return t;
}

// The largest atlas page: big enough for a scene's pictures at 80 pixels a unit, small enough
// for any phone's graphics.
constexpr int kPageSide = 2048;
constexpr int kGlowSide = 128;
// Weather whose soft spots cover more than this many canvas pixels goes through the haze.
constexpr float kHazeFrom = 120000.0f;
constexpr int kHazeDivisor = 4;
constexpr int kPadding = 1;  // between pictures, so that no neighbour bleeds into a frame

// The light map is drawn at half the size of what it lights, then stretched smoothly.
constexpr int kLightDivisor = 2;
constexpr int kKeptDiscSide = 400;  // a lamp's disc kept up to this side, in map pixels
constexpr size_t kKeptDiscs = 6;

// Each byte of `px` times the byte of `mul` over 255, plus the byte of `add`, at most 255.
// Thirty-two bytes at a time in the compiler's vector types where it has them, the rest one by one.
UMBRAL_WIDE_RUN void lightRow(uint8_t* px, const uint8_t* mul, const uint8_t* add, size_t n) {
    size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
    typedef uint8_t Bytes __attribute__((vector_size(32)));
    typedef uint16_t Words __attribute__((vector_size(64)));
    for (; i + 32 <= n; i += 32) {
        Bytes p, m, a;
        std::memcpy(&p, px + i, 32);
        std::memcpy(&m, mul + i, 32);
        std::memcpy(&a, add + i, 32);
        const Words x = __builtin_convertvector(p, Words) * __builtin_convertvector(m, Words);
        const Words v = ((x + 1 + (x >> 8)) >> 8) + __builtin_convertvector(a, Words);
        // Over 255 (bit 8 set) becomes all ones before the cut to a byte.
        const Bytes out = __builtin_convertvector(v | (Words{} - (v >> 8)), Bytes);
        std::memcpy(px + i, &out, 32);
    }
#endif
    for (; i < n; ++i) {
        const unsigned x = static_cast<unsigned>(px[i]) * mul[i];
        const unsigned v = blend::div255(x) + add[i];
        px[i] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
}

// The same with nothing to add (no weather's haze): a product of two bytes over 255 never
// passes 255.
UMBRAL_WIDE_RUN void multiplyRow(uint8_t* px, const uint8_t* mul, size_t n) {
    size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
    typedef uint8_t Bytes __attribute__((vector_size(32)));
    typedef uint16_t Words __attribute__((vector_size(64)));
    for (; i + 32 <= n; i += 32) {
        Bytes p, m;
        std::memcpy(&p, px + i, 32);
        std::memcpy(&m, mul + i, 32);
        const Words x = __builtin_convertvector(p, Words) * __builtin_convertvector(m, Words);
        const Bytes out = __builtin_convertvector((x + 1 + (x >> 8)) >> 8, Bytes);
        std::memcpy(px + i, &out, 32);
    }
#endif
    for (; i < n; ++i) {
        const unsigned x = static_cast<unsigned>(px[i]) * mul[i];
        px[i] = static_cast<uint8_t>(blend::div255(x));
    }
}

// A row of a map laid out at a fraction of the target's width, one word per target column:
// each map word twice or four times over where the target is two or four times as wide (the
// canvas over its light map and haze), else the word each column was given.
void spreadRow(uint32_t* out, const uint32_t* in, size_t n, size_t inN, const int* columns) {
    if (n == 2 * inN) {
        for (size_t x = 0; x < inN; ++x) out[2 * x] = out[2 * x + 1] = in[x];
    } else if (n == 4 * inN) {
        for (size_t x = 0; x < inN; ++x) out[4 * x] = out[4 * x + 1] = out[4 * x + 2] = out[4 * x + 3] = in[x];
    } else {
        for (size_t x = 0; x < n; ++x) out[x] = in[columns[x]];
    }
}

// `n` words of `v`, written many at a time (the light map is filled afresh every frame).
void fillWords(uint32_t* out, size_t n, uint32_t v) {
    size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
    typedef uint32_t Quad __attribute__((vector_size(32)));
    const Quad q = {v, v, v, v, v, v, v, v};
    for (; i + 8 <= n; i += 8) std::memcpy(out + i, &q, 32);
#endif
    for (; i < n; ++i) out[i] = v;
}

// A light's disc added to `n` words of the map: each byte plus what the disc gives it, at most
// 255. `alpha` holds the disc's opacity a in every byte of a word; `whole` and `part` hold,
// per byte of a word, the light's strength s (up to four times 255) as 255 `whole` + `part`,
// so that s a / 255 rounded down is whole a + part a / 255 and stays in sixteen bits.
UMBRAL_WIDE_RUN void addDisc(uint8_t* map, const uint8_t* alpha, const uint8_t whole[32], const uint8_t part[32],
                             size_t n) {
    size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
    typedef uint8_t Bytes __attribute__((vector_size(32)));
    typedef uint16_t Words __attribute__((vector_size(64)));
    Bytes k, r;
    std::memcpy(&k, whole, 32);
    std::memcpy(&r, part, 32);
    const Words kw = __builtin_convertvector(k, Words), rw = __builtin_convertvector(r, Words);
    for (; i + 32 <= n; i += 32) {
        Bytes o, a;
        std::memcpy(&o, map + i, 32);
        std::memcpy(&a, alpha + i, 32);
        const Words aw = __builtin_convertvector(a, Words);
        const Words x = rw * aw;
        const Words v = __builtin_convertvector(o, Words) + kw * aw + ((x + 1 + (x >> 8)) >> 8);
        // v is below 2048: v / 256 + 255 passes 255 exactly when v does, and then all ones
        // cut to a byte are 255 (shifts, not a comparison, so that it stays many at a time).
        const Bytes out = __builtin_convertvector(v | (Words{} - (((v >> 8) + 255) >> 8)), Bytes);
        std::memcpy(map + i, &out, 32);
    }
#endif
    for (; i < n; ++i) {
        const unsigned x = static_cast<unsigned>(part[i % 32]) * alpha[i];
        const unsigned v = map[i] + static_cast<unsigned>(whole[i % 32]) * alpha[i] + blend::div255(x);
        map[i] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
}

// A soft spot blended over `n` words of the haze: each byte towards the spot's colour byte by
// its opacity a, (c a + o (255 - a)) / 255 rounded down. `alpha` holds a in every byte of a
// word, `tint` the colour per byte of a word (repeating every 32 bytes).
UMBRAL_WIDE_RUN void blendSpot(uint8_t* haze, const uint8_t* alpha, const uint8_t tint[32], size_t n) {
    size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
    typedef uint8_t Bytes __attribute__((vector_size(32)));
    typedef uint16_t Words __attribute__((vector_size(64)));
    Bytes c;
    std::memcpy(&c, tint, 32);
    const Words cw = __builtin_convertvector(c, Words);
    const Words full = Words{} + 255;
    for (; i + 32 <= n; i += 32) {
        Bytes o, a;
        std::memcpy(&o, haze + i, 32);
        std::memcpy(&a, alpha + i, 32);
        const Words aw = __builtin_convertvector(a, Words);
        const Words x = cw * aw + __builtin_convertvector(o, Words) * (full - aw);
        const Bytes out = __builtin_convertvector((x + 1 + (x >> 8)) >> 8, Bytes);
        std::memcpy(haze + i, &out, 32);
    }
#endif
    for (; i < n; ++i) {
        const unsigned x =
            static_cast<unsigned>(tint[i % 32]) * alpha[i] + static_cast<unsigned>(haze[i]) * (255u - alpha[i]);
        haze[i] = static_cast<uint8_t>(blend::div255(x));
    }
}

// A pixel of the canvas's layout (ARGB in a word) from its channels.
constexpr uint32_t word(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}
// Where red, green, blue and alpha lie among a word's bytes in memory.
constexpr size_t kChannel[4] = {SDL_BYTEORDER == SDL_LIL_ENDIAN ? 2u : 1u, SDL_BYTEORDER == SDL_LIL_ENDIAN ? 1u : 2u,
                                SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0u : 3u, SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3u : 0u};

// Each byte of `a` plus the same byte of `b`, at most 255.
[[maybe_unused]] inline uint32_t addSaturated(uint32_t a, uint32_t b) {
    const uint32_t low = (a & 0x7f7f7f7fu) + (b & 0x7f7f7f7fu);       // the low seven bits: no carry between bytes
    const uint32_t sum = low ^ ((a ^ b) & 0x80808080u);               // each byte's sum, wrapped
    const uint32_t over = ((a & b) | ((a ^ b) & low)) & 0x80808080u;  // the bytes that passed 255
    return sum | ((over >> 7) * 0xffu);
}

// Each byte of `px` times `keep` plus `tint`, over 255 (never more than 255 times 255): a blend
// towards a colour with its opacity worked out beforehand. Sixteen at a time where it can.
void blendBytes(uint8_t* px, const uint8_t* keep, const uint16_t* tint, size_t n) {
    size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
    typedef uint8_t Bytes __attribute__((vector_size(16)));
    typedef uint16_t Words __attribute__((vector_size(32)));
    for (; i + 16 <= n; i += 16) {
        Bytes p, k;
        Words t;
        std::memcpy(&p, px + i, 16);
        std::memcpy(&k, keep + i, 16);
        std::memcpy(&t, tint + i, 32);
        const Words x = __builtin_convertvector(p, Words) * __builtin_convertvector(k, Words) + t;
        const Bytes out = __builtin_convertvector((x + 1 + (x >> 8)) >> 8, Bytes);
        std::memcpy(px + i, &out, 16);
    }
#endif
    for (; i < n; ++i) {
        const unsigned x = static_cast<unsigned>(px[i]) * keep[i] + tint[i];
        px[i] = static_cast<uint8_t>(blend::div255(x));
    }
}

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
    const SDL_ScaleMode scale = smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    const auto glow = [](float u, float v) {
        const float r2 = u * u + v * v;  // 0 in the middle, 1 on the rim
        if (r2 >= 1.0f) return 0.0f;
        const float k = 1.0f - r2;
        return k * k;
    };
    const auto vignette = [](float u, float v) {
        const float r = std::sqrt((u * u + v * v) / 2.0f);  // 1 in the corners
        const float k = std::clamp((r - 0.45f) / 0.55f, 0.0f, 1.0f);
        return k * k * (3 - 2 * k);
    };
    constexpr int vw = static_cast<int>(view::kWidth) / kLightDivisor,
                  vh = static_cast<int>(view::kHeight) / kLightDivisor;
    glow_ = makeTexture(renderer_, kGlowSide, kGlowSide, scale, glow);
    vignette_ = makeTexture(renderer_, vw, vh, scale, vignette);
    if (!smooth_) {
        glowAlpha_ = opacities(kGlowSide, kGlowSide, glow);
        vignetteAlpha_ = opacities(vw, vh, vignette);
    }
    if (fontFile_.empty())
        error_ = "no font found";
    else if (!font(20))
        error_ = "cannot open the font " + fontFile_ + ": " + TTF_GetError();
}

Renderer::~Renderer() {
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    dropPictures();
    for (auto* cache : {&lightMaps_, &mirrorTextures_, &mirrorTurns_, &hazes_, &streams_})
        for (auto& [k, t] : *cache) SDL_DestroyTexture(t);
    if (glow_) SDL_DestroyTexture(glow_);
    if (vignette_) SDL_DestroyTexture(vignette_);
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

std::string Renderer::pathOf(const std::string& file) const {
    // Only plain relative names under the data folder.
    if (file.empty() || file[0] == '/' || file.find("..") != std::string::npos) return {};
    return dataDir_ + "/" + file;
}

void Renderer::dropPictures() {
    dropPrepared();  // made from the pictures' textures, and known by them
    for (auto& [k, p] : pictures_)
        if (p.own && p.texture) SDL_DestroyTexture(p.texture);
    pictures_.clear();
    for (SDL_Texture* t : pages_) SDL_DestroyTexture(t);
    pages_.clear();
}

namespace {

constexpr int kCell = 32;
constexpr int kCellsFrom = 256 * 256;  // pictures smaller than this are drawn whole

// The width and height a PNG file's header gives, without decoding it: false for anything
// else (the picture is then loaded on its own when first drawn).
bool pngSize(const std::string& path, int& w, int& h) {
    SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
    if (!f) return false;
    unsigned char head[24];
    const bool read = SDL_RWread(f, head, 1, sizeof head) == sizeof head;
    SDL_RWclose(f);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto be = [&](int at) {
        return (static_cast<uint32_t>(head[at]) << 24) | (static_cast<uint32_t>(head[at + 1]) << 16) |
               (static_cast<uint32_t>(head[at + 2]) << 8) | head[at + 3];
    };
    const uint32_t pw = be(16), ph = be(20);
    if (pw == 0 || ph == 0 || pw > 16384 || ph > 16384) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

// Decodes a PNG file straight into its w x h place of ARGB8888 pixels, rows `pitch` bytes
// apart, with no copy on the way: 16-bit channels cut to 8, palettes and low-bit grey
// expanded, grey made colour, transparency turned into alpha, and a missing alpha opaque.
// False when the file is not a readable PNG of that size.
bool decodePng(const std::string& path, uint8_t* dst, int pitch, int w, int h) {
    // Through SDL's files, which also read a phone's packed assets.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool ok = false;  // set after the jump point, read after a jump back
    // libpng reports a damaged file by jumping back here; nothing above owns anything that
    // the jump would skip.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, file, [](png_structp p, png_bytep to, size_t n) {
            if (SDL_RWread(static_cast<SDL_RWops*>(png_get_io_ptr(p)), to, 1, n) != n) png_error(p, "cut short");
        });
#if defined(PNG_IGNORE_ADLER32)
        // The chunks' own checksums still catch a damaged file; zlib's second one over the
        // same bytes is a sixth of the decoding.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
        png_read_info(png, info);
        png_uint_32 pw = 0, ph = 0;
        int depth = 0, type = 0;
        png_get_IHDR(png, info, &pw, &ph, &depth, &type, nullptr, nullptr, nullptr);
        if (pw == static_cast<png_uint_32>(w) && ph == static_cast<png_uint_32>(h)) {
            png_set_strip_16(png);
            png_set_packing(png);
            if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
            if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
            if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
            if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
            png_set_bgr(png);  // blue, green, red, alpha in memory: an ARGB8888 word
            png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#else
            png_set_swap_alpha(png);
            png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
#endif
            const int passes = png_set_interlace_handling(png);
            png_read_update_info(png, info);
            if (png_get_rowbytes(png, info) == static_cast<size_t>(w) * 4) {
                for (int pass = 0; pass < passes; ++pass)
                    for (int y = 0; y < h; ++y) png_read_row(png, dst + static_cast<ptrdiff_t>(y) * pitch, nullptr);
                png_read_end(png, nullptr);
                ok = true;
            }
        }
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    SDL_RWclose(file);
    return ok;
}

// Writes w x h ARGB8888 pixels, rows `pitch` bytes apart, as an 8-bit RGBA PNG file.
bool writePng(const std::string& path, const uint8_t* pixels, int pitch, int w, int h, std::string& why) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        why = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool ok = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        png_set_bgr(png);
#else
        png_set_swap_alpha(png);
#endif
        for (int y = 0; y < h; ++y) png_write_row(png, pixels + static_cast<ptrdiff_t>(y) * pitch);
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    const bool closed = std::fclose(file) == 0;
    if (!ok || !closed) why = ok ? std::strerror(errno) : "the PNG library could not write it";
    return ok && closed;
}

}  // namespace

// Which cells of a picture are empty, opaque or mixed, from its ARGB pixels wherever they lie.
void Renderer::classify(Picture& p, const uint32_t* pixels, int pitch, int w, int h) {
    const int cx = (w + kCell - 1) / kCell, cy = (h + kCell - 1) / kCell;
    // Per cell the AND and the OR of every pixel: all opaque when the AND's alpha is 255,
    // all clear when the OR's is 0.
    std::vector<uint32_t> all(static_cast<size_t>(cx * cy), ~0u), any(static_cast<size_t>(cx * cy), 0u);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                            static_cast<ptrdiff_t>(y) * pitch);
        const size_t base = static_cast<size_t>((y / kCell) * cx);
        for (int c = 0; c < cx; ++c) {
            uint32_t a = ~0u, o = 0u;
            for (int x = c * kCell, end = std::min(w, x + kCell); x < end; ++x) {
                a &= row[x];
                o |= row[x];
            }
            all[base + static_cast<size_t>(c)] &= a;
            any[base + static_cast<size_t>(c)] |= o;
        }
    }
    std::vector<uint8_t> cells(all.size());
    bool opaque = true;
    for (size_t c = 0; c < cells.size(); ++c) {
        cells[c] = all[c] >> 24 == 255 ? Picture::Opaque : any[c] >> 24 == 0 ? Picture::Empty : Picture::Mixed;
        opaque = opaque && cells[c] == Picture::Opaque;
    }
    p.opaque = opaque;
    if (w * h >= kCellsFrom) {
        p.cells = std::move(cells);
        p.cellsX = cx;
    }
}

// Decoding the PNGs is most of a scene's start. The pages are laid out first from the files'
// headers; then worker threads decode each picture straight into its place in its page (the
// largest first, so that no thread is left with a big one at the end) and classify its cells,
// and only this thread touches the renderer. Nothing is decoded twice and no decoded copy
// outlives its picture's place in a page.
void Renderer::preparePictures(const std::vector<std::string>& files) {
    dropPictures();
    stats_.atlasPages = 0;
    stats_.loose = 0;
    struct Job {
        std::string file;
        int target = -1;  // into targets
        SDL_Rect at{};
        Picture picture;
        bool ok = false;
    };
    std::vector<Job> jobs;
    for (const std::string& f : files) {
        if (pictures_.count(f)) continue;
        const std::string path = pathOf(f);
        Job j;
        j.file = f;
        if (path.empty() || !pngSize(path, j.at.w, j.at.h)) {
            if (path.empty()) pictures_[f] = Picture{};  // drawn as its rectangle
            continue;                                    // otherwise loaded on its own when drawn
        }
        pictures_[f] = Picture{};
        jobs.push_back(std::move(j));
    }
    // Where the pixels go: a page, or a picture of its own when it is larger than a page.
    struct Target {
        SDL_Texture* texture = nullptr;
        uint8_t* pixels = nullptr;
        int pitch = 0;
        int w = 0, h = 0;
        std::vector<uint32_t> buffer;  // graphics processors: uploaded when full
        bool own = false;              // one picture's, not a page
        bool used = false;
    };
    std::vector<Target> targets;
    const bool inPlace = !smooth_;  // the software renderer's textures are plain memory
    auto addTarget = [&](int w, int h, bool own) {
        Target t;
        t.w = w;
        t.h = h;
        t.own = own;
        targets.push_back(std::move(t));
        return static_cast<int>(targets.size()) - 1;
    };
    std::vector<size_t> packed;
    for (size_t i = 0; i < jobs.size(); ++i) {
        Job& j = jobs[i];
        if (j.at.w + kPadding > kPageSide || j.at.h + kPadding > kPageSide) {
            j.target = addTarget(j.at.w, j.at.h, true);
            j.at.x = j.at.y = 0;
            j.picture.own = true;
        } else {
            packed.push_back(i);
        }
    }
    // Shelves: the tallest pictures first, left to right, a new shelf when a row is full and a
    // new page when a page is.
    std::stable_sort(packed.begin(), packed.end(), [&](size_t a, size_t b) { return jobs[a].at.h > jobs[b].at.h; });
    size_t first = 0;
    while (first < packed.size()) {
        int x = 0, y = 0, shelf = 0, usedW = 0;
        size_t i = first;
        for (; i < packed.size(); ++i) {
            SDL_Rect& r = jobs[packed[i]].at;
            if (x + r.w > kPageSide) {
                x = 0;
                y += shelf + kPadding;
                shelf = 0;
            }
            if (y + r.h > kPageSide) break;
            r.x = x;
            r.y = y;
            x += r.w + kPadding;
            usedW = std::max(usedW, x);
            shelf = std::max(shelf, r.h);
        }
        const int page = addTarget(std::max(1, usedW), std::max(1, y + shelf), false);
        for (size_t k = first; k < i; ++k) jobs[packed[k]].target = page;
        first = i;
    }

    std::vector<size_t> order(jobs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return static_cast<long>(jobs[a].at.w) * jobs[a].at.h > static_cast<long>(jobs[b].at.w) * jobs[b].at.h;
    });
    // Making a texture clears its memory (most of the time this thread spends here): the
    // workers start on the first one while the others are made, each job waiting for its own.
    std::mutex made;
    std::condition_variable madeOne;
    std::vector<char> ready(targets.size(), 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t n = next++; n < order.size(); n = next++) {
            Job& j = jobs[order[n]];
            {
                std::unique_lock<std::mutex> lock(made);
                madeOne.wait(lock, [&] { return ready[static_cast<size_t>(j.target)] != 0; });
            }
            const Target& t = targets[static_cast<size_t>(j.target)];
            if (!t.pixels) continue;
            uint8_t* at = t.pixels + static_cast<ptrdiff_t>(j.at.y) * t.pitch + static_cast<ptrdiff_t>(j.at.x) * 4;
            // The header read before and the picture agree unless the file changed meanwhile.
            j.ok = decodePng(pathOf(j.file), at, t.pitch, j.at.w, j.at.h);
            if (j.ok) classify(j.picture, reinterpret_cast<const uint32_t*>(at), t.pitch, j.at.w, j.at.h);
        }
    };
    const size_t workers = std::min<size_t>(jobs.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> threads;
    for (size_t k = 0; k < workers; ++k) threads.emplace_back(work);
    // In the order the largest pictures need them.
    for (size_t n : order) {
        const auto k = static_cast<size_t>(jobs[n].target);
        if (ready[k]) continue;  // only this thread sets it
        Target& t = targets[k];
        t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      inPlace ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, t.w, t.h);
        void* px = nullptr;
        if (t.texture && inPlace && SDL_LockTexture(t.texture, nullptr, &px, &t.pitch) == 0) {
            // Drawing never reads past a picture's own pixels, so the padding may hold anything.
            t.pixels = static_cast<uint8_t*>(px);
        } else if (t.texture && !inPlace) {
            t.buffer.assign(static_cast<size_t>(t.w) * static_cast<size_t>(t.h), 0u);
            t.pixels = reinterpret_cast<uint8_t*>(t.buffer.data());
            t.pitch = t.w * 4;
        }
        {
            std::lock_guard<std::mutex> lock(made);
            ready[k] = 1;
        }
        madeOne.notify_all();
    }
    work();
    for (std::thread& th : threads) th.join();

    for (Target& t : targets) {
        if (!t.texture) continue;
        if (inPlace && t.pixels)
            SDL_UnlockTexture(t.texture);
        else if (t.pixels)
            SDL_UpdateTexture(t.texture, nullptr, t.pixels, t.pitch);
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        t.buffer = {};
    }
    for (Job& j : jobs) {
        Target& t = targets[static_cast<size_t>(j.target)];
        if (!j.ok || !t.texture) continue;  // unreadable: drawn as its rectangle
        Picture& p = pictures_[j.file] = std::move(j.picture);
        p.texture = t.texture;
        if (inPlace) {
            p.pixels = t.pixels;
            p.pitch = t.pitch;
        }
        p.x = j.at.x;
        p.y = j.at.y;
        p.w = j.at.w;
        p.h = j.at.h;
        t.used = true;
    }
    for (Target& t : targets) {
        if (!t.texture) continue;
        if (!t.used) {
            SDL_DestroyTexture(t.texture);
        } else if (t.own) {
            ++stats_.loose;
        } else {
            pages_.push_back(t.texture);
            ++stats_.atlasPages;
        }
    }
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
    void* px = nullptr;
    if (smooth_ || !texture || SDL_LockTexture(texture, nullptr, &px, &pitch) != 0) return nullptr;
    SDL_UnlockTexture(texture);  // the software renderer's lock only points at the memory
    return static_cast<uint8_t*>(px);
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

const Renderer::Picture* Renderer::prepared(const Picture& p, const SDL_Rect& src, int w, int h, bool flipX,
                                            uint32_t tint) {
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
        classify(e.picture, static_cast<const uint32_t*>(s->pixels), s->pitch, w, h);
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

const Renderer::Picture* Renderer::picture(const std::string& file) {
    if (auto it = pictures_.find(file); it != pictures_.end()) return it->second.texture ? &it->second : nullptr;
    // Not named when the scene started (a script changed a sprite's picture): on its own.
    Picture p;
    int w = 0, h = 0;
    if (const std::string path = pathOf(file); !path.empty() && pngSize(path, w, h)) {
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
        if (decodePng(path, reinterpret_cast<uint8_t*>(pixels.data()), w * 4, w, h))
            p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          smooth_ ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING, w, h);
        if (p.texture) {
            SDL_UpdateTexture(p.texture, nullptr, pixels.data(), w * 4);
            p.pixels = memoryOf(p.texture, p.pitch);
            classify(p, pixels.data(), w * 4, w, h);
            SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
            p.w = w;
            p.h = h;
            p.own = true;
            ++stats_.loose;
        }
    }
    auto& slot = pictures_[file] = p;
    return slot.texture ? &slot : nullptr;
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
            if (const Picture* p = picture(item.image)) {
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
    if (!smooth_ && !glowAlpha_.empty()) {
        softwarePass(w, h, true, ambient, lights, vignette, vignetteColor, nullptr);
        return;
    }
    SDL_Texture* map = target(lightMaps_, std::max(1, w / kLightDivisor), std::max(1, h / kLightDivisor));
    if (!map || !glow_) return;
    SDL_SetRenderTarget(renderer_, map);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(ambient.r), byte(ambient.g), byte(ambient.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_ADD);
    SDL_SetTextureAlphaMod(glow_, 255);
    constexpr float k = 1.0f / kLightDivisor;
    for (const view::LightSpot& l : lights) {
        const SDL_FRect dst{(l.x - l.radius) * k, (l.y - l.radius) * k, 2 * l.radius * k, 2 * l.radius * k};
        // A light stronger than 1 is drawn again over itself (at most four times).
        float r = l.color.r, g = l.color.g, b = l.color.b;
        for (int pass = 0; pass < 4 && std::max({r, g, b}) > 0.004f; ++pass) {
            SDL_SetTextureColorMod(glow_, byte(r), byte(g), byte(b));
            copy(glow_, nullptr, dst);
            r -= 1.0f;
            g -= 1.0f;
            b -= 1.0f;
        }
    }
    if (vignette > 0.01f && vignette_) {
        SDL_SetTextureBlendMode(vignette_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(vignette_, byte(vignetteColor.r), byte(vignetteColor.g), byte(vignetteColor.b));
        SDL_SetTextureAlphaMod(vignette_, byte(vignette));
        copy(vignette_, nullptr, SDL_FRect{0, 0, static_cast<float>(w) * k, static_cast<float>(h) * k});
    }
    SDL_SetRenderTarget(renderer_, onto);
    SDL_SetTextureBlendMode(map, SDL_BLENDMODE_MOD);
    const SDL_FRect all{0, 0, static_cast<float>(w), static_cast<float>(h)};
    copy(map, nullptr, all);
}

// A light's disc at `side` map pixels: the glow's opacity sampled as a stretched copy samples
// it, nearest pixel, in every byte of a word. Kept by size (at most 4 MiB together); a
// zooming camera makes new sizes, so the kept ones are let go when there are many; none for a
// disc larger than the whole map.
const std::vector<uint32_t>* Renderer::discOf(int side) {
    if (side > kKeptDiscSide) return nullptr;
    if (auto it = discs_.find(side); it != discs_.end()) return &it->second;
    if (discs_.size() >= kKeptDiscs) discs_.clear();
    std::vector<uint32_t>& d = discs_[side];
    d.resize(static_cast<size_t>(side) * static_cast<size_t>(side));
    const int step = (kGlowSide << 16) / side;
    for (int y = 0; y < side; ++y) {
        const uint8_t* glowRow = &glowAlpha_[static_cast<size_t>(y * kGlowSide / side * kGlowSide)];
        for (int x = 0, u = 0; x < side; ++x, u += step)
            d[static_cast<size_t>(y * side + x)] = glowRow[u >> 16] * 0x01010101u;
    }
    return &d;
}

// The light pass and the haze without a graphics processor, on the pixels themselves: the
// software renderer's scaled blits (one per light and pass, one per soft spot) and its scaled
// multiply and add over the whole target cost several times this. The same light map as
// above, built at half size in bytes (ambient, each light's disc added, the vignette blended
// over), and the same quarter-size haze; then the target multiplied by the one and the other
// added, in one walk over its pixels. Unlit, the map is one white pixel; without weather, the
// haze one black pixel.
void Renderer::softwarePass(int w, int h, bool lit, Color ambient, const std::vector<view::LightSpot>& lights,
                            float vignette, Color vignetteColor, const std::vector<view::Item>* haze) {
    const int mw = lit ? std::max(1, w / kLightDivisor) : 1, mh = lit ? std::max(1, h / kLightDivisor) : 1;
    // A word per map pixel, laid out as the target's pixels (alpha 255 times 1): a map row
    // then spreads out to a target row word by word.
    const size_t mapPixels = static_cast<size_t>(mw) * static_cast<size_t>(mh);
    lightWords_.resize(mapPixels);
    uint8_t* const lightBytes = reinterpret_cast<uint8_t*>(lightWords_.data());
    const Color white{1, 1, 1, 1};
    const uint8_t amb[3] = {byte(lit ? ambient.r : white.r), byte(lit ? ambient.g : white.g),
                            byte(lit ? ambient.b : white.b)};
    fillWords(lightWords_.data(), lightWords_.size(), word(amb[0], amb[1], amb[2], 255));
    constexpr float k = 1.0f / kLightDivisor;
    for (const view::LightSpot& l : lights) {
        if (!lit) break;
        // The disc's rectangle in whole map pixels, as a stretched copy places it.
        const int x0 = static_cast<int>((l.x - l.radius) * k), y0 = static_cast<int>((l.y - l.radius) * k);
        const int side = static_cast<int>(2 * l.radius * k);
        if (side <= 0) continue;
        // A light stronger than 1 adds again over itself (at most four times).
        int add[3] = {0, 0, 0};
        float c[3] = {l.color.r, l.color.g, l.color.b};
        for (int pass = 0; pass < 4 && std::max({c[0], c[1], c[2]}) > 0.004f; ++pass)
            for (int ch = 0; ch < 3; ++ch) {
                add[ch] += byte(c[ch]);
                c[ch] -= 1.0f;
            }
        // The strength per byte of a map word, as 255 whole + part (a sum over 255 is cut to
        // 255 anyway); the disc's opacities at this size, kept (a lamp's size holds while the
        // camera does not zoom).
        uint8_t whole[32] = {}, part[32] = {};
        for (int b = 0; b < 32; ++b)
            for (int ch = 0; ch < 3; ++ch)
                if (static_cast<size_t>(b % 4) == kChannel[ch]) {
                    whole[b] = static_cast<uint8_t>(add[ch] / 255);
                    part[b] = static_cast<uint8_t>(add[ch] % 255);
                }
        const int xa = std::max(0, x0), xb = std::min(mw, x0 + side);
        const int ya = std::max(0, y0), yb = std::min(mh, y0 + side);
        if (xa >= xb) continue;
        const std::vector<uint32_t>* disc = discOf(side);
        const int step = (kGlowSide << 16) / side;
        for (int y = ya; y < yb; ++y) {
            const uint32_t* alpha = nullptr;
            if (disc) {
                alpha = &(*disc)[static_cast<size_t>((y - y0) * side + (xa - x0))];
            } else {  // too large to keep: the row's part in view, sampled now
                const uint8_t* glowRow = &glowAlpha_[static_cast<size_t>((y - y0) * kGlowSide / side * kGlowSide)];
                spotRow_.resize(static_cast<size_t>(xb - xa));
                for (int x = xa, u = (xa - x0) * step; x < xb; ++x, u += step)
                    spotRow_[static_cast<size_t>(x - xa)] = glowRow[u >> 16] * 0x01010101u;
                alpha = spotRow_.data();
            }
            addDisc(reinterpret_cast<uint8_t*>(&lightWords_[static_cast<size_t>(y * mw + xa)]),
                    reinterpret_cast<const uint8_t*>(alpha), whole, part, static_cast<size_t>(xb - xa) * 4);
        }
    }
    const int vw = static_cast<int>(view::kWidth) / kLightDivisor;
    if (lit && vignette > 0.01f && mw == vw && mh == static_cast<int>(view::kHeight) / kLightDivisor) {
        // The vignette's share of every map byte, kept while its strength and colour hold:
        // the map byte times (255 - a) plus the colour times a, over 255; alpha stays 255.
        const uint32_t key = (uint32_t{byte(vignette)} << 24) | (uint32_t{byte(vignetteColor.r)} << 16) |
                             (uint32_t{byte(vignetteColor.g)} << 8) | byte(vignetteColor.b);
        const size_t n = mapPixels * 4;
        if (key != vignetteKey_ || vignetteKeep_.size() != n) {
            vignetteKey_ = key;
            const int strength = byte(vignette);
            const int vc[3] = {byte(vignetteColor.r), byte(vignetteColor.g), byte(vignetteColor.b)};
            vignetteKeep_.resize(n);
            vignetteTint_.resize(n);
            for (size_t i = 0; i < vignetteAlpha_.size() && i < mapPixels; ++i) {
                const int a = vignetteAlpha_[i] * strength / 255;
                for (int ch = 0; ch < 3; ++ch) {
                    vignetteKeep_[i * 4 + kChannel[ch]] = static_cast<uint8_t>(255 - a);
                    vignetteTint_[i * 4 + kChannel[ch]] = static_cast<uint16_t>(vc[ch] * a);
                }
                vignetteKeep_[i * 4 + kChannel[3]] = 255;
                vignetteTint_[i * 4 + kChannel[3]] = 0;
            }
        }
        blendBytes(lightBytes, vignetteKeep_.data(), vignetteTint_.data(), n);
    }
    const int hw = haze ? std::max(1, w / kHazeDivisor) : 1, hh = haze ? std::max(1, h / kHazeDivisor) : 1;
    hazeWords_.assign(static_cast<size_t>(hw) * static_cast<size_t>(hh), 0);
    uint8_t* const hazeBytes = reinterpret_cast<uint8_t*>(hazeWords_.data());
    constexpr float q = 1.0f / kHazeDivisor;
    for (size_t i = 0; haze && i < haze->size(); ++i) {
        const view::Item& it = (*haze)[i];
        if (it.kind != view::Item::Kind::Glow) continue;
        const int x0 = static_cast<int>(it.rect.x * q), y0 = static_cast<int>(it.rect.y * q);
        const int sw = static_cast<int>(it.rect.w * q), sh = static_cast<int>(it.rect.h * q);
        const int opacity = byte(it.color.a);
        if (sw <= 0 || sh <= 0 || opacity == 0) continue;
        uint8_t tint[32] = {};
        for (int b = 0; b < 32; ++b)
            for (int ch = 0; ch < 3; ++ch)
                if (static_cast<size_t>(b % 4) == kChannel[ch])
                    tint[b] = byte(ch == 0 ? it.color.r : ch == 1 ? it.color.g : it.color.b);
        const int xa = std::max(0, x0), xb = std::min(hw, x0 + sw);
        const int ya = std::max(0, y0), yb = std::min(hh, y0 + sh);
        if (xa >= xb) continue;
        spotRow_.resize(static_cast<size_t>(xb - xa));
        const int step = (kGlowSide << 16) / sw;
        // The spot's opacity for each of the glow's, in every byte of a word (a table for a
        // spot larger than it).
        uint32_t spread[256];
        const bool table = (xb - xa) * (yb - ya) > 256;
        for (int g = 0; table && g < 256; ++g) spread[g] = static_cast<uint32_t>(g * opacity / 255) * 0x01010101u;
        for (int y = ya; y < yb; ++y) {
            // The spot's opacity along the row, in every byte of a word, then blended at once.
            const uint8_t* glowRow = &glowAlpha_[static_cast<size_t>((y - y0) * kGlowSide / sh * kGlowSide)];
            for (int x = xa, u = (xa - x0) * step; x < xb; ++x, u += step)
                spotRow_[static_cast<size_t>(x - xa)] =
                    table ? spread[glowRow[u >> 16]]
                          : static_cast<uint32_t>(glowRow[u >> 16] * opacity / 255) * 0x01010101u;
            blendSpot(&hazeBytes[static_cast<size_t>(y * hw + xa) * 4],
                      reinterpret_cast<const uint8_t*>(spotRow_.data()), tint, static_cast<size_t>(xb - xa) * 4);
        }
    }
    // The target's pixels, multiplied and added to row by row: the canvas's where they lie,
    // any other target's read into a texture and put back in one unblended copy.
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
    // The light and the haze spread out to one target row: the walk below then treats the
    // row, the multiplier and the addend as three runs of bytes, which the compiler does many
    // at a time. A map row serves two target rows, a haze row four: each is spread out only
    // when it changes; which map and haze word each column takes is worked out once.
    const size_t ws = static_cast<size_t>(w);
    rowMul_.resize(ws);
    rowAdd_.resize(ws);
    mapColumns_.resize(ws);
    hazeColumns_.resize(ws);
    for (int x = 0; x < w; ++x) {
        mapColumns_[static_cast<size_t>(x)] = std::min(mw - 1, x * mw / w);
        hazeColumns_[static_cast<size_t>(x)] = std::min(hw - 1, x * hw / w);
    }
    // Without weather nothing is added, and where the light leaves a pixel as it is (white:
    // the middle of a vignette with no night over it) the pixels are not touched.
    const bool adding = haze != nullptr;
    // White is looked for only where nothing darkens the map but the vignette: under a night
    // only a lamp's saturated middle could be white, not worth a look along every row.
    const bool whiteMiddle = !adding && amb[0] == 255 && amb[1] == 255 && amb[2] == 255;
    int mulFrom = -1, addFrom = -1;
    size_t whiteFrom = 0, whiteTo = 0;  // the longest run of white in the spread light row
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
        if (const int my = std::min(mh - 1, y * mh / h); my != mulFrom) {
            mulFrom = my;
            spreadRow(rowMul_.data(), &lightWords_[static_cast<size_t>(my * mw)], ws, static_cast<size_t>(mw),
                      mapColumns_.data());
            whiteFrom = whiteTo = 0;
            for (size_t x = 0; whiteMiddle && x < ws;) {
                if (rowMul_[x] != 0xffffffffu) {
                    ++x;
                    continue;
                }
                size_t end = x + 1;
                while (end < ws && rowMul_[end] == 0xffffffffu) ++end;
                if (end - x > whiteTo - whiteFrom) {
                    whiteFrom = x;
                    whiteTo = end;
                }
                x = end;
            }
        }
        const auto* mul = reinterpret_cast<const uint8_t*>(rowMul_.data());
        if (!adding) {
            multiplyRow(row, mul, whiteFrom * 4);
            multiplyRow(row + whiteTo * 4, mul + whiteTo * 4, (ws - whiteTo) * 4);
            continue;
        }
        if (const int hy = std::min(hh - 1, y * hh / h); hy != addFrom) {
            addFrom = hy;
            spreadRow(rowAdd_.data(), &hazeWords_[static_cast<size_t>(hy * hw)], ws, static_cast<size_t>(hw),
                      hazeColumns_.data());
        }
        lightRow(row, mul, reinterpret_cast<const uint8_t*>(rowAdd_.data()), ws * 4);
    }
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
    SDL_Texture* haze = hazy(frame) ? target(hazes_, static_cast<int>(view::kWidth) / kHazeDivisor,
                                             static_cast<int>(view::kHeight) / kHazeDivisor)
                                    : nullptr;
    if (haze) {
        SDL_SetRenderTarget(renderer_, haze);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_BLEND);
        constexpr float k = 1.0f / kHazeDivisor;
        for (const view::Item& it : frame.atmosphere) {
            if (it.kind != view::Item::Kind::Glow) continue;
            SDL_SetTextureColorMod(glow_, byte(it.color.r), byte(it.color.g), byte(it.color.b));
            SDL_SetTextureAlphaMod(glow_, byte(it.color.a));
            copy(glow_, nullptr, SDL_FRect{it.rect.x * k, it.rect.y * k, it.rect.w * k, it.rect.h * k});
        }
        SDL_SetRenderTarget(renderer_, canvas_);
        // Added, not blended: a light mist over the night, as near as matters at a haze's opacity.
        SDL_SetTextureBlendMode(haze, SDL_BLENDMODE_ADD);
        copy(haze, nullptr, SDL_FRect{0, 0, view::kWidth, view::kHeight});
    }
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
    // Upside down: the surface line on top.
    const uint8_t tint[4] = {byte(m.tint.r), byte(m.tint.g), byte(m.tint.b), byte(m.tint.a)};
    turnedPixels_ = nullptr;
    SDL_Texture* shown = smooth_ ? tex : turnedOver(tex, m.side, toSdl(m.surface), tint);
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
        copy(tex, nullptr, toSdl(m.surface), false, true);
    } else {
        SDL_SetTextureColorMod(shown, 255, 255, 255);  // the tint is in its pixels
        SDL_SetTextureAlphaMod(shown, 255);
        const SDL_FRect at{std::trunc(m.surface.x), std::trunc(m.surface.y), std::trunc(m.surface.w),
                           std::trunc(m.surface.h)};
        copy(shown, nullptr, at);
    }
}

// The mirror's square stretched to the surface's whole pixels, turned upside down and tinted
// on the pixels, nearest pixel from the middle of each step as the software renderer stretches: its
// own upside-down copy goes through scratch surfaces and a turn every frame. Falls back to
// the square itself (drawn turned by the renderer) when the pixels cannot be had.
SDL_Texture* Renderer::turnedOver(SDL_Texture* square, int side, const SDL_FRect& onto, const uint8_t tint[4]) {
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
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(h - 1 - y) * pitch);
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
    const Picture* p = picture(item.image);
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
// them as they are, row by row at the canvas's size; any other layout goes through SDL's
// converting blit.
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
    if (dst.x != 0 || dst.y != 0 || dst.w != out->w || dst.h != out->h) SDL_FillRect(out, nullptr, 0);
    const SDL_Surface* in = canvasSurface_;
    if (sameLayout && dst.w == in->w && dst.h == in->h) {
        const size_t rowBytes = static_cast<size_t>(in->w) * 4;
        for (int y = 0; y < in->h; ++y)
            std::memcpy(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y + dst.y) * out->pitch +
                            static_cast<ptrdiff_t>(dst.x) * 4,
                        static_cast<const uint8_t*>(in->pixels) + static_cast<ptrdiff_t>(y) * in->pitch, rowBytes);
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
    const int loose = stats_.loose, pages = stats_.atlasPages;
    stats_ = Stats{};
    stats_.loose = loose;
    stats_.atlasPages = pages;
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
    const bool hazeAdded = !smooth_ && !glowAlpha_.empty() && hazy(frame);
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
