// The window's own pixel runs against SDL's software renderer doing the same draw: the frames
// drawn either way must not differ (screenshots, the replays' pictures).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "frontend/Blend.h"

namespace umbral::test {
namespace {

// The largest difference between two channels of two runs of pixels.
int widest(const uint32_t* a, const uint32_t* b, size_t n) {
    int most = 0;
    for (size_t i = 0; i < n; ++i)
        for (int sh = 0; sh < 32; sh += 8)
            most =
                std::max(most, std::abs(static_cast<int>((a[i] >> sh) & 0xff) - static_cast<int>((b[i] >> sh) & 0xff)));
    return most;
}

// SDL's per-pixel blend is its vector code on x86-64 and its plain code elsewhere; the two
// round apart by one.
#if defined(__x86_64__)
constexpr int kSlack = 0;
#else
constexpr int kSlack = 1;
#endif

TEST(Blend, OverMatchesSdlsBlendForEveryAlphaAndValue) {
    // Row a holds every source value at alpha a, over destinations of three opacities; the
    // odd width leaves a tail that the four-at-a-time loop does not take.
    constexpr int w = 259, h = 256;
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(src && dst);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    std::vector<uint32_t> ours(static_cast<size_t>(w * h));
    for (uint32_t under : {0xff00ff80u, 0x80ffffffu, 0x00000000u, 0xff123456u}) {
        for (int y = 0; y < h; ++y) {
            auto* s = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(src->pixels) + y * src->pitch);
            auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
            for (int x = 0; x < w; ++x) {
                // The left half mixes clear, opaque and part-transparent neighbours within a group
                // of pixels; the right half is all alpha y (whole groups clear or opaque at the ends).
                const uint32_t a = x >= 128       ? static_cast<uint32_t>(y)
                                   : (x % 7 == 0) ? 0u
                                   : (x % 5 == 0) ? 255u
                                                  : static_cast<uint32_t>(y);
                const uint32_t v = static_cast<uint32_t>(x) & 0xff;
                s[x] = (a << 24) | (v << 16) | ((255 - v) << 8) | (v ^ 0x5a);
                d[x] = under ^ static_cast<uint32_t>(x * 0x010101);
                ours[static_cast<size_t>(y * w + x)] = d[x];
            }
        }
        // The whole picture in one go: its rows lie a pitch apart, ours a width apart.
        blend::over(ours.data(), static_cast<size_t>(w), static_cast<const uint32_t*>(src->pixels),
                    static_cast<size_t>(src->pitch / 4), static_cast<size_t>(w), static_cast<size_t>(h));
        ASSERT_EQ(SDL_BlitSurface(src, nullptr, dst, nullptr), 0) << SDL_GetError();
        for (int y = 0; y < h; ++y) {
            const auto* d = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
            ASSERT_LE(widest(&ours[static_cast<size_t>(y * w)], d, static_cast<size_t>(w)), kSlack)
                << "alpha " << y << " over " << std::hex << under;
        }
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

TEST(Blend, FillMatchesSdlsBlendedBoxForEveryOpacity) {
    constexpr int w = 259, h = 3;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(dst);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(dst);
    ASSERT_TRUE(r) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    std::vector<uint32_t> ours(static_cast<size_t>(w * h));
    const auto paintUnder = [&] {
        for (int y = 0; y < h; ++y) {
            auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
            for (int x = 0; x < w; ++x) {
                const uint32_t v = static_cast<uint32_t>(x) & 0xff;
                d[x] = (static_cast<uint32_t>(y * 120) << 24) | (v << 16) | ((255 - v) << 8) | (v ^ 0x33);
                ours[static_cast<size_t>(y * w + x)] = d[x];
            }
        }
    };
    for (int a = 0; a < 256; ++a)
        for (int c : {0, 40, 129, 255}) {
            paintUnder();
            const auto cr = static_cast<uint8_t>(c), cg = static_cast<uint8_t>(255 - c),
                       cb = static_cast<uint8_t>(c / 2), ca = static_cast<uint8_t>(a);
            SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
            SDL_RenderFillRect(r, nullptr);
            SDL_RenderFlush(r);
            blend::fill(ours.data(), static_cast<size_t>(w), static_cast<size_t>(w), static_cast<size_t>(h), cr, cg, cb,
                        ca);
            for (int y = 0; y < h; ++y) {
                const auto* d = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
                ASSERT_EQ(widest(&ours[static_cast<size_t>(y * w)], d, static_cast<size_t>(w)), 0)
                    << "opacity " << a << " colour " << c;
            }
        }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(dst);
}

}  // namespace
}  // namespace umbral::test
