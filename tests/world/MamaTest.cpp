// The mother who walks ahead: she waits, turned to the boy, while he is in her area and sets off
// 1 s after he leaves; her vertical speed is never hers to change.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "AnimationController.h"
#include "Harness.h"
#include "PhysicsBody.h"
#include "Sprite.h"
#include "world/MamaScript.h"

namespace umbral::test {
namespace {

const char* kScene = R"({"objects": [
  {"name": "Boy", "tag": "Player", "position": [-6, 0], "components": [{"type": "Collider", "fields": {"size": [0.4, 0.8]}}]},
  {"name": "Mama", "components": [
    {"type": "Sprite", "fields": {"size": [0.5, 1]}},
    {"type": "AnimationController"},
    {"type": "PhysicsBody", "fields": {"type": "kinematic"}},
    {"type": "Collider", "fields": {"size": [2, 2], "trigger": true}},
    {"type": "MamaScript", "fields": {"runSpeed": 1.5, "animator": "Mama", "rb2D": "Mama", "sprite": "Mama"}}]}
]})";

struct Mama {
    TestGame& g;
    PhysicsBody* body() const { return g.get<PhysicsBody>("Mama"); }
    bool walking() const { return g.get<AnimationController>("Mama")->getBool("walk"); }
    bool facesLeft() const { return g.get<Sprite>("Mama")->flipX; }
    void boyTo(float dx) const { g.find("Boy").get()->setPosition({g.find("Mama").get()->position().x + dx, 0, 0}); }
};

TEST(MamaScript, WaitsForTheBoyAndSetsOffASecondAfterHeLeaves) {
    TestGame g(kScene);
    Mama m{g};
    g.frames(1);
    g.call("Mama", "moverDerecha");
    g.frames(30);
    EXPECT_FLOAT_EQ(m.body()->velocity.x, 1.5f);
    EXPECT_TRUE(m.walking());
    EXPECT_FALSE(m.facesLeft());
    EXPECT_NEAR(g.find("Mama").get()->position().x, 0.75f, 0.05f);

    m.boyTo(-0.5f);
    g.frames(3);
    EXPECT_EQ(m.body()->velocity.x, 0.0f);
    EXPECT_FALSE(m.walking());
    EXPECT_TRUE(m.facesLeft());

    m.boyTo(-6);
    g.frames(54);  // 0.9 s after he left: still waiting
    EXPECT_EQ(m.body()->velocity.x, 0.0f);
    g.frames(9);
    EXPECT_FLOAT_EQ(m.body()->velocity.x, 1.5f);
    EXPECT_TRUE(m.walking());
    EXPECT_FALSE(m.facesLeft());
}

// He is back before her delayed walk: it still runs, she walks for at least one step, and
// the next step with him inside stops her again.
TEST(MamaScript, BoyBackWithinASecondStillGetsOneStepOfWalking) {
    TestGame g(kScene);
    Mama m{g};
    m.boyTo(0);
    g.frames(3);
    m.boyTo(-6);
    g.frames(30);
    m.boyTo(0);
    g.frames(3);
    const float before = g.find("Mama").get()->position().x;
    bool walked = false;
    for (int i = 0; i < 40; ++i) {
        g.frames(1);
        walked = walked || m.walking();
    }
    EXPECT_TRUE(walked);
    EXPECT_GT(g.find("Mama").get()->position().x, before);
    EXPECT_EQ(m.body()->velocity.x, 0.0f);
    EXPECT_FALSE(m.walking());
    EXPECT_TRUE(m.facesLeft());
}

TEST(MamaScript, KeepsTheVerticalSpeedAndNeverWalksWithoutMovBool) {
    TestGame g(kScene);
    Mama m{g};
    g.frames(1);
    m.body()->velocity = {0.0f, -2.0f};
    g.call("Mama", "moverDerecha");
    EXPECT_EQ(m.body()->velocity, (Vec2{1.5f, -2.0f}));
    g.call("Mama", "Detenerse");
    EXPECT_EQ(m.body()->velocity, (Vec2{0.0f, -2.0f}));

    g.get<MamaScript>("Mama")->MovBool = false;
    g.call("Mama", "moverDerecha");
    g.frames(30);
    EXPECT_EQ(m.body()->velocity, (Vec2{0.0f, -2.0f}));
    EXPECT_FALSE(m.walking());
}

TEST(MamaScript, ScenarioSheWalksAheadAndWaits) {
    TempDir save;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.scene = "Demo_Mama";
    o.frames = 820;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/world/scripts/Mama.txt";
    const RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<nlohmann::json> d;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) d.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(d.size(), 4u);
    auto walking = [&](int i) { return d[i]["components"]["AnimationController"]["flags"].value("walk", false); };
    auto facesLeft = [&](int i) { return d[i]["components"]["Sprite"]["flipX"].get<bool>(); };
    EXPECT_FALSE(walking(0));  // he is by her
    EXPECT_TRUE(facesLeft(0));
    EXPECT_FALSE(walking(1));  // he has fallen back, less than a second ago
    EXPECT_TRUE(walking(2));
    EXPECT_FALSE(facesLeft(2));
    EXPECT_GT(d[2]["position"][0].get<double>(), d[1]["position"][0].get<double>());
    EXPECT_FALSE(walking(3));  // caught up with again
    EXPECT_TRUE(facesLeft(3));
    EXPECT_GT(d[3]["position"][0].get<double>(), d[2]["position"][0].get<double>());
}

}  // namespace
}  // namespace umbral::test
