// The end of act two played in its story scenes from short input scripts (tests/playthrough/act2):
// the figure in the fog who must be followed before the park opens, and the park's drain that
// only leads down once the petrol for the lamp is in the bag.
#include <nlohmann/json.hpp>

#include <sstream>

#include "Harness.h"

namespace umbral::test {
namespace {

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
    const RunResult r = runHeadless(o);
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        if (auto j = nlohmann::json::parse(line, nullptr, false); j.is_object() && j.contains("path"))
            dumps.push_back(j);
    return dumps;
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
