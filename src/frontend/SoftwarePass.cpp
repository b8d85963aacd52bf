#include "frontend/SoftwarePass.h"

#include <algorithm>
#include <cstring>

#include "frontend/Blend.h"

namespace umbral {

using lighting::byte;
using lighting::kChannel;
using lighting::kGlowSide;
using lighting::kHazeDivisor;
using lighting::kLightDivisor;
using lighting::word;

namespace {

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

// Each byte of `a` plus the same byte of `b`, at most 255.
inline uint32_t addSaturated(uint32_t a, uint32_t b) {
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

std::vector<uint8_t> lighting::shapeOpacities(int w, int h, Shape shape) {
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2 - 1;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1;
            out[static_cast<size_t>(y * w + x)] = byte(shape(u, v));
        }
    return out;
}

SoftwarePass::SoftwarePass()
    : glowAlpha_(lighting::shapeOpacities(kGlowSide, kGlowSide, lighting::glowShape)),
      vignetteAlpha_(lighting::shapeOpacities(static_cast<int>(view::kWidth) / kLightDivisor,
                                              static_cast<int>(view::kHeight) / kLightDivisor,
                                              lighting::vignetteShape)) {}

// A light's disc at `side` map pixels: the glow's opacity sampled as a stretched copy samples
// it, nearest pixel, in every byte of a word. Kept by size (at most 4 MiB together); a
// zooming camera makes new sizes, so the kept ones are let go when there are many; none for a
// disc larger than the whole map.
const std::vector<uint32_t>* SoftwarePass::discOf(int side) {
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

// The software renderer's scaled blits (one per light and pass, one per soft spot) and its
// scaled multiply and add over the whole target cost several times this. The same light map as
// the graphics processor's, built at half size in bytes (ambient, each light's disc added, the vignette blended
// over), and the same quarter-size haze; then the target multiplied by the one and the other
// added, in one walk over its pixels. Unlit, the map is one white pixel; without weather, the
// haze one black pixel.
void SoftwarePass::light(uint8_t* pixels, int pitch, int w, int h, bool lit, Color ambient,
                         const std::vector<view::LightSpot>& lights, float vignette, Color vignetteColor,
                         const std::vector<view::Item>* haze) {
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
        auto* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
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
}

}  // namespace umbral
