// Act two's mechanics played in their story scenes from short input scripts (tests/playthrough/act2):
// a tool tried away from its zone and at it (the screwdriver, Papa's cupboard key), Ed's catch starting the corridor
// over, a wrong code before the right one.
#include <nlohmann/json.hpp>

#include "Harness.h"
#include "WindowRun.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

const std::string kScripts = std::string(UMBRAL_SOURCE_DIR) + "/tests/playthrough/act2/";

// The dumps of objects (lines with a "path") a script prints, in order.
std::vector<nlohmann::json> objectDumps(const RunResult& r) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        if (auto j = nlohmann::json::parse(line, nullptr, false); j.is_object() && j.contains("path"))
            dumps.push_back(j);
    return dumps;
}

RunOptions options(const std::string& script, const std::string& saveDir, uint64_t frames, uint64_t seed = 2026) {
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = saveDir;
    o.frames = frames;
    o.seed = seed;
    o.inputFile = kScripts + script;
    o.strictInput = true;  // a tap on what the scene does not show is a stale segment
    return o;
}

// A tool tried away from its place shows the bag's refusal and opens nothing; at its place it
// opens what it is for without a refusal.
TEST(ActTwo, AToolOnlyOpensWhatItIsFor) {
    struct Case {
        const char* scene;
        const char* script;
        uint64_t frames;
    };
    for (const Case c : {Case{"Scena_5_2_1", "destornillador.txt", 1761}, Case{"Scena_5_4", "llaves.txt", 2301}}) {
        SCOPED_TRACE(c.script);
        TempDir dir;
        RunOptions o = options(c.script, dir.path(), c.frames);
        o.scene = c.scene;
        const RunResult r = runHeadless(o);
        ASSERT_EQ(r.code, 0) << r.err;
        const auto d = objectDumps(r);
        ASSERT_EQ(d.size(), 4u);
        EXPECT_TRUE(d[0]["activeInHierarchy"]) << "away from its place the tool does not work";
        EXPECT_FALSE(d[1]["activeInHierarchy"]) << "and nothing opens";
        EXPECT_FALSE(d[2]["activeInHierarchy"]) << "at its place there is no refusal";
        EXPECT_TRUE(d[3]["activeInHierarchy"]) << "and it opens";
    }
}

TEST(ActTwo, AWrongCodeResetsThePadlockAndTheRightOneOpensIt) {
    TempDir dir;
    RunOptions o = options("candado.txt", dir.path(), 2223);
    o.scene = "Scena_5_2_5";
    const RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0) << r.err;  // the last line expects the basement
    const auto d = objectDumps(r);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_TRUE(d[0]["activeInHierarchy"]) << "one turn of the first wheel is wrong: Scott's try again";
    EXPECT_FALSE(d[1]["activeInHierarchy"]) << "the panel has closed";
    EXPECT_EQ(d[2]["components"]["CerraduraScript"]["numeros"], 0) << "and its wheels are back at 0";
    EXPECT_EQ(d[3]["components"]["CerraduraScript"]["numeros"], 4) << "the last wheel of 7-2-9-4";
}

// Seed 1 brings Ed from the right at the second activator; the boy who stands in the open is
// caught, the death is counted once and saved, and the corridor starts over without Ed.
TEST(ActTwo, EdsCatchCountsOneDeathAndStartsTheCorridorOver) {
    TempDir dir;
    DataSave record;
    record.InicioJuego = true;
    record.Espanol = true;
    record.Ingles = false;
    record.scena_5_2_3 = true;
    dir.write("save/Saved.dat", encodeDataSave(record));
    const RunResult r = runHeadless(options("ed_atrapa.txt", dir.path() + "/save", 4000, 1));
    ASSERT_EQ(r.code, 0) << r.err;
    const auto d = objectDumps(r);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_NEAR(d[0]["position"][0].get<double>(), -13.0, 0.1) << "he stops past the second activator";
    EXPECT_NEAR(d[1]["position"][0].get<double>(), -36.0, 1e-4) << "after the catch he is back at the vent";
    EXPECT_FALSE(d[2]["active"]) << "and Ed is away";
    std::string error;
    const auto save = decodeDataSave(slurp(dir.path() + "/save/Saved.dat"), error);
    ASSERT_TRUE(save) << error;
    EXPECT_EQ(save->numeroMuertesEd, 1);
    EXPECT_TRUE(save->scena_5_2_3);
}

}  // namespace
}  // namespace umbral::test
