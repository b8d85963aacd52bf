// The camera that follows the boy: easing, bounds, the dead zone, holding still, and the
// scripts' camera clips on a camera under the follow's rig.
#include "AnimationController.h"
#include "CameraFollow.h"
#include "PhysicsBody.h"

#include "Harness.h"

namespace umbral::test {
namespace {

// A rig that follows the object tagged "Player" (a body moving right at 3 units a second)
// with a camera under it whose "shake2" clip jolts it; the street runs from -10 to 30.
std::string scene(const std::string& followFields) {
    return R"({"objects": [
      {"name": "Boy", "tag": "Player", "position": [0, -1],
       "components": [{"type": "PhysicsBody", "fields": {"type": "kinematic", "velocity": [0, 0]}}]},
      {"name": "Rig", "components": [{"type": "CameraFollow", "fields": )" +
           followFields + R"(}],
       "children": [{"name": "Camera", "components": [
         {"type": "Camera", "fields": {"size": 2.5}},
         {"type": "AnimationController", "fields": {"clips": [
           {"flag": "shake2", "loop": true, "length": 0.2,
            "tracks": [{"property": "position", "keys": [[0, 0.3, 0], [0.1, -0.3, 0], [0.2, 0.3, 0]]}]}]}}]}]}
    ]})";
}

float rigX(TestGame& g) { return g.find("Rig").get()->position().x; }
void walk(TestGame& g, float vx) { g.get<PhysicsBody>("Boy")->velocity = {vx, 0}; }

TEST(CameraFollow, StartsOnTheBoyThenEasesAfterHimWithoutOvershoot) {
    TestGame g(scene(R"({"smoothTime": 0.3, "left": -10, "right": 30})"));
    g.frames(1);
    EXPECT_FLOAT_EQ(rigX(g), 0.0f);  // no swoop from the scene's origin at the start
    EXPECT_FLOAT_EQ(g.find("Rig").get()->position().y, 0.0f) << "followY is off by default";
    walk(g, 3);
    float last = rigX(g);
    for (int i = 0; i < 60; ++i) {
        g.frames(1);
        const float boy = g.find("Boy").get()->position().x, x = rigX(g);
        EXPECT_GE(x, last);
        EXPECT_LT(x, boy) << "the view lags behind, never ahead";
        last = x;
    }
    walk(g, 0);
    g.frames(180);
    EXPECT_NEAR(rigX(g), g.find("Boy").get()->position().x, 0.01f);
}

TEST(CameraFollow, KeepsTheViewInsideTheBounds) {
    // The view is 10 units wide and 5 high (size 2.5).
    struct Case {
        const char* fields;
        Vec3 boy;
        Vec2 expected;
    } cases[] = {
        {R"({"smoothTime": 0, "left": -10, "right": 30})", {-25, 0, 0}, {-5, 0}},
        {R"({"smoothTime": 0, "left": -10, "right": 30})", {40, 0, 0}, {25, 0}},
        {R"({"smoothTime": 0, "left": -10, "right": 30})", {12, 0, 0}, {12, 0}},
        {R"({"smoothTime": 0, "left": 0, "right": 6})", {5, 0, 0}, {3, 0}},  // narrower than the view
        {R"({"smoothTime": 0})", {-500, 0, 0}, {-500, 0}},                   // no bounds
        {R"({"smoothTime": 0, "followY": true, "bottom": -3, "top": 6})", {0, -9, 0}, {0, -0.5f}},
        {R"({"smoothTime": 0, "followY": true, "offset": [1, 2]})", {0, 1, 0}, {1, 3}},
        {R"({"smoothTime": 0, "deadZone": [2, 0]})", {1.5f, 0, 0}, {0, 0}},  // inside the dead zone
        {R"({"smoothTime": 0, "deadZone": [2, 0]})", {5, 0, 0}, {3, 0}},     // pushed by its edge
    };
    for (const Case& c : cases) {
        TestGame g(scene(c.fields));
        g.frames(1);
        g.find("Boy").get()->setPosition(c.boy);
        g.frames(1);
        const Vec3 p = g.find("Rig").get()->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.fields << " boy at " << c.boy.x;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.fields << " boy at " << c.boy.y;
    }
}

TEST(CameraFollow, HoldFreezesItAndAShakeAddsToItsPlace) {
    TestGame g(scene(R"({"smoothTime": 0})"));
    g.frames(1);
    g.find("Boy").get()->setPosition({4, 0, 0});
    g.frames(1);
    ASSERT_FLOAT_EQ(rigX(g), 4.0f);

    g.call("Rig", "Hold");
    g.find("Boy").get()->setPosition({8, 0, 0});
    g.frames(10);
    EXPECT_FLOAT_EQ(rigX(g), 4.0f) << "held";
    g.call("Rig", "Release");
    g.frames(1);
    EXPECT_FLOAT_EQ(rigX(g), 8.0f);

    // The camera's shake clip moves the camera under the rig: its offset rides on the follow.
    g.get<AnimationController>("Rig/Camera")->setBool("shake2", true);
    g.frames(3);
    const float camX = g.find("Rig/Camera").get()->position().x;
    EXPECT_NE(camX, 8.0f);
    EXPECT_NEAR(camX, 8.0f, 0.3f + 1e-4);
    EXPECT_FLOAT_EQ(rigX(g), 8.0f);
}

TEST(CameraFollow, StandsStillWhileTheGameIsPaused) {
    TestGame g(scene(R"({"smoothTime": 0.5})"));
    g.frames(1);
    g.find("Boy").get()->setPosition({6, 0, 0});
    g.engine().time().setTimeScale(0);
    g.frames(30);
    EXPECT_FLOAT_EQ(rigX(g), 0.0f);
    g.engine().time().setTimeScale(1);
    g.frames(30);
    EXPECT_GT(rigX(g), 3.0f);
}

}  // namespace
}  // namespace umbral::test
