// The closing screen's clamped paging and its branch, the end music's life across loads, the
// links that accept only web addresses, and the fade-in panel.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "FadeGroup.h"
#include "Harness.h"
#include "SoundSource.h"
#include "dialogue/ScrollMenuFinal.h"
#include "state/VerificarScene.h"

namespace umbral::test {
namespace {

// Checks the end of the game: the closing screen's pages and its choice of next scene, the music
// that outlives scene loads, and a few small panels and links. Closing loads Demo_Final and runs
// two frames so that it has started; tests then set the game state or call the screen's methods
// and step frames at 60 to the second. The smaller components get tiny scenes written inline. The
// two scenario tests go through closingRun(), which plays an input script in the headless runner
// and returns the dumps in the order they were printed.
struct Closing {
    TestGame g{""};
    Closing() {
        g.engine().loadSceneNow("Demo_Final");
        g.frames(2);
    }
    ScrollMenuFinal* screen() { return g.get<ScrollMenuFinal>("Cierre"); }
    VerificarScene* state() { return g.get<VerificarScene>("On"); }
};

// The two state values are set before the button is pressed; scene is the one that must be active
// 65 frames later.
struct BranchCase {
    const char* name;
    int collectibles;
    bool ghost;
    const char* scene;
};

class ClosingBranch : public ::testing::TestWithParam<BranchCase> {};

// The reward scene needs both conditions: all three collectibles and no ghost yet. With either one
// missing the ending goes to Scena_22.
TEST_P(ClosingBranch, GhostRewardOnlyWithAllCollectiblesAndNoGhostYet) {
    Closing c;
    c.state()->numeroColeccionables = GetParam().collectibles;
    c.state()->ghost_Obtenido = GetParam().ghost;
    c.g.call("Cierre", "BotonFinalizarFinal");
    EXPECT_TRUE(c.g.find("Canvas/FadeScreemFinal").activeSelf());
    // The screen fade shows at once but the scene must not change yet; 55 and then 65 frames
    // bracket a delay of about a second.
    c.g.frames(55);
    EXPECT_EQ(c.g.engine().activeSceneName(), "Demo_Final");
    c.g.frames(10);
    EXPECT_EQ(c.g.engine().activeSceneName(), GetParam().scene);
}

// The lambda turns each case's name into the test's name, so the names must be unique and use only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ClosingBranch,
                         ::testing::Values(BranchCase{"AllAndNoGhost", 3, false, "Scena_21y22"},
                                           BranchCase{"AllAndGhostEarned", 3, true, "Scena_22"},
                                           BranchCase{"TwoCollectibles", 2, false, "Scena_22"},
                                           BranchCase{"None", 0, false, "Scena_22"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The page number moves at once and stops at both ends, while the panels follow later, once the
// black fade has appeared.
TEST(ScrollMenuFinal, PagingIsClampedAndEachPanelComesAfterItsDelay) {
    Closing c;
    // Three presses at the first page must not build up a debt: with -3 stored, the five presses
    // to the right would end at 2 only by chance, so 0 is checked first.
    for (int i = 0; i < 3; ++i) c.g.call("Cierre", "BotonHizquierda");
    c.g.frames(1);
    EXPECT_EQ(c.screen()->numeroScroll, 0);
    for (int i = 0; i < 5; ++i) c.g.call("Cierre", "BotonDerecha");
    c.g.frames(1);
    EXPECT_EQ(c.screen()->numeroScroll, 2);
    EXPECT_TRUE(c.g.find("Canvas/Panel_1").activeSelf());  // the change waits 0.3 s
    c.g.frames(20);
    // Pages count from 0 and panels from 1, so page 2 is Panel_3. The right arrow goes there
    // because nothing follows.
    EXPECT_TRUE(c.g.find("Canvas/Panel_3").activeSelf());
    EXPECT_FALSE(c.g.find("Canvas/Panel_1").activeSelf());
    EXPECT_FALSE(c.g.find("Canvas/BotonR").activeSelf());
    EXPECT_TRUE(c.g.find("Canvas/FadeNegro").activeSelf());
    // 66 frames after the presses the fade has gone as well.
    c.g.frames(45);
    EXPECT_FALSE(c.g.find("Canvas/FadeNegro").activeSelf());
}

TEST(ScrollMenuFinal, TouchBlockerGoesAfterFifteenSeconds) {
    Closing c;
    // Closing has already run two frames, so this reaches 892, just short of the 900 that make 15
    // s; twelve more make 904.
    c.g.frames(60 * 15 - 10);
    EXPECT_TRUE(c.g.find("Canvas/NullScreem").activeSelf());
    c.g.frames(12);
    EXPECT_FALSE(c.g.find("Canvas/NullScreem").activeSelf());
}

// The music is carried from scene to scene, and only Scena_22 starts its fade and its removal.
TEST(MusicaFinalCreditos, SurvivesLoadsUntilTwelveSecondsIntoTheFinalScene) {
    Closing c;
    c.g.engine().loadSceneNow("Scena_21y22");
    // Ten seconds in the scene before must leave the volume untouched.
    c.g.frames(600);
    ASSERT_TRUE(c.g.find("MusicaFinal").alive());
    EXPECT_EQ(c.g.get<SoundSource>("MusicaFinal")->volume, 1.0f);
    c.g.engine().loadSceneNow("Scena_22");
    c.g.frames(60);
    // One second takes off 0.2, so from full volume it is silent after about five.
    EXPECT_NEAR(c.g.get<SoundSource>("MusicaFinal")->volume, 0.8f, 0.01f);
    // 720 frames, or 12 s, in the final scene: silent for a while, but the object is still there.
    // It must be gone 62 frames later.
    c.g.frames(60 * 11);
    EXPECT_TRUE(c.g.find("MusicaFinal").alive());
    EXPECT_EQ(c.g.get<SoundSource>("MusicaFinal")->volume, 0.0f);
    c.g.frames(62);
    EXPECT_FALSE(c.g.find("MusicaFinal").alive());
}

struct LinkCase {
    const char* address;
    bool opened;
};

class Links : public ::testing::TestWithParam<LinkCase> {};

// The engine keeps a list of opened addresses, so the test can count them. A refused address opens
// nothing and leaves one line in the log.
TEST_P(Links, OnlyWebAddressesOpen) {
    TestGame g(R"({"objects": [{"name": "Links", "components": [{"type": "LogicaEnlaces"}]}]})");
    g.call("Links", "EnlaceBotones", GetParam().address);
    EXPECT_EQ(g.engine().openedUrls().size(), GetParam().opened ? 1u : 0u);
    if (!GetParam().opened) {
        EXPECT_EQ(g.log().size(), 1u);
    }
}

// The last case shows that the right scheme is not enough: something must follow it.
INSTANTIATE_TEST_SUITE_P(Cases, Links,
                         ::testing::Values(LinkCase{"https://example.com/umbral", true},
                                           LinkCase{"http://example.com", true}, LinkCase{"javascript:alert(1)", false},
                                           LinkCase{"file:///etc/passwd", false}, LinkCase{"intent://store", false},
                                           LinkCase{"", false}, LinkCase{"https://", false}));

// Auto waits one second, plays its sound and fades in; Manual has ActiveEnStart off and must not
// move until Fade is called.
TEST(FadePanelScript, FadesInByItselfOrWaitsForItsCall) {
    TestGame g(R"({"objects": [
      {"name": "Auto", "components": [{"type": "FadeGroup", "fields": {"alpha": 0}}, {"type": "SoundSource"},
        {"type": "FadePanelScript", "fields": {"tiempoAparición": 1.0, "cavGroup": "Auto", "AudioOn": true, "AudioPlay": "Auto"}}]},
      {"name": "Manual", "components": [{"type": "FadeGroup", "fields": {"alpha": 0.2}},
        {"type": "FadePanelScript", "fields": {"ActiveEnStart": false, "cavGroup": "Manual"}}]}
    ]})");
    g.frames(61);
    EXPECT_EQ(g.get<SoundSource>("Auto")->plays, 1);
    g.frames(75);  // 1.25 s into the fade: half way at 0.4 a second
    EXPECT_NEAR(g.get<FadeGroup>("Auto")->alpha, 0.5f, 0.02f);
    // 165 frames at 0.4 a second would give 1.1, so this checks that alpha stops at exactly 1.
    g.frames(90);
    EXPECT_EQ(g.get<FadeGroup>("Auto")->alpha, 1.0f);
    EXPECT_EQ(g.get<FadeGroup>("Manual")->alpha, 0.2f);
    g.call("Manual", "Fade");
    g.frames(60);
    // The fade adds to the alpha it finds: 0.2 plus 0.4 after one second.
    EXPECT_NEAR(g.get<FadeGroup>("Manual")->alpha, 0.6f, 0.02f);
}

// No frames are stepped between the calls and the checks, so these methods must act at once.
TEST(SmallPanels, DonationQuestionAndMenuEffect) {
    TestGame g(R"({"objects": [
      {"name": "Ui", "components": [{"type": "SoundSource"},
        {"type": "DonationUIScript", "fields": {"panelQuieresDonar": "Ask", "audioButton": "Ui"}},
        {"type": "EfectosMenu", "fields": {"EfectoJugar": "Spark"}}]},
      {"name": "Ask", "active": false}, {"name": "Spark", "active": false}
    ]})");
    g.call("Ui", "ActivePanelQuieresDonar");
    EXPECT_TRUE(g.find("Ask").activeSelf());
    g.call("Ui", "DesactivePanelQuieresDonar");
    EXPECT_FALSE(g.find("Ask").activeSelf());
    // One play for opening the question and one for closing it.
    EXPECT_EQ(g.get<SoundSource>("Ui")->plays, 2);
    g.call("Ui", "JuagrBoton");
    EXPECT_TRUE(g.find("Spark").activeSelf());
}

// Checks the exit code with EXPECT because ASSERT needs a function that returns void. A failed run
// therefore still returns, perhaps with too few dumps, and callers must assert the size before
// indexing. The save folder is new for each run, so no earlier progress affects the branch.
std::vector<nlohmann::json> closingRun(const char* script, uint64_t frames) {
    TempDir save;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.scene = "Demo_Final";
    o.frames = frames;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/dialogue/scripts/" + script;
    const RunResult r = runHeadless(o);
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<nlohmann::json> d;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) d.push_back(nlohmann::json::parse(line));
    return d;
}

// The indexes follow the dumps in the script; adding one there shifts every check after it.
TEST(Final, ScenarioPagesBothEndsThenEndsThePlayThrough) {
    const auto d = closingRun("FinalFin.txt", 1920);
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(d[0]["active"], false);
    EXPECT_EQ(d[1]["components"]["ScrollMenuFinal"]["numeroScroll"], 0);
    EXPECT_EQ(d[2]["active"], true);
    EXPECT_EQ(d[3]["active"], true);
    EXPECT_EQ(d[4]["components"]["ScrollMenuFinal"]["numeroScroll"], 2);
    EXPECT_EQ(d[5]["active"], true);
    EXPECT_EQ(d[6]["active"], false);
    EXPECT_EQ(d[7]["scene"], "Scena_22");
    EXPECT_LT(d[8]["components"]["SoundSource"]["volume"].get<double>(), 1.0);
    EXPECT_EQ(d[9]["missing"], true);
}

// The flag is already set in the reward scene, so a later ending would take the Scena_22 branch,
// as in the AllAndGhostEarned case.
TEST(Final, ScenarioAllCollectiblesEarnTheGhost) {
    const auto d = closingRun("FinalFantasma.txt", 1110);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["scene"], "Scena_21y22");
    EXPECT_EQ(d[0]["state"]["ghost_Obtenido"], true);
    EXPECT_EQ(d[1]["components"]["SoundSource"]["volume"], 1.0);
}

}  // namespace
}  // namespace umbral::test
