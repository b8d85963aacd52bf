// Act three's mechanics played in their story scenes from a saved chapter, through Continue on
// the menu, as a player who comes back to them would: the worm's catch starting the tunnel over,
// the pump room's valves, the screwdriver tried away from the wall and at it, a ship lost where it stands and played
// again, the drowned classroom's photos, the bridge that repeats and the point kept only on its far bank, and the other
// side: tomorrow's newspaper, Papa's talk after the hug, and the road from Scena_19 through the night of the flood.
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <type_traits>

#include "Harness.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

// Continue from a save whose only chapter marker is `marker` (Spanish chosen), then play
// tests/playthrough/act3/<script> from the chapter's first frame; every dump line, in order.
std::vector<nlohmann::json> continueAndPlay(const char* marker, const std::string& script, uint64_t frames) {
    TempDir dir;
    DataSave record;
    record.InicioJuego = true;
    record.Espanol = true;
    record.Ingles = false;
    DataSave::forEachMember(record, [&](std::string_view name, auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>)
            if (name == marker) member = true;
    });
    dir.write("save/Saved.dat", encodeDataSave(record));
    const std::string base = std::string(UMBRAL_SOURCE_DIR) + "/tests/playthrough";
    const std::string road =
        dir.write("road.txt", "include " + base + "/scenes/continue.txt\ninclude " + base + "/act3/" + script + "\n");
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = dir.path() + "/save";
    o.frames = frames;
    o.seed = 2026;
    o.inputFile = road;
    o.strictInput = true;  // a tap on what the scene does not show is a stale segment
    const RunResult r = runHeadless(o);
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

// Added to every frame budget below, so it has to follow any change in that script's length: the
// worm's run lasts 264 + 1400 = 1664 frames.
constexpr uint64_t kContinue = 264;  // frames of scenes/continue.txt

TEST(ActThree, TheWormCatchesABoyWhoWaitsAndTheTunnelStartsOver) {
    const auto d = continueAndPlay("scena_7", "scena_7_atrapado.txt", kContinue + 1400);
    ASSERT_EQ(d.size(), 6u);
    EXPECT_TRUE(d[0]["components"]["AnimationController"]["flags"]["shake2"])
        << "the camera shakes while the worm is close";
    EXPECT_EQ(d[1]["scene"], "Scena_7");
    EXPECT_EQ(d[1]["state"]["numeroMuertesGusano"], 1) << "the catch counts one death";
    EXPECT_FALSE(d[2]["activeInHierarchy"]) << "the reloaded tunnel has no worm until the thought closes";
    EXPECT_GT(d[3]["position"][0].get<double>(), d[4]["position"][0].get<double>() + 3.0)
        << "running at once keeps the boy ahead of the worm";
    EXPECT_EQ(d[5]["state"]["numeroMuertesGusano"], 1);
}

TEST(ActThree, ThePumpRoomValvesOpenOnlyToTheGaugesCode) {
    const auto d = continueAndPlay("scena_7y8", "valvulas.txt", kContinue + 3825);
    ASSERT_EQ(d.size(), 8u);
    EXPECT_FALSE(d[0]["activeInHierarchy"]) << "no sluice before Ines has been answered";
    EXPECT_TRUE(d[1]["activeInHierarchy"]) << "every answer ends on the flooded way on";
    EXPECT_TRUE(d[2]["activeInHierarchy"]) << "the padlock's code hisses on the valves";
    EXPECT_FALSE(d[3]["activeInHierarchy"]);
    EXPECT_TRUE(d[4]["activeInHierarchy"]) << "the valves' button offers them again";
    EXPECT_EQ(d[5]["components"]["CerraduraScript"]["numeros"], 0) << "reopened at zero";
    EXPECT_TRUE(d[6]["activeInHierarchy"]) << "the pumps' order opens the sluice";
    EXPECT_EQ(d[7]["scene"], "Scena_8");
}

TEST(ActThree, TheScrewdriverOnlyWorksAtTheWallAndDoesNotOpenIt) {
    const auto d = continueAndPlay("scena_8", "scena_8_destornillador.txt", kContinue + 1100);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_TRUE(d[0]["activeInHierarchy"]) << "far from the wall: the cannot-use-it-here panel";
    EXPECT_TRUE(d[1]["activeInHierarchy"]) << "and the screwdriver stays in the bag";
    // "missing" marks an object that is no longer found, unlike one that is merely inactive.
    // value() supplies false when the dump has no such key.
    EXPECT_TRUE(d[2].value("missing", false)) << "at the wall it is spent";
    EXPECT_TRUE(d[3]["activeInHierarchy"]) << "its words show once the bag has closed";
    EXPECT_TRUE(d[4]["activeInHierarchy"]) << "the wall still stands";
}

TEST(ActThree, ALostShipIsPlayedAgainWithTheDeathCounted) {
    const auto d = continueAndPlay("scena_9", "scena_9_perdida.txt", kContinue + 700);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_TRUE(d[0]["activeInHierarchy"]) << "the try-again panel shows after the loss";
    EXPECT_EQ(d[1]["state"]["numeroMuertesNave"], 1);
    // Compared exactly, with no tolerance: the restart has to put the ship at 0 itself, not near
    // it.
    EXPECT_EQ(d[2]["position"][0], 0.0) << "the ship is back in the middle";
    EXPECT_FALSE(d[2]["components"]["MoveNave"]["Destroy"]);
    EXPECT_EQ(d[3]["scene"], "Scena_9");
    EXPECT_EQ(d[3]["state"]["numeroMuertesNave"], 1) << "playing again counts nothing more";
}

// The asteroids reach the ship wherever it stands: left in the middle, or held against the edge
// of its band (which keeps it in the view), it is lost within seconds and the death is counted.
TEST(ActThree, AShipThatStandsStillIsLostWhereverItStands) {
    struct Caso {
        const char* script;
        uint64_t frames;
        double x;  // where the ship lies
    };
    const Caso casos[] = {{"scena_9_quieta.txt", 480, 0.0}, {"scena_9_a_un_lado.txt", 600, 3.8}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.script);
        const auto d = continueAndPlay("scena_9", c.script, kContinue + c.frames);
        ASSERT_EQ(d.size(), 3u);
        EXPECT_TRUE(d[0]["components"]["MoveNave"]["Destroy"]);
        EXPECT_NEAR(d[0]["position"][0].get<double>(), c.x, 1e-3);
        EXPECT_TRUE(d[1]["activeInHierarchy"]) << "the try-again panel shows after the loss";
        EXPECT_EQ(d[2]["scene"], "Scena_9");
        EXPECT_EQ(d[2]["state"]["numeroMuertesNave"], 1);
    }
}

TEST(ActThree, TheBridgeCountsOnlyOnceBothCrossingsAreDone) {
    const auto d = continueAndPlay("scena_14", "puente.txt", kContinue + 2447 + 2988 + 2070 + 1);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["scene"], "Scena_14y15");
    EXPECT_TRUE(d[0]["state"]["scena_14_copia"]);
    EXPECT_FALSE(d[1]["activeInHierarchy"]) << "the mirrored doorway is gone once both bridges are crossed";
    EXPECT_EQ(d[2]["scene"], "Scena_15");
    EXPECT_TRUE(d[2]["state"]["scena_14y15"]);
    EXPECT_EQ(d[2]["state"]["final_0"], 1) << "and kept on the far bank";
    EXPECT_EQ(d[2]["state"]["final_0_"], 0);
}

TEST(ActThree, TheDrownedClassroomCountsOnlyNancysThreePlaces) {
    const auto d = continueAndPlay("scena_11y12", "fotos_ahogadas.txt", kContinue + 4536);
    ASSERT_EQ(d.size(), 10u);
    EXPECT_TRUE(d[0]["activeInHierarchy"]) << "away from the desk the lunch box cannot be opened";
    EXPECT_FALSE(d[1].value("missing", false)) << "and it stays in the bag";
    EXPECT_TRUE(d[2]["activeInHierarchy"]) << "a shot away from the three places only flashes";
    EXPECT_EQ(d[3]["components"]["ContadorCuadros"]["numeros"], 0);
    EXPECT_FALSE(d[4]["activeInHierarchy"]) << "two photos are not the set";
    EXPECT_EQ(d[5]["components"]["ContadorCuadros"]["numeros"], 2);
    EXPECT_FALSE(d[6].value("missing", false)) << "the lunch box stays while two are counted";
    EXPECT_TRUE(d[7].value("missing", false)) << "the third photo takes the lunch box out of the bag";
    EXPECT_TRUE(d[8]["activeInHierarchy"]) << "the three photos together";
    EXPECT_EQ(d[9]["scene"], "Scena_12");
}

TEST(ActThree, TomorrowsNewspaperEndsOnItsSeventhPress) {
    const auto d = continueAndPlay("scena_Alternative_1", "periodico.txt", kContinue + 4965);
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(d[0]["components"]["PaginasPeriodicoScript"]["pagina"], 1);
    EXPECT_EQ(d[1]["components"]["TextLabel"]["text"], "TORMENTA HISTÓRICA: EL RÍO ENTRA EN LOS TÚNELES");
    EXPECT_EQ(d[2]["components"]["PaginasPeriodicoScript"]["pagina"], 3);
    EXPECT_EQ(d[3]["components"]["TextLabel"]["text"], "PADRE DESAPARECIDO");
    EXPECT_EQ(d[4]["components"]["PaginasPeriodicoScript"]["pagina"], 7);
    EXPECT_TRUE(d[5]["activeInHierarchy"]) << "the paper is taken away in the dark";
    EXPECT_EQ(d[6]["components"]["PaginasPeriodicoScript"]["pagina"], 7) << "a press after the end turns nothing";
    EXPECT_EQ(d[7]["scene"], "Scena_Alternative_3");
}

// Papa's side talk is offered beside Mama's newspaper once the hug is over; reading it first
// must leave the newspaper, and the way on, where they were.
TEST(ActThree, PapasTalkAfterTheHugKeepsTheNewspaperAndTheWayOn) {
    const auto d = continueAndPlay("scena_Alternative_1", "charla_papa.txt", kContinue + 6250);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["components"]["TextLabel"]["text"],
              "Papá: Hoy he limpiado los desagües de la calle Mayor. Tres sacos de hojas y una pelota de tenis.");
    EXPECT_EQ(d[1]["scene"], "Scena_Alternative_3");
}

TEST(ActThree, TheOtherSideIsTheRoadOfPapasLightAndKeepsItsChapter) {
    const auto d = continueAndPlay("scena_19", "otro_lado.txt", kContinue + 12765);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["scene"], "Scena_Alternative_1");
    EXPECT_TRUE(d[0]["state"]["scena_Alternative_1"]);
    EXPECT_FALSE(d[0]["state"]["scena_19"]);
    EXPECT_EQ(d[1]["scene"], "Scena_21");
}

}  // namespace
}  // namespace umbral::test
