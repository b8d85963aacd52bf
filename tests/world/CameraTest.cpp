// Camera cues: the flags and objects that follow the boy in and out of an area, and the live
// camera's short hold after he leaves.
#include <functional>
#include <string>

#include "AnimationController.h"
#include "Harness.h"

namespace umbral::test {
namespace {

std::string areaScene(const std::string& component) {
    return R"({"objects": [
      {"name": "Boy", "tag": "Player", "position": [-5, 0], "components": [{"type": "Collider", "fields": {"size": [0.4, 0.8]}}]},
      {"name": "Stranger", "tag": "enemy", "position": [-5, 0], "components": [{"type": "Collider", "fields": {"size": [0.4, 0.8]}}]},
      {"name": "Area", "components": [{"type": "Collider", "fields": {"size": [1, 2], "trigger": true}}, )" +
           component + R"(]},
      {"name": "Cam", "components": [{"type": "AnimationController"}]},
      {"name": "Wall"},
      {"name": "Live", "active": false}
    ]})";
}

struct CueCase {
    const char* name;
    const char* component;
    std::function<bool(TestGame&)> on;  // the cue's state, true while the boy is inside
};

class AreaCues : public ::testing::TestWithParam<CueCase> {};

// Only the boy counts: another collider in the area changes nothing.
TEST_P(AreaCues, FollowTheBoyInAndOut) {
    TestGame g(areaScene(GetParam().component));
    const auto& on = GetParam().on;
    g.frames(3);
    EXPECT_FALSE(on(g));
    g.find("Stranger").get()->setPosition({0, 0, 0});
    g.frames(3);
    EXPECT_FALSE(on(g));
    g.find("Boy").get()->setPosition({0, 0, 0});
    g.frames(3);
    EXPECT_TRUE(on(g));
    g.find("Boy").get()->setPosition({-5, 0, 0});
    g.frames(10);
    EXPECT_FALSE(on(g));
}

bool camFlag(TestGame& g, const char* flag) { return g.get<AnimationController>("Cam")->getBool(flag); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AreaCues,
    ::testing::Values(CueCase{"Shake", R"({"type": "CameraAnimationsScript", "fields": {"animator": "Cam"}})",
                              [](TestGame& g) { return camFlag(g, "shake2"); }},
                      CueCase{"Rise", R"({"type": "CameraSubeScript", "fields": {"animator": "Cam"}})",
                              [](TestGame& g) { return camFlag(g, "sube"); }},
                      CueCase{"WallHides", R"({"type": "ActiveWallCamera", "fields": {"objeto": "Wall"}})",
                              [](TestGame& g) { return !g.find("Wall").activeSelf(); }},
                      CueCase{"LiveCamera", R"({"type": "CameraCollider", "fields": {"camera": "Live"}})",
                              [](TestGame& g) { return g.find("Live").activeSelf(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Out and back in within 0.1 s: the pending "PareCamera" still switches the camera off, and
// the next step with the boy inside switches it on again.
TEST(CameraCollider, ShortAbsenceBlinksTheCameraOffOnce) {
    TestGame g(areaScene(R"({"type": "CameraCollider", "fields": {"camera": "Live"}})"));
    auto* boy = g.find("Boy").get();
    boy->setPosition({0, 0, 0});
    g.frames(3);
    ASSERT_TRUE(g.find("Live").activeSelf());
    boy->setPosition({-5, 0, 0});
    g.frames(2);
    boy->setPosition({0, 0, 0});
    bool sawOff = false;
    for (int i = 0; i < 12; ++i) {
        g.frames(1);
        sawOff = sawOff || !g.find("Live").activeSelf();
    }
    EXPECT_TRUE(sawOff);
    EXPECT_TRUE(g.find("Live").activeSelf());
}

}  // namespace
}  // namespace umbral::test
