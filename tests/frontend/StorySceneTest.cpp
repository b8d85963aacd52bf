// Act one's mechanics played in their story scenes, headless, from short input scripts: the key
// tried away from the door and at it, the eye's catch and the bicycle crash starting their
// sequence over, and a swing that comes too early.
#include <nlohmann/json.hpp>

#include "Harness.h"

namespace umbral::test {
namespace {

// Runs one scene headless with an input script and returns its output parsed line by line, so the
// dumps keep the order they were printed in and the tests pick them by index. A failed run is only
// recorded here, since ASSERT cannot be used in a function that returns a value. A line that is
// not JSON makes parse throw.
std::vector<nlohmann::json> play(const std::string& scene, const std::string& scriptName, uint64_t frames) {
    TempDir dir;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = dir.path();
    o.scene = scene;
    o.frames = frames;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/frontend/scripts/" + scriptName;
    const RunResult r = runHeadless(o);
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

TEST(StoryScenes, TheKeyOnlyOpensTheDoorItIsUsedAt) {
    const auto d = play("Scena_0.0.1", "scena_0_0_1_llave.txt", 1151);
    // Stops the test before a missing dump is indexed, which would read past the vector's end.
    ASSERT_EQ(d.size(), 4u);
    // The dumps come in pairs, refusal then door: the first pair away from the door, the second at
    // it.
    EXPECT_TRUE(d[0]["activeInHierarchy"]) << "by the bed the key cannot be used";
    EXPECT_FALSE(d[1]["activeInHierarchy"]) << "and the door stays shut";
    EXPECT_FALSE(d[2]["activeInHierarchy"]) << "at the door there is no refusal";
    EXPECT_TRUE(d[3]["activeInHierarchy"]) << "the door opens";
}

TEST(StoryScenes, TheEyeCatchesABoyWhoStandsStillAndTheStreetStartsOver) {
    const auto d = play("Scena_1", "scena_1_atrapado.txt", 2901);
    ASSERT_EQ(d.size(), 4u);
    // value() yields false when the key is absent, so a dump of controls still present fails the
    // check; operator[] on const JSON requires the key to exist.
    EXPECT_TRUE(d[0].value("missing", false)) << "the catch takes the touch controls away";
    EXPECT_EQ(d[1]["scene"], "Scena_1");
    EXPECT_FALSE(d[2]["active"]) << "the reloaded street has no eye yet";
    EXPECT_NEAR(d[3]["position"][0].get<double>(), -4.0, 1e-4) << "the boy is back at his door";
}

TEST(StoryScenes, ACrashStartsTheRideOver) {
    const auto d = play("Scena_4", "scena_4_choque.txt", 331);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_TRUE(d[0]["components"]["BicicletaMov"]["muere"]) << "riding straight on hits the first bin";
    EXPECT_TRUE(d[0]["components"]["AnimationController"]["flags"]["caer"]);
    // Strictly left of -3, so the later check for -3 proves he was moved back to the start.
    EXPECT_LT(d[0]["position"][0].get<double>(), -3.0) << "he drifts back after the fall";
    EXPECT_FALSE(d[1]["components"]["BicicletaMov"]["muere"]) << "the ride starts again";
    EXPECT_NEAR(d[1]["position"][0].get<double>(), -3.0, 1e-4);
    EXPECT_GT(d[2]["position"][0].get<double>(), 70.0) << "the finish line is far away again";
}

TEST(StoryScenes, ASwingBeforeTheBallComesCountsNothing) {
    const auto d = play("Scena_3", "scena_3_bateo.txt", 1031);
    ASSERT_EQ(d.size(), 2u);
    // The later score above zero shows that this zero does not come from swings that never count.
    EXPECT_EQ(d[0]["components"]["PlayerBate"]["Puntucion"], 0);
    EXPECT_GT(d[1]["components"]["PlayerBate"]["Puntucion"].get<int>(), 0) << "a swing as the ball reaches the sight";
}

}  // namespace
}  // namespace umbral::test
