// The end of act two played in its story scenes from short input scripts (tests/playthrough/act2):
// the exam's scare and how the classroom comes back, Chuk's checkpoint read from the save, the
// figure in the fog who must be followed before the park opens, and the park's drain that only
// leads down once the petrol for the lamp is in the bag.
#include <nlohmann/json.hpp>

#include <sstream>

#include "Harness.h"
#include "WindowRun.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

// The object dumps (lines with a "path") a run printed, in order.
std::vector<nlohmann::json> objectDumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (auto j = nlohmann::json::parse(line, nullptr, false); j.is_object() && j.contains("path"))
            dumps.push_back(j);
    return dumps;
}

// Play tests/playthrough/act2/<script> in `scene` from its first frame; the object dumps, in order.
std::vector<nlohmann::json> play(const char* scene, const char* script, uint64_t frames) {
    TempDir dir;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = dir.path();
    o.frames = frames;
    o.seed = 2026;
    o.scene = scene;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/playthrough/act2/" + script;
    o.strictInput = true;
    const RunResult r = runHeadless(o);
    EXPECT_EQ(r.code, 0) << r.err;
    return objectDumps(r.out);
}

TEST(ActTwoEnd, TheExamsScareTurnsTheCorridorRedAndGivesTheRoomBack) {
    const auto d = play("Scena_5_10", "susto.txt", 1546);
    ASSERT_EQ(d.size(), 12u);
    EXPECT_FALSE(d[0]["activeInHierarchy"]) << "before the exam is turned over the corridor is plain";
    EXPECT_TRUE(d[1]["activeInHierarchy"]) << "a quarter of a second in, the exam is still in his hands";
    EXPECT_FALSE(d[2]["activeInHierarchy"]) << "and the corridor not yet red";
    EXPECT_FALSE(d[3]["activeInHierarchy"]) << "half a second in, the exam is gone";
    EXPECT_TRUE(d[4]["activeInHierarchy"]) << "the corridor is red";
    EXPECT_TRUE(d[5].value("missing", false)) << "the plain corridor is gone for good";
    EXPECT_TRUE(d[6].value("missing", false)) << "and the class's murmur with it";
    EXPECT_TRUE(d[7]["components"]["AnimationController"]["flags"]["shock"]) << "the view shakes";
    EXPECT_FALSE(d[8]["components"]["AnimationController"]["flags"]["shock"]) << "for two seconds only";
    EXPECT_FALSE(d[9]["activeInHierarchy"]) << "three seconds on the red is gone";
    EXPECT_TRUE(d[10]["activeInHierarchy"]) << "the classroom door is lit again";
    EXPECT_TRUE(d[11]["activeInHierarchy"]) << "and Miss Rosa asks what he saw";
}

// Pending points reach the save only at a checkpoint: those gathered before Chuk's corridor are
// committed on arrival, the one his answer gives waits for the next checkpoint.
TEST(ActTwoEnd, ChuksCorridorCommitsThePointsBeforeItAndNotHisAnswer) {
    TempDir dir;
    DataSave record;
    record.InicioJuego = true;
    record.Espanol = true;
    record.Ingles = false;
    record.scena_5_10 = true;
    record.final_1 = 3;
    dir.write("save/Saved.dat", encodeDataSave(record));
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = dir.path() + "/save";
    o.frames = 264 + 2321 + 1651 + 4;
    o.seed = 2026;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/playthrough/act2/chuk_checkpoint.txt";
    o.strictInput = true;
    const RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto d = objectDumps(r.out);
    ASSERT_EQ(d.size(), 2u);
    const auto& arrived = d[0]["components"]["VerificarScene"];
    EXPECT_EQ(arrived["final_0"], 1);
    EXPECT_EQ(arrived["final_2"], 2);
    EXPECT_EQ(arrived["final_0_"], 0) << "nothing pending once committed";
    EXPECT_EQ(d[1]["components"]["VerificarScene"]["final_0_"], 1) << "\"I know\" is pending";
    std::string error;
    const auto save = decodeDataSave(slurp(o.saveDir + "/Saved.dat"), error);
    ASSERT_TRUE(save) << error;
    EXPECT_TRUE(save->scena_5_12);
    EXPECT_EQ(save->final_0, 1) << "the answer's point is not in the save";
    EXPECT_EQ(save->final_1, 3) << "points committed earlier stay";
    EXPECT_EQ(save->final_2, 2);
}

TEST(ActTwoEnd, TheParkOpensOnlyOnceTheManInTheFogHasBeenFollowed) {
    const auto d = play("Scena_5_17", "niebla.txt", 3201);
    ASSERT_EQ(d.size(), 8u);
    EXPECT_FALSE(d[0]["activeInHierarchy"]) << "walking past the man, the gate has nothing to say";
    const double tuneAtStart = d[1]["components"]["SoundSource"]["volume"];
    const double humAtStart = d[2]["components"]["SoundSource"]["volume"];
    EXPECT_GT(d[3]["components"]["SoundSource"]["volume"].get<double>(), tuneAtStart + 0.5) << "the tune rises";
    EXPECT_FALSE(d[3]["components"]["DisminuirSonido"]["Activo"]) << "and stops rising";
    EXPECT_LT(d[4]["components"]["SoundSource"]["volume"].get<double>(), humAtStart) << "the town's hum fades";
    EXPECT_FALSE(d[5]["activeInHierarchy"]) << "no gate while he is still walking";
    EXPECT_FALSE(d[6]["activeInHierarchy"]) << "he is lost in the fog";
    EXPECT_TRUE(d[7]["activeInHierarchy"]) << "and the gate's conversation is there";
}

TEST(ActTwoEnd, TheTreesCloseBehindAndTheDrainWaitsForThePetrol) {
    const auto d = play("Scena_6", "parque.txt", 5501);
    ASSERT_EQ(d.size(), 9u);
    EXPECT_FALSE(d[0]["activeInHierarchy"]) << "no way down without the petrol";
    EXPECT_TRUE(d[1]["activeInHierarchy"]) << "only the dark drain's words";
    EXPECT_TRUE(d[2].value("missing", false)) << "the gate's lamp went out as he passed the trees";
    EXPECT_FALSE(d[3]["activeInHierarchy"]) << "past the trees the thick fog is gone";
    EXPECT_TRUE(d[4]["activeInHierarchy"]) << "among the trees again: the thick fog";
    EXPECT_FALSE(d[5]["activeInHierarchy"]) << "out by the gate: none";
    EXPECT_TRUE(d[6].value("missing", false)) << "and the lamp is gone for good";
    EXPECT_FALSE(d[7]["activeInHierarchy"]) << "the can is taken and the dark drain's words with it";
    EXPECT_TRUE(d[8]["activeInHierarchy"]) << "the way down is open";
}

}  // namespace
}  // namespace umbral::test
