// The game in a real window on a virtual display (xvfb-run): screenshots that show something,
// and the same end state as the headless game for the same input script.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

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

// Shots at chosen frames of one run: each the same picture as the last frame of a run that
// stops there, so a long replay need not be played once a picture.
TEST(Window, ScreenshotsAtChosenFramesMatchRunsThatStopThere) {
    TempDir dir;
    const std::string play = "--input '" + script("first_start.txt") + "' --save-dir '" + dir.path();
    const Windowed many = runWindow(
        dir, "many", play + "/save-a' --frames 200 --screenshot-at 20,70 --screenshot '" + dir.path() + "/at-%d.png'");
    ASSERT_EQ(many.code, 0) << many.err;
    const Windowed one = runWindow(dir, "one", play + "/save-b' --frames 71 --screenshot '" + dir.path() + "/end.png'");
    ASSERT_EQ(one.code, 0) << one.err;
    const Picture early = load(dir.path() + "/at-20.png"), late = load(dir.path() + "/at-70.png");
    expectShowsSomething(early, "frame 20");
    expectShowsSomething(late, "frame 70");
    EXPECT_GT(differing(early, late), 0.05) << "the language screen and the menu look alike";
    EXPECT_TRUE(late.pixels == load(dir.path() + "/end.png").pixels) << "frame 70 differs from a run ending there";
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/at-%d.png")) << "no last-frame shot beside the chosen ones";

    const Windowed unnamed = runWindow(dir, "unnamed", play + "/save-c' --screenshot-at 5 --screenshot x.png");
    EXPECT_EQ(unnamed.code, 2);
    EXPECT_NE(unnamed.err.find("%d"), std::string::npos) << unnamed.err;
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

// Where an object of the "dump PATH" lines ended.
Vec3 dumped(const std::string& out, const std::string& path) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '{') continue;
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("path", "") == path) {
            const auto& p = j["position"];
            return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
        }
    }
    ADD_FAILURE() << "no dump of " << path << " in:\n" << out;
    return {};
}

float luminance(uint32_t px) { return static_cast<float>(((px >> 16) & 255) + ((px >> 8) & 255) + (px & 255)) / 3.0f; }

// Mean luminance of the square of side 2r+1 around a canvas point.
float patch(const Picture& p, int cx, int cy, int r = 4) {
    float sum = 0;
    int n = 0;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if (x >= 0 && y >= 0 && x < p.w && y < p.h) {
                sum += luminance(p.pixels[static_cast<size_t>(y * p.w + x)]);
                ++n;
            }
    return n ? sum / static_cast<float>(n) : 0;
}

TEST(Window, TheShowcaseFollowsTheBoyLightsTheNightAndMirrorsHim) {
    if (!std::filesystem::exists(sourceData() + "/art/boy/boy.png")) GTEST_SKIP() << "no pictures built";
    TempDir dir;
    const std::string scene = "--scene-dir '" + fixtureScenes() + "' --scene Look_Showcase --frames 220 --input '";
    const std::string walk = scene + script("look_walk.txt") + "'";
    // The same walk three times: as it is, with the boy unseen, with the first lamp off.
    // Rain, fog and flicker follow game time, so only what was changed may differ.
    std::ofstream(dir.path() + "/hidden.txt")
        << slurp(script("look_walk.txt")) << "0 set Boy Sprite color [1, 1, 1, 0]\n";
    std::ofstream(dir.path() + "/dark.txt") << slurp(script("look_walk.txt")) << "0 set Farola0 Light intensity 0\n";
    const std::string shots[] = {dir.path() + "/a.png", dir.path() + "/b.png", dir.path() + "/c.png"};
    const Windowed a = runWindow(dir, "a", walk + " --screenshot '" + shots[0] + "'");
    ASSERT_EQ(a.code, 0) << a.err;
    const Windowed b = runWindow(dir, "b", scene + dir.path() + "/hidden.txt' --screenshot '" + shots[1] + "'");
    ASSERT_EQ(b.code, 0) << b.err;
    const Windowed c = runWindow(dir, "c", scene + dir.path() + "/dark.txt' --screenshot '" + shots[2] + "'");
    ASSERT_EQ(c.code, 0) << c.err;
    const Picture pa = load(shots[0]), pb = load(shots[1]), pc = load(shots[2]);
    expectShowsSomething(pa, "showcase");
    ASSERT_EQ(pb.pixels.size(), pa.pixels.size());
    ASSERT_EQ(pc.pixels.size(), pa.pixels.size());

    // The camera followed: it started on the boy at x=-1 and settled on him 5 units on.
    const Vec3 boy = dumped(a.out, "Boy"), rig = dumped(a.out, "Rig");
    EXPECT_NEAR(boy.x, 4.0f, 0.05f);
    EXPECT_NEAR(rig.x, boy.x, 0.05f);

    // The boy's pixels are where the boy is (1 x 1.2 units, 80 px a unit), and his reflection
    // right under his feet, on the puddle (0.35 units deep); nothing else changed.
    const int cx = static_cast<int>(std::lround(400 + (boy.x - rig.x) * 80));
    const int top = static_cast<int>(std::lround(200 - (boy.y + 0.6f - rig.y) * 80));
    const int feet = top + 96, puddleBottom = feet + 28;
    size_t onBoy = 0, onReflection = 0, elsewhere = 0;
    for (int y = 0; y < pa.h; ++y)
        for (int x = 0; x < pa.w; ++x) {
            const size_t i = static_cast<size_t>(y * pa.w + x);
            if (pa.pixels[i] == pb.pixels[i]) continue;
            const bool column = x >= cx - 44 && x < cx + 44;
            if (column && y >= top - 2 && y < feet)
                ++onBoy;
            else if (column && y >= feet && y < puddleBottom + 2)
                ++onReflection;
            else
                ++elsewhere;
        }
    EXPECT_GT(onBoy, 40u * 96u / 4) << "the boy is hardly drawn where he stands";
    EXPECT_GT(onReflection, 40u * 28u / 4) << "the puddle under the boy looks like the empty puddle";
    EXPECT_EQ(elsewhere, 0u) << "the boy changed pixels away from himself and his reflection";

    // The first lamp (x=-0.6, y=1.25, radius 2.6) lights the night around it: a patch beside
    // it is brighter than with the lamp off; 5 units away the lamp changes nothing.
    const int lampY = static_cast<int>(std::lround(200 - (1.25f - rig.y) * 80));
    const int nearX = static_cast<int>(std::lround(400 + (0.2f - rig.x) * 80));
    const int farX = static_cast<int>(std::lround(400 + (4.6f - rig.x) * 80));
    EXPECT_GT(patch(pa, nearX, lampY), patch(pc, nearX, lampY) + 10);
    EXPECT_NEAR(patch(pa, farX, lampY), patch(pc, farX, lampY), 0.5);
    if (const char* keep = std::getenv("UMBRAL_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(shots[0], std::string(keep) + "/showcase.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

// A stretched or mirrored picture is drawn from a copy kept at its drawn size from its second
// frame on: that copy must look like the stretched draw of the first frame, the right way
// round, tinted and faded alike.
TEST(Window, StretchedPicturesLookTheSameDrawnFromTheirKeptCopies) {
    if (!std::filesystem::exists(sourceData() + "/art/boy/boy.png")) GTEST_SKIP() << "no pictures built";
    TempDir dir;
    const Windowed run =
        runWindow(dir, "zoom",
                  "--scene-dir '" + fixtureScenes() + "' --scene Look_Zoomed --save-dir '" + dir.path() +
                      "/save' --frames 6 --screenshot-at 0,5 --screenshot '" + dir.path() + "/at-%d.png'");
    ASSERT_EQ(run.code, 0) << run.err;
    const Picture first = load(dir.path() + "/at-0.png"), later = load(dir.path() + "/at-5.png");
    expectShowsSomething(first, "frame 0");
    ASSERT_EQ(later.pixels.size(), first.pixels.size());
    const auto channelGap = [](uint32_t a, uint32_t b) {
        int gap = 0;
        for (int shift : {0, 8, 16})
            gap =
                std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
        return gap;
    };
    // The camera shows 6.4 units up: 62.5 px a unit. The three boys stand at x = -3, -1, 1.
    const uint32_t background = 0x101018;
    for (const auto& [name, x] : {std::pair{"as he is", -3.0f}, {"facing left", -1.0f}, {"faded and tinted", 1.0f}}) {
        const int cx = static_cast<int>(400 + x * 62.5f), cy = static_cast<int>(200 + 1.5f * 62.5f);
        int worst = 0;
        size_t drawn = 0;
        for (int y = cy - 37; y < cy + 37; ++y)
            for (int px = cx - 31; px < cx + 31; ++px) {
                const size_t i = static_cast<size_t>(y * first.w + px);
                worst = std::max(worst, channelGap(first.pixels[i], later.pixels[i]));
                drawn += later.pixels[i] != background;
            }
        EXPECT_LE(worst, 2) << "the boy " << name << " changed once drawn from his kept copy";
        EXPECT_GT(drawn, 62u * 74u / 5) << "the boy " << name << " is hardly drawn";
    }
    int worst = 0;
    for (size_t i = 0; i < first.pixels.size(); ++i)
        worst = std::max(worst, channelGap(first.pixels[i], later.pixels[i]));
    EXPECT_LE(worst, 2) << "the street layer, half out of view, changed once drawn from its kept copy";
}

// A picture that cannot be read (cut short, or not a picture behind a PNG's header) is drawn as
// its sprite's rectangle, and the readable one beside it as itself.
TEST(Window, UnreadablePicturesAreDrawnAsTheirRectangles) {
    TempDir dir;
    const std::string door = slurp(sourceData() + "/art/props/door.png");
    ASSERT_GT(door.size(), 200u) << "the pictures are made by the build";
    dir.write("data/art/cut.png", door.substr(0, door.size() / 2));
    dir.write("data/art/junk.png", door.substr(0, 33) + std::string(600, 'x'));
    dir.write("data/art/door.png", door);
    auto sprite = [](const char* name, float x, const char* image, const char* colour) {
        return nlohmann::json{
            {"name", name},
            {"position", {x, 0}},
            {"components",
             {{{"type", "Sprite"}, {"fields", {{"image", image}, {"size", {2, 1.6}}, {"color", colour}}}}}}};
    };
    const nlohmann::json scene{
        {"objects",
         {sprite("Cut", -3, "art/cut.png", "#ff0000"), sprite("Junk", 0, "art/junk.png", "#00ff00"),
          sprite("Door", 3, "art/door.png", "#ffffff")}}};
    dir.write("scenes/Pictures.json", scene.dump());
    const std::string shot = dir.path() + "/shot.png";
    const std::string cmd =
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a '" + std::string(UMBRAL_BINARY) + "' --data '" +
        dir.path() + "/data' --scene-dir '" + dir.path() + "/scenes' --save-dir '" + dir.path() +
        "/save' --scene Pictures --frames 2 --screenshot '" + shot + "' > '" + dir.path() + "/out' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << slurp(dir.path() + "/out");
    const Picture p = load(shot);
    ASSERT_EQ(p.w, 800);
    auto at = [&](int x, int y) { return p.pixels[static_cast<size_t>(y * p.w + x)]; };
    EXPECT_EQ(at(160, 200), 0xff0000u) << "the cut picture's rectangle";
    EXPECT_EQ(at(400, 200), 0x00ff00u) << "the rectangle behind a damaged picture";
    std::set<uint32_t> doorColours;
    for (int y = 150; y < 250; ++y)
        for (int x = 570; x < 710; ++x) doorColours.insert(at(x, y));
    EXPECT_GT(doorColours.size(), 8u) << "the door is drawn as its picture, not as a white box";
}

// A still night over one wall: what the window shows (the display's own pixels, read back
// from the virtual screen) is the canvas, one to one at 800 x 400 and stretched smoothly in a
// larger window; and the light pass rounds and saturates as a byte-by-byte sum would.
TEST(Window, TheWindowShowsTheLitCanvasAtItsOwnSizeAndStretched) {
    TempDir dir;
    const nlohmann::json scene{
        {"objects",
         {{{"name", "Night"},
           {"components",
            {{{"type", "Darkness"}, {"fields", {{"ambient", {0.5, 0.5, 0.5}}}}},
             {{"type", "Vignette"}, {"fields", {{"strength", 0.4}}}}}}},
          {{"name", "Wall"},
           {"components", {{{"type", "Sprite"}, {"fields", {{"size", {10, 5}}, {"color", "#c86432"}}}}}}},
          {{"name", "Lamp"},
           {"position", {2, 0.5}},
           {"components", {{{"type", "Light"}, {"fields", {{"radius", 1.5}, {"intensity", 2.0}}}}}}}}}};
    dir.write("scenes/Night.json", scene.dump());
    // Frame 30's screenshot says that the window is up and drawing; the screen is read then.
    auto run = [&](const std::string& tag, const std::string& screen, const std::string& size) {
        const std::string base = dir.path() + "/" + tag;
        dir.write(tag + ".sh", "'" + std::string(UMBRAL_BINARY) + "' --data '" + sourceData() + "' --scene-dir '" +
                                   dir.path() + "/scenes' --save-dir '" + dir.path() + "/save' --scene Night " + size +
                                   " --screenshot '" + base + "_%d.png' --screenshot-at 30 > '" + base +
                                   ".out' 2>&1 &\n"
                                   "for i in $(seq 600); do [ -f '" +
                                   base + "_30.png' ] && break; sleep 0.1; done\nsleep 0.3\nimport -window root '" +
                                   base + "_screen.png'\nwait\n");
        const std::string cmd = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 " +
                                screen + "x24' sh '" + base + ".sh'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << slurp(base + ".out");
        return std::pair{load(base + "_30.png"), load(base + "_screen.png")};
    };
    // --bench-frames opens the window at the canvas's size; otherwise it starts at 1200 x 600.
    const auto [canvas, one] = run("one", "800x400", "--frames 300 --bench-frames 300");
    const auto [canvas2, stretched] = run("stretched", "1200x600", "--frames 300");
    expectShowsSomething(canvas, "the lit wall");
    ASSERT_EQ(one.w, 800);
    EXPECT_EQ(differing(canvas, one), 0.0) << "the window at 800 x 400 is not the canvas";

    // Away from the lamp and the vignette: the wall's colour times the ambient light, rounded
    // down. Under the lamp (twice full strength) the light saturates at 1: the wall as it is.
    auto at = [](const Picture& p, int x, int y) { return p.pixels[static_cast<size_t>(y * p.w + x)]; };
    EXPECT_EQ(at(canvas, 250, 200), 0x643219u);
    EXPECT_EQ(at(canvas, 560, 160), 0xc86432u);

    // Stretched by 1.5 into the larger window: each 20-pixel square of the canvas is, on the
    // average of its colours, the 30-pixel square it became.
    ASSERT_EQ(stretched.w, 1200);
    ASSERT_EQ(stretched.h, 600);
    EXPECT_EQ(differing(canvas, canvas2), 0.0);
    auto mean = [](const Picture& p, int x0, int y0, int side, int shift) {
        double sum = 0;
        for (int y = y0; y < y0 + side; ++y)
            for (int x = x0; x < x0 + side; ++x) sum += (p.pixels[static_cast<size_t>(y * p.w + x)] >> shift) & 0xff;
        return sum / (side * side);
    };
    double worst = 0;
    for (int by = 0; by < 20; ++by)
        for (int bx = 0; bx < 40; ++bx)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(mean(canvas, bx * 20, by * 20, 20, shift) -
                                                 mean(stretched, bx * 30, by * 30, 30, shift)));
    EXPECT_LT(worst, 6.0) << "the stretched window is not the canvas";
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
