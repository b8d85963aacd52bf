// Act one on the roads to the endings: the choices of "Scena_0.0.1" and "Scena_2" are kept at
// "Scena_4", two points to the road's ending and none to the others, and the ghost road takes
// the glass marble of "Scena_4y5".
#include <nlohmann/json.hpp>

#include "ComposedScript.h"
#include "Harness.h"
#include "runner/InputScript.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

// Plays the road's act one, its segments up to the school gate's ("Scena_4y5"), and returns
// the save file it leaves on arriving in "Scena_5".
DataSave playRoad(const std::string& name) {
    const std::string road = std::string(UMBRAL_SOURCE_DIR) + "/tests/playthrough/" + name;
    std::istringstream lines(readScriptFile(road));
    std::string actOne;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("include ", 0) != 0) continue;
        actOne += "include " + std::string(UMBRAL_SOURCE_DIR) + "/tests/playthrough/" + line.substr(8) + "\n";
        if (line.find("scena_4y5") != std::string::npos) break;
    }
    TempDir dir;
    const std::string file = dir.write("act_one.txt", actOne);
    const uint64_t frames = scriptFrames(file);
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = dir.path() + "/save";
    o.frames = frames + 2;
    o.seed = 2026;
    o.inputFile = file;
    o.strictInput = true;  // a tap on what the scene does not show is a stale segment
    const RunResult r = runHeadless(o);
    EXPECT_EQ(r.code, 0) << r.err;
    std::string error;
    auto save = decodeDataSave(readScriptFile(o.saveDir + "/Saved.dat"), error);
    EXPECT_TRUE(save) << error;
    return save.value_or(DataSave{});
}

TEST(ActOne, TheFirstChoicesCountForTheirEndingAtTheRide) {
    struct Road {
        const char* file;
        int ending;
    };
    for (const Road road : {Road{"ending_0_es.txt", 0}, Road{"ending_1_en.txt", 1}, Road{"ending_2_pt.txt", 2}}) {
        SCOPED_TRACE(road.file);
        const DataSave s = playRoad(road.file);
        const int points[3] = {s.final_0, s.final_1, s.final_2};
        for (int k = 0; k < 3; ++k) EXPECT_EQ(points[k], k == road.ending ? 2 : 0) << "ending " << k;
        EXPECT_FALSE(s.Coleccionable_1) << "this road leaves the marble where it is";
    }
}

TEST(ActOne, TheGhostRoadTakesTheGlassMarble) {
    const DataSave s = playRoad("ghost_es.txt");
    EXPECT_TRUE(s.Coleccionable_1);
    EXPECT_EQ(s.numeroColeccionables, 1);
}

}  // namespace
}  // namespace umbral::test
