// The extras gallery: its ring of fourteen characters at both ends, presses that each count,
// the red light of the seventh, the story panel, and the way out with the music fading.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "Harness.h"
#include "SoundSource.h"
#include "dialogue/FunsionalidadExtras.h"
#include "state/VerificarScene.h"

namespace umbral::test {
namespace {

// Drives the gallery in Demo_Extras, mostly by calling the button methods directly and once
// through an input script in the headless runner. Gallery loads the scene and runs two frames so
// that it has started, and each test builds its own. A press only schedules its step: the dark
// flash appears at once, while the counter and the character shown change about 0.35 s later, so
// the tests must step frames before looking. The last test reads the runner's output by line
// position, which ties it to the order of dumps in its script.
struct Gallery {
    TestGame g{""};
    Gallery() {
        g.engine().loadSceneNow("Demo_Extras");
        g.frames(2);
    }
    FunsionalidadExtras* extras() { return g.get<FunsionalidadExtras>("Galeria"); }
    bool shown(const std::string& name) { return g.find("Canvas/Galeria/" + name).activeSelf(); }
};

// start is written straight into contador, past the buttons, which is how values far outside 1 to
// 14 get in.
struct WrapCase {
    int start;
    const char* method;  // "" for no press: the value set is wrapped as it stands
    int expected;
};

// Empty, but TEST_P needs a fixture class that carries the parameter.
class GalleryRing : public ::testing::TestWithParam<WrapCase> {};

// A value past either end goes to the opposite end, however far out it is, not round by remainder:
// 40 becomes 1, not 12, and -3 becomes 14, not 11.
TEST_P(GalleryRing, WrapsAtBothEndsAndShowsOnlyThatCharacter) {
    Gallery gal;
    gal.extras()->contador = GetParam().start;
    if (*GetParam().method) gal.g.call("Galeria", GetParam().method);
    gal.g.frames(25);  // past the change at 0.35 s
    const int n = GetParam().expected;
    EXPECT_EQ(gal.extras()->contador, n);
    int characters = 0, texts = 0;
    for (int k = 1; k <= 14; ++k) {
        texts += gal.shown("Text_" + std::to_string(k));
        EXPECT_EQ(gal.shown("Text_" + std::to_string(k)), k == n) << k;
    }
    // These names follow no pattern a loop could build, so they are listed and only the number
    // shown is counted; the texts above are checked one by one.
    for (const char* name : {"Will_1", "Papa_2", "Mama_3", "Pronch_4", "Ghosty_5", "Nancy_6", "PronchFEO_7", "Doctor_8",
                             "Ed_9", "Chuk_10", "Ithan_11", "Scott_12", "Stuard_13", "Maestra_14"})
        characters += gal.shown(name);
    EXPECT_EQ(characters, 1);
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(gal.shown("luzRoja"), n == 7);
    EXPECT_EQ(gal.shown("luzBlanca"), n != 7);
}

// Covers a press across each end, values outside the ring, the seventh reached from both sides,
// and 14 as a valid position that must not wrap.
INSTANTIATE_TEST_SUITE_P(Cases, GalleryRing,
                         ::testing::Values(WrapCase{1, "ButtonHizquierda", 14}, WrapCase{14, "ButtonDerecha", 1},
                                           WrapCase{0, "", 14}, WrapCase{-3, "", 14}, WrapCase{15, "", 1},
                                           WrapCase{40, "", 1}, WrapCase{6, "ButtonDerecha", 7},
                                           WrapCase{8, "ButtonHizquierda", 7}, WrapCase{13, "ButtonDerecha", 14}));

// The second press arrives while the first is still waiting, and neither replaces the other: 1
// becomes 3, not 2.
TEST(Extras, EachPressCountsAndTheChangeComesMidFlash) {
    Gallery gal;
    gal.g.call("Galeria", "ButtonDerecha");
    gal.g.call("Galeria", "ButtonDerecha");
    EXPECT_TRUE(gal.g.find("Canvas/NegroTransition").activeSelf());
    gal.g.frames(18);  // 0.3 s: not yet
    EXPECT_EQ(gal.extras()->contador, 1);
    // 24 frames, or 0.4 s, are past the change, yet the flash still covers the screen; it is gone
    // by frame 44.
    gal.g.frames(6);
    EXPECT_EQ(gal.extras()->contador, 3);
    EXPECT_TRUE(gal.g.find("Canvas/NegroTransition").activeSelf());
    gal.g.frames(20);  // 0.73 s
    EXPECT_FALSE(gal.g.find("Canvas/NegroTransition").activeSelf());
}

TEST(Extras, ExitFadesTheMusicFromItsVolumeToSilenceAndGoesToTheMenu) {
    Gallery gal;
    gal.g.get<VerificarScene>("On")->InicioJuego = true;  // or the menu sends us on to the languages
    auto* music = gal.g.get<SoundSource>("Sonidos/Musica");
    // A low starting volume shows that the fade begins from the current value: two frames take
    // 0.04 off.
    music->volume = 0.05f;
    gal.g.call("Galeria", "Exit");
    gal.g.frames(2);
    EXPECT_NEAR(music->volume, 0.01f, 1e-4f);
    gal.g.frames(10);
    // An exact comparison, because the volume must stop at zero and not go below it.
    EXPECT_EQ(music->volume, 0.0f);
    EXPECT_TRUE(gal.g.find("Canvas/NegroExit").activeSelf());
    // 57 frames in all since Exit, by which time the menu must be loaded.
    gal.g.frames(45);
    EXPECT_EQ(gal.g.engine().activeSceneName(), "Scena_Menu");
}

TEST(Extras, ScenarioPagesToBothEndsOpensTheStoryAndLeaves) {
    TempDir save;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.scene = "Demo_Extras";
    o.frames = 370;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/dialogue/scripts/Extras.txt";
    const RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<nlohmann::json> d;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) d.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(d.size(), 11u);
    // Lined up with the dump positions. Position 2 is not a counter, so -1 fills its place and the
    // loop skips it.
    const int contador[] = {1, 14, -1, 1, 3, 7};
    for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(d[i]["components"]["FunsionalidadExtras"]["contador"], contador[i]) << i;
    EXPECT_EQ(d[2]["active"], true);  // the last character shown
    EXPECT_EQ(d[6]["active"], true);  // the red light on the seventh
    EXPECT_EQ(d[7]["active"], false);
    EXPECT_EQ(d[8]["active"], true);
    EXPECT_LT(d[9]["components"]["SoundSource"]["volume"].get<double>(), 1.0);
    EXPECT_EQ(d[10]["scene"], "Scena_Menu");
}

}  // namespace
}  // namespace umbral::test
