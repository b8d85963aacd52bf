// The game in a real window on a virtual display (xvfb-run): screenshots that show something,
// and the same end state as the headless game for the same input script.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "Harness.h"
#include "WindowRun.h"

namespace umbral::test {
namespace {

std::string script(const std::string& name) {
    return std::string(UMBRAL_SOURCE_DIR) + "/tests/frontend/scripts/" + name;
}

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB
};

Picture load(const std::string& file) {
    Picture p;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) p.pixels.push_back(row[x] & 0xffffff);
    }
    SDL_FreeSurface(s);
    return p;
}

void expectShowsSomething(const Picture& p, const std::string& what) {
    ASSERT_EQ(p.w, 800) << what;
    ASSERT_EQ(p.h, 400) << what;
    const std::set<uint32_t> colours(p.pixels.begin(), p.pixels.end());
    EXPECT_GT(colours.size(), 16u) << what << ": hardly any colours (text is antialiased)";
    size_t lit = 0;
    for (uint32_t px : p.pixels) lit += (px & 0xfcfcfc) != 0;
    EXPECT_GT(lit, p.pixels.size() / 20) << what << ": nearly black";
}

double differing(const Picture& a, const Picture& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return static_cast<double>(n) / static_cast<double>(a.pixels.size());
}

TEST(Window, FirstStartShowsTheLanguageScreenThenTheMenu) {
    TempDir dir;
    const std::string lang = dir.path() + "/idiomas.png", menu = dir.path() + "/menu.png";
    const Windowed a =
        runWindow(dir, "a", "--save-dir '" + dir.path() + "/save-a' --frames 30 --screenshot '" + lang + "'");
    ASSERT_EQ(a.code, 0) << a.err;
    const Windowed b = runWindow(dir, "b",
                                 "--save-dir '" + dir.path() + "/save-b' --input '" + script("first_start.txt") +
                                     "' --frames 50 --screenshot '" + menu + "'");
    ASSERT_EQ(b.code, 0) << b.err;
    const Picture pl = load(lang), pm = load(menu);
    expectShowsSomething(pl, "language screen");
    expectShowsSomething(pm, "menu");
    EXPECT_GT(differing(pl, pm), 0.05) << "the menu frame looks like the language frame";
    if (const char* keep = std::getenv("UMBRAL_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(lang, std::string(keep) + "/idiomas.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(menu, std::string(keep) + "/menu.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

TEST(Window, PlaysAnInputScriptToTheSameStateAsHeadless) {
    TempDir dir;
    // Both runs use the same save folder, one after the other: the state names its path.
    const std::string save = dir.path() + "/save";
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save;
    o.frames = 500;
    o.inputFile = script("first_start.txt");
    o.dumpState = true;
    const RunResult headless = runHeadless(o);
    ASSERT_EQ(headless.code, 0) << headless.err;
    const std::string headlessSave = slurp(save + "/Saved.dat");
    std::filesystem::remove_all(save);
    const Windowed window =
        runWindow(dir, "w", "--save-dir '" + save + "' --input '" + o.inputFile + "' --frames 500 --dump-state");
    ASSERT_EQ(window.code, 0) << window.err;
    EXPECT_TRUE(window.out == headless.out) << "the windowed run's dumps differ from the headless run's";
    // The run got somewhere: the first story scene, with the boy by the key.
    EXPECT_NE(headless.out.find("\"scene\":\"Scena_0.0.1\""), std::string::npos);
    EXPECT_FALSE(headlessSave.empty());
    EXPECT_TRUE(slurp(save + "/Saved.dat") == headlessSave) << "the save files differ";
}

TEST(Window, WithoutADisplayItSaysHowToRunHeadless) {
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" +
                            std::string(UMBRAL_BINARY) + "' --data '" + sourceData() + "' > /dev/null 2> nodisplay.err";
    TempDir dir;
    const std::string full = "cd '" + dir.path() + "' && " + cmd;
    const int status = std::system(full.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    const std::string err = slurp(dir.path() + "/nodisplay.err");
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

}  // namespace
}  // namespace umbral::test
