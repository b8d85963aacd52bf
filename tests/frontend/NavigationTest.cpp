// Menus for every hand: keyboard and controller input, played as real SDL events through the
// window's event loop on a virtual display, reach every button of the menu, the options, the
// pause menu and the bag; in play the arrows walk instead.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "Harness.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

struct Played {
    int code = -1;
    std::string err;
    std::vector<nlohmann::json> lines;  // the focus, buttons and dump reports, in order
};

std::string slurpFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A save folder in which the language has been chosen, so the game starts at the menu.
std::string chosenLanguage(const TempDir& dir) {
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = dir.path() + "/save";
    o.frames = 60;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/frontend/scripts/first_start.txt";
    o.frames = 50;
    const RunResult r = runHeadless(o);
    EXPECT_EQ(r.code, 0) << r.err;
    return o.saveDir;
}

Played playEvents(const TempDir& dir, const std::string& save, const std::string& args, const std::string& events) {
    const std::string file = dir.write("events.txt", events);
    const std::string out = dir.path() + "/nav.out", err = dir.path() + "/nav.err";
    const std::string cmd =
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' '" +
        std::string(UMBRAL_BINARY) + "' --data '" + sourceData() + "' --save-dir '" + save + "' --events '" + file +
        "' " + args + " > '" + out + "' 2> '" + err + "'";
    Played p;
    const int status = std::system(cmd.c_str());
    p.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    p.err = slurpFile(err);
    std::istringstream in(slurpFile(out));
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] == '{') p.lines.push_back(nlohmann::json::parse(l));
    return p;
}

// "N key tab" and "N+1 focus" lines, `count` times from `frame` on.
std::string steps(uint64_t frame, int count, const std::string& verb) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        s += std::to_string(frame + 2 * i) + " " + verb + "\n";
        s += std::to_string(frame + 2 * i + 1) + " focus\n";
    }
    return s;
}

// The reports between two frames (inclusive).
std::vector<nlohmann::json> between(const Played& p, uint64_t from, uint64_t to) {
    std::vector<nlohmann::json> v;
    for (const auto& l : p.lines)
        if (l.contains("frame") && l["frame"] >= from && l["frame"] <= to) v.push_back(l);
    return v;
}

std::set<std::string> focused(const std::vector<nlohmann::json>& reports) {
    std::set<std::string> s;
    for (const auto& r : reports)
        if (r.contains("focus")) s.insert(r["focus"].get<std::string>());
    return s;
}

std::set<std::string> buttonsIn(const std::vector<nlohmann::json>& reports) {
    for (const auto& r : reports)
        if (r.contains("buttons")) return r["buttons"].get<std::set<std::string>>();
    return {};
}

void expectReachesAll(const Played& p, uint64_t from, uint64_t to, const std::set<std::string>& mustInclude,
                      const std::string& screen) {
    const auto reports = between(p, from, to);
    const std::set<std::string> all = buttonsIn(reports), seen = focused(reports);
    for (const std::string& b : mustInclude) EXPECT_TRUE(all.count(b)) << screen << ": " << b << " takes no focus";
    EXPECT_FALSE(all.empty()) << screen << ": no buttons";
    for (const std::string& b : all) EXPECT_TRUE(seen.count(b)) << screen << ": the focus never reached " << b;
    for (const std::string& b : seen) EXPECT_TRUE(all.count(b)) << screen << ": the focus went off screen to " << b;
}

std::string focusAt(const Played& p, uint64_t frame) {
    for (const auto& l : p.lines)
        if (l.contains("focus") && l["frame"] == frame) return l["focus"];
    return "(no report)";
}

TEST(Navigation, TheKeyboardReachesEveryButtonOfTheMenuAndItsOptionsAndEscapeGoesBack) {
    TempDir dir;
    const std::string save = chosenLanguage(dir);
    // The menu: Tab round it, then the arrows; Enter on Options; round the options; Escape.
    std::string ev = "20 buttons\n" + steps(21, 5, "key tab") + steps(31, 3, "key down") + steps(37, 3, "key up");
    ev += "50 key shift+tab\n51 focus\n";  // from New game back to the last button
    // From the last button (About) two tabs wrap round to Options; Enter opens the panel.
    ev += "58 key tab\n60 key tab\n61 focus\n62 key return\n70 buttons\n" + steps(71, 12, "key tab") +
          steps(100, 8, "key down");
    ev += "120 key escape\n125 focus\n126 buttons\n";
    const Played p = playEvents(dir, save, "--frames 130", ev);
    ASSERT_EQ(p.code, 0) << p.err;
    expectReachesAll(p, 20, 51, {"MenuCanvas/Botones/NuevaPartida", "MenuCanvas/Botones/Opciones"}, "menu");
    expectReachesAll(p, 70, 117, {"MenuCanvas/PanelOpciones/Idiomas", "MenuCanvas/PanelOpciones/Atras"}, "options");
    // Escape closes the options and the focus is back on the button that opened them.
    EXPECT_EQ(focusAt(p, 125), "MenuCanvas/Botones/Opciones");
    EXPECT_TRUE(buttonsIn(between(p, 126, 126)).count("MenuCanvas/Botones/NuevaPartida"));
}

TEST(Navigation, AControllerPlugsInPausesWalksThroughThePauseMenuAndTheBagAndUnplugs) {
    TempDir dir;
    const std::string save = chosenLanguage(dir);
    // Scena_1 opens under a fade; the first input comes once it has cleared.
    std::string ev = "140 dump Boy\n";
    ev += "141 keydown right\n150 focus\n171 keyup right\n172 dump Boy\n";  // in play the arrows walk
    ev += "180 pad plug\n185 pad start\n190 buttons\n" + steps(191, 4, "pad dpdown") + steps(199, 2, "pad dpup");
    ev += "206 focus\n207 pad a\n212 buttons\n" + steps(213, 10, "pad dpdown");
    ev += steps(233, 1, "pad dpright") + steps(235, 1, "pad dpdown");  // the volumes' + buttons
    ev += "240 pad b\n242 focus\n243 pad b\n246 focus\n";              // out of the options, out of the pause
    ev += "250 pad x\n340 buttons\n" + steps(341, 3, "pad dpright") + steps(347, 3, "pad dpleft") +
          "355 pad y\n440 focus\n";
    // Unplugged while the stick is held: the boy stops.
    ev += "444 dump Boy\n445 pad leftx 0.9\n475 pad unplug\n476 dump Boy\n490 dump Boy\n";
    const Played p = playEvents(dir, save, "--scene Scena_1 --frames 495", ev);
    ASSERT_EQ(p.code, 0) << p.err;
    std::vector<float> x;
    for (const auto& l : p.lines)
        if (l.contains("path") && l["path"] == "Boy") x.push_back(l["position"][0]);
    ASSERT_EQ(x.size(), 5u);
    EXPECT_GT(x[1], x[0] + 0.2f) << "the right arrow did not walk the boy";
    EXPECT_EQ(focusAt(p, 150), "") << "a focus showed while walking";
    EXPECT_GT(x[3], x[2] + 0.2f) << "the stick did not walk the boy";
    EXPECT_NEAR(x[4], x[3], 0.05f) << "the boy walks on after his controller was unplugged";

    expectReachesAll(p, 190, 204,
                     {"PauseMenu/Canvas/PanelPausa/SubPausa/Volver", "PauseMenu/Canvas/PanelPausa/SubPausa/Opciones",
                      "PauseMenu/Canvas/PanelPausa/SubPausa/Menu"},
                     "pause menu");
    EXPECT_EQ(focusAt(p, 206), "PauseMenu/Canvas/PanelPausa/SubPausa/Opciones");
    expectReachesAll(p, 212, 238,
                     {"PauseMenu/Canvas/PanelPausa/Opciones/Idiomas", "PauseMenu/Canvas/PanelPausa/Opciones/Atras"},
                     "pause options");
    EXPECT_EQ(focusAt(p, 242), "PauseMenu/Canvas/PanelPausa/SubPausa/Opciones");
    EXPECT_EQ(focusAt(p, 246), "") << "B did not close the pause menu";
    expectReachesAll(p, 340, 354, {"Canvas/PanelInventory/CerrarBolso"}, "bag");
    EXPECT_EQ(focusAt(p, 440), "") << "Y did not close the bag";
}

// The boy's x at each of his dumps.
std::vector<float> boyX(const Played& p) {
    std::vector<float> x;
    for (const auto& l : p.lines)
        if (l.contains("path") && l["path"] == "Boy" && l.contains("position")) x.push_back(l["position"][0]);
    return x;
}

// The scene a run ended in, from its last report (--dump-state).
std::string lastScene(const Played& p) {
    for (auto it = p.lines.rbegin(); it != p.lines.rend(); ++it)
        if (it->contains("scene")) return (*it)["scene"];
    return "(no dump)";
}

// Escape and Start pressed all through the black fades (New game, Continue, and the fade a
// scene opens under) must never pause the game behind the cover: the fade and its scene load
// go on, and the game answers afterwards.
TEST(Navigation, BackPressedDuringAFadeNeverFreezesTheGame) {
    TempDir dir;
    const std::string save = chosenLanguage(dir);
    std::string presses = "5 pad plug\n21 key return\n";
    for (int f = 30; f < 300; f += 30) presses += std::to_string(f) + (f % 60 ? " key escape\n" : " pad start\n");
    const Played fresh = playEvents(dir, save, "--frames 330 --dump-state", presses);
    ASSERT_EQ(fresh.code, 0) << fresh.err;
    EXPECT_EQ(lastScene(fresh), "Scena_0.0.1") << "New game froze under its fade";

    // Continue to Scena_1, pressing back through the menu's fade and the scene's opening one.
    DataSave record;
    record.InicioJuego = true;
    record.Ingles = true;
    record.scena_1 = true;
    dir.write("saved/Saved.dat", encodeDataSave(record));
    std::string ev = "15 key tab\n16 focus\n17 key return\n";
    for (int f = 20; f < 420; f += 20) ev += std::to_string(f) + (f % 40 ? " key escape\n" : " pad start\n");
    ev += "430 dump Boy\n431 keydown right\n470 keyup right\n471 dump Boy\n";
    const Played resumed = playEvents(dir, dir.path() + "/saved", "--frames 475 --dump-state", "5 pad plug\n" + ev);
    ASSERT_EQ(resumed.code, 0) << resumed.err;
    EXPECT_EQ(focusAt(resumed, 16), "MenuCanvas/Botones/ContinuarPartida");
    EXPECT_EQ(lastScene(resumed), "Scena_1") << "Continue froze under its fade";
    const std::vector<float> x = boyX(resumed);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_GT(x[1], x[0] + 0.2f) << "the game does not answer after the fades";
}

// Scena_0.0.1 with the keyboard: the left arrow held down before the walk buttons show (they
// come after the opening) walks the boy as soon as they do; the take-or-leave panel opens with
// the focus on "Take", so Enter takes the key; Tab goes round the open bag and never out of it.
TEST(Navigation, AHeldArrowTheTakePanelAndTheOpenBagKeepTheKeyboardUseful) {
    TempDir dir;
    const std::string save = chosenLanguage(dir);
    std::string ev = "5 pad plug\n200 dump Boy\n200 keydown left\n340 keyup left\n350 dump Boy\n";
    ev += "390 key return\n440 key return\n490 key return\n505 focus\n506 key return\n520 dump Canvas/PanelOpciones\n";
    ev += "560 pad x\n640 buttons\n" + steps(641, 5, "key tab") + "660 key escape\n";
    const Played p = playEvents(dir, save, "--scene Scena_0.0.1 --frames 665", ev);
    ASSERT_EQ(p.code, 0) << p.err;
    const std::vector<float> x = boyX(p);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_LT(x[1], x[0] - 0.6f) << "the arrow held before the walk buttons showed was ignored";
    EXPECT_EQ(focusAt(p, 505), "Canvas/PanelOpciones/Tomar");
    bool panelShut = false;
    for (const auto& l : p.lines)
        if (l.contains("path") && l["path"] == "Canvas/PanelOpciones") panelShut = !l["active"].get<bool>();
    EXPECT_TRUE(panelShut) << "Enter did not answer the take-or-leave panel";
    expectReachesAll(p, 640, 650, {"Canvas/PanelInventory/CerrarBolso", "Canvas/PanelInventory/Slot0/BotonLlave"},
                     "bag");
    for (const std::string& b : focused(between(p, 641, 650)))
        EXPECT_EQ(b.rfind("Canvas/PanelInventory/", 0), 0u) << "Tab left the open bag for " << b;
}

// The right arrow held through the pause menu: the boy stands while paused and walks on after
// it while the arrow is still down; let go during the pause, he stays where he was.
TEST(Navigation, AHeldArrowAcrossThePause) {
    TempDir dir;
    const std::string save = chosenLanguage(dir);
    std::string ev = "141 keydown right\n171 key escape\n172 dump Boy\n200 dump Boy\n201 key escape\n";
    ev += "240 dump Boy\n241 keyup right\n242 dump Boy\n";
    ev += "280 keydown right\n300 key escape\n320 keyup right\n330 key escape\n331 dump Boy\n360 dump Boy\n";
    const Played p = playEvents(dir, save, "--scene Scena_1 --frames 365", ev);
    ASSERT_EQ(p.code, 0) << p.err;
    const std::vector<float> x = boyX(p);
    ASSERT_EQ(x.size(), 6u);
    EXPECT_FLOAT_EQ(x[1], x[0]) << "the boy walked in the pause";
    EXPECT_GT(x[2], x[1] + 0.2f) << "the arrow still held after the pause did not walk";
    EXPECT_FLOAT_EQ(x[5], x[4]) << "the arrow let go in the pause still walks";
}

// Scena_4 ridden with the arrow keys where its segment holds the buttons (its fourth turn with a
// controller's d-pad), paused twice: with the up arrow held and let go in the pause (after it the
// bike rides straight until the arrow goes down again), and, from the controller's Start, with
// the d-pad held down on through the pause (it steers on after it). While paused the bike stands
// and its steering button is let go; the ride then reaches the school.
TEST(Navigation, TheRideAcrossThePauseWithSteeringHeld) {
    TempDir dir;
    const std::string save = chosenLanguage(dir);
    // The first pause is frames 230-269, in the segment's up arrow from 216 to 306, pressed again
    // at 282 and so held 12 frames of the ride longer; the second is 470-489, in the d-pad's down.
    std::multimap<uint64_t, std::string> ev = {
        {5, "pad plug"},     {230, "key escape"}, {231, "dump Boy"},  {249, "dump Boy"},   {250, "keyup up"},
        {270, "key escape"}, {271, "dump Boy"},   {281, "dump Boy"},  {282, "keydown up"}, {470, "pad start"},
        {471, "dump Boy"},   {489, "dump Boy"},   {490, "pad start"}, {491, "dump Boy"},   {510, "dump Boy"}};
    const auto shifted = [](uint64_t f) { return f + (f >= 230 ? 52 : 0) + (f >= 418 ? 20 : 0); };
    std::ifstream segment(std::string(UMBRAL_SOURCE_DIR) + "/tests/playthrough/scenes/scena_4.txt");
    for (std::string line; std::getline(segment, line);) {
        std::istringstream in(line);
        uint64_t f = 0;
        std::string verb, path;
        if (!(in >> f >> verb >> path) || (verb != "press" && verb != "release")) continue;
        const std::string arrow = path == "Canvas/Arriba" ? "up" : "down";
        const bool pad = f == 408 || f == 453;
        ev.emplace(f == 306 ? 357 : shifted(f), pad ? (verb == "press" ? "paddown dpdown" : "padup dpdown")
                                                    : (verb == "press" ? "keydown " : "keyup ") + arrow);
    }
    ASSERT_EQ(ev.size(), 15u + 22u) << "the ride's segment changed: move the pauses with it";
    std::string text;
    for (const auto& [f, e] : ev) text += std::to_string(f) + " " + e + "\n";
    const Played p = playEvents(dir, save, "--scene Scena_4 --frames 2700 --unpaced --dump-state", text);
    ASSERT_EQ(p.code, 0) << p.err;
    std::vector<nlohmann::json> bike;
    for (const auto& l : p.lines)
        if (l.contains("path") && l["path"] == "Boy") bike.push_back(l);
    ASSERT_EQ(bike.size(), 8u);
    const auto y = [&](size_t i) { return bike[i]["position"][1].get<float>(); };
    const auto held = [&](size_t i, const char* flag) {
        return bike[i]["components"]["BicicletaMov"][flag].get<bool>();
    };
    EXPECT_FLOAT_EQ(y(1), y(0)) << "the bike steered in the pause";
    EXPECT_FALSE(held(0, "arriba")) << "the up button stayed held in the pause";
    EXPECT_FLOAT_EQ(y(3), y(2)) << "the up button let go in the pause still steers";
    EXPECT_FLOAT_EQ(y(5), y(4)) << "the bike steered in the pause";
    EXPECT_FALSE(held(4, "abajo")) << "the down button stayed held in the pause";
    EXPECT_LT(y(7), y(6) - 0.2f) << "the d-pad still held after the pause did not steer";
    EXPECT_EQ(lastScene(p), "Scena_4y5") << "the ride did not reach the school";
}

TEST(Navigation, ABrokenEventFileIsRefusedWithItsLine) {
    TempDir dir;
    const Played p = playEvents(dir, dir.path() + "/save", "--frames 5", "1 key tab\n2 pad wiggle\n");
    EXPECT_EQ(p.code, 2);
    EXPECT_NE(p.err.find("events.txt:2: unknown controller button 'wiggle'"), std::string::npos) << p.err;
}

}  // namespace
}  // namespace umbral::test
