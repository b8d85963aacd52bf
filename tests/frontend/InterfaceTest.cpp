// The interface's pictures as the window draws them: the statistics screen shows a star in the
// slot of each collectible found and none in the others; the dialogue box shows the speaker's
// portrait and name.
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <set>

#include "Harness.h"

namespace umbral::test {
namespace {

struct Shot {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0xRRGGBB
    [[nodiscard]] uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
};

Shot shoot(const TempDir& dir, const std::string& scene, int frames) {
    const std::string png = dir.path() + "/" + scene + ".png";
    const std::string cmd =
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' '" +
        std::string(UMBRAL_BINARY) + "' --data '" + sourceData() + "' --scene-dir '" + UMBRAL_SOURCE_DIR +
        "/tests/scenes' --save-dir '" + dir.path() + "/save' --scene " + scene + " --frames " + std::to_string(frames) +
        " --screenshot '" + png + "' > /dev/null 2>&1";
    Shot s;
    if (std::system(cmd.c_str()) != 0) return s;
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(raw);
    s.w = c->w;
    s.h = c->h;
    for (int y = 0; y < c->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
        for (int x = 0; x < c->w; ++x) s.px.push_back(row[x] & 0xffffff);
    }
    SDL_FreeSurface(c);
    return s;
}

// Lamp-yellow pixels (the star) in a square around a point.
int yellow(const Shot& s, int cx, int cy, int r) {
    int n = 0;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            const uint32_t p = s.at(x, y);
            const int red = static_cast<int>(p >> 16), green = static_cast<int>((p >> 8) & 0xff),
                      blue = static_cast<int>(p & 0xff);
            n += red > 200 && green > 150 && blue < 140;
        }
    return n;
}

size_t colours(const Shot& s, int x0, int y0, int x1, int y1) {
    std::set<uint32_t> c;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) c.insert(s.at(x, y));
    return c.size();
}

TEST(Interface, TheStatisticsShowAStarInTheSlotOfEachCollectibleFound) {
    TempDir dir;
    const Shot s = shoot(dir, "UI_Estadisticas", 20);
    ASSERT_EQ(s.w, 800);
    // The slots sit at canvas x 510, 580, 650 on the row of the collectibles (y 318); the
    // fixture has found the first and the third.
    EXPECT_GT(yellow(s, 510, 318, 14), 60) << "no star for the first collectible";
    EXPECT_EQ(yellow(s, 580, 318, 14), 0) << "a star for a collectible not found";
    EXPECT_GT(yellow(s, 650, 318, 14), 60) << "no star for the third collectible";
}

TEST(Interface, TheDialogueBoxShowsTheSpeakersPortraitAndName) {
    TempDir dir;
    const Shot s = shoot(dir, "UI_Conversacion", 120);
    ASSERT_EQ(s.w, 800);
    // The portrait (96 x 96 at canvas 34..130, 102..198) is a drawn face: many colours; the
    // panel's empty middle, under the text's line, is a plain card.
    EXPECT_GT(colours(s, 40, 108, 124, 192), 60u) << "no portrait in the dialogue box";
    EXPECT_LT(colours(s, 300, 185, 500, 195), 20u) << "the panel's plain part is not plain";
    EXPECT_GT(yellow(s, 185, 106, 10), 8) << "no speaker's name in lamp yellow";
}

}  // namespace
}  // namespace umbral::test
