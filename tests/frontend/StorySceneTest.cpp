// The first two story scenes, played headless from their input scripts.
#include <nlohmann/json.hpp>

#include "Harness.h"

namespace umbral::test {
namespace {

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

TEST(StoryScenes, KeyDoorAndMotherLeadToTheNextChapter) {
    const auto d = play("Scena_0.0.1", "scena_0_0_1.txt", 1601);
    ASSERT_EQ(d.size(), 7u);
    EXPECT_TRUE(d[0]["activeInHierarchy"]) << "looking at the key offers to take it";
    EXPECT_FALSE(d[1].contains("missing")) << "the key went into the first slot";
    EXPECT_TRUE(d[2]["components"]["AnimationController"]["flags"]["ItemOn"]) << "the pick-up notice shows";
    EXPECT_TRUE(d[3]["activeInHierarchy"]) << "the key unlocked the door";
    EXPECT_GT(d[4]["position"][0].get<double>(), 1.0) << "the door took the boy into the hallway";
    EXPECT_TRUE(d[5]["components"]["AnimationController"]["flags"]["fadeInverse"]);
    EXPECT_GT(d[5]["components"]["FadeGroup"]["alpha"].get<double>(), 0.99) << "the screen faded out";
    EXPECT_EQ(d[6]["scene"], "Scena_1");
}

TEST(StoryScenes, NeighbourGateAndTeoLeadToClass) {
    const auto d = play("Scena_1", "scena_1.txt", 1401);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_GT(d[0]["position"][0].get<double>(), 3.0) << "through the gate, beside Teo";
    EXPECT_TRUE(d[1]["components"]["AnimationController"]["flags"]["fadeCorto"]);
    EXPECT_EQ(d[2]["scene"], "Scena_2");
}

}  // namespace
}  // namespace umbral::test
