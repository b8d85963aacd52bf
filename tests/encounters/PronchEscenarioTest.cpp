// The shipped boss fight scene, played end to end by its input script: a first try in which
// the boy dies, the way back through the loading screen, and a second try that burns the boss
// eight times through both phases to the closing sequence.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "Harness.h"
#include "TextLabel.h"
#include "state/VerificarScene.h"

namespace umbral::test {
namespace {

RunOptions pelea(const TempDir& dir) {
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = dir.path() + "/save";
    o.scene = "Demo_Pronch";
    o.frames = 1700;
    o.seed = 7;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/encounters/scripts/pronch_pelea.txt";
    return o;
}

std::vector<nlohmann::json> lines(const std::string& out) {
    std::vector<nlohmann::json> v;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) v.push_back(nlohmann::json::parse(l));
    return v;
}

TEST(PronchEscenario, PlaysTheSameTwiceFromDeathToTheClosingSequence) {
    // Both runs use the same save folder (its path shows in the dumps), emptied in between.
    TempDir dir;
    const RunResult first = runHeadless(pelea(dir));
    std::filesystem::remove_all(dir.path() + "/save");
    const RunResult second = runHeadless(pelea(dir));
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_TRUE(first.out == second.out) << "the two runs differ";
    EXPECT_EQ(first.err, "");

    const auto d = lines(first.out);
    ASSERT_EQ(d.size(), 11u);
    // The first try: the boy is dead, counted once and saved.
    EXPECT_EQ(d[0]["components"]["PronchJefe"]["contadorDañoPlayer"], 2);
    EXPECT_EQ(d[1]["components"]["PlayerMove"]["movBool"], false);
    EXPECT_EQ(d[1]["components"]["AnimationController"]["flags"]["muerto"], true);
    EXPECT_EQ(d[2]["state"]["numeroMuertesPronch"], 1);
    EXPECT_EQ(d[3]["scene"], "Scena_18");
    // The second try: the fourth hit brings the second phase, the eighth the closing.
    EXPECT_EQ(d[4]["components"]["PronchJefe"]["contadorDaño"], 4);
    EXPECT_EQ(d[4]["components"]["PronchJefe"]["poderSaltar_4"], false);
    EXPECT_EQ(d[5]["active"], true);
    EXPECT_EQ(d[6]["components"]["PronchJefe"]["contadorDaño"], 8);
    EXPECT_EQ(d[7]["active"], true);
    EXPECT_EQ(d[8]["components"]["TextLabel"]["text"], "Pronch is consumed by the flames.");
    EXPECT_EQ(d[9]["components"]["PlayerMove"]["movBool"], true);
    const auto& end = d[10];
    EXPECT_EQ(end["scene"], "Demo_Pronch");
    EXPECT_EQ(end["state"]["numeroMuertesPronch"], 1);
    // One for each start of the fight: the fixture, the story's arena the death reloads, the fixture again.
    EXPECT_EQ(end["state"]["numeroMuertesFight"], 3);
    EXPECT_TRUE(end["log"].empty()) << end["log"].dump();
}

struct Idioma {
    const char* name;
    bool espanol, ingles, portugues;
    const char* fase;
    const char* cierre;
};

class PronchIdiomas : public ::testing::TestWithParam<Idioma> {};

TEST_P(PronchIdiomas, SceneTextsFollowTheLanguage) {
    const Idioma& c = GetParam();
    TestGame g("");
    g.engine().loadSceneNow("Demo_Pronch");
    g.frames(1);
    auto* estado = g.engine().instance<VerificarScene>().get();
    ASSERT_NE(estado, nullptr);
    estado->Espanol = c.espanol;
    estado->Ingles = c.ingles;
    estado->Portugues = c.portugues;
    g.find("Canvas/SegundaFase").setActive(true);
    g.find("Canvas/Final").setActive(true);
    g.frames(2);
    EXPECT_EQ(g.get<TextLabel>("Canvas/SegundaFase")->text, c.fase);
    EXPECT_EQ(g.get<TextLabel>("Canvas/Final/Texto")->text, c.cierre);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PronchIdiomas,
    ::testing::Values(Idioma{"Spanish", true, false, false, "¡Segunda fase!", "Pronch se consume entre las llamas."},
                      Idioma{"English", false, true, false, "Second phase!", "Pronch is consumed by the flames."},
                      Idioma{"Portuguese", false, false, true, "Segunda fase!", "Pronch consome-se nas chamas."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace umbral::test
