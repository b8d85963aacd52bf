// Animation clips: what a flag shows, on game time, the same headless and in the window.
#include "AnimationController.h"
#include "FadeGroup.h"
#include "Harness.h"
#include "SoundSource.h"
#include "Sprite.h"

namespace umbral::test {
namespace {

// Drives animation clips through a small scene and checks what they write into other components.
// Setting a bool on an AnimationController starts the clip with that flag, and the tests step
// whole frames and read back the opacity, sprite frame, position, colour and event calls it
// produced. "Fade" holds a one-shot with an event, "Boy" a loop that also moves a child, and the
// last tests feed malformed clips to the loader. The expected numbers follow from the keys here at
// 60 frames a second, so a changed key or length means working them out again.
const char* kScene = R"({
  "objects": [
    {"name": "Fade", "components": [
      {"type": "FadeGroup", "fields": {"alpha": 0}},
      {"type": "SoundSource"},
      {"type": "AnimationController", "fields": {"clips": [
        {"flag": "fade", "length": 1, "tracks": [{"property": "opacity", "keys": [[0, 0], [0.5, 1], [1, 0.5]]}],
         "events": [{"time": 0.5, "method": "Play"}]}
      ]}}]},
    {"name": "Boy", "components": [
      {"type": "Sprite"},
      {"type": "AnimationController", "fields": {"clips": [
        {"flag": "walk", "loop": true, "length": 0.4, "tracks": [
          {"property": "frame", "keys": [[0, 0], [0.2, 1], [0.4, 1]]},
          {"target": "Boy/Leg", "property": "position", "keys": [[0, 0, 0], [0.4, 2, 4]]},
          {"target": "Boy/Leg", "property": "color", "keys": [[0, 1, 0, 0], [0.4, 0, 0, 1, 0.5]]}]}
      ]}}],
     "children": [{"name": "Leg", "components": [{"type": "Sprite"}]}]}
  ]
})";

TEST(AnimationClip, OneShotPlaysToItsEndOnGameTimeAndCallsItsEvents) {
    TestGame g(kScene);
    auto* anim = g.get<AnimationController>("Fade");
    auto* fade = g.get<FadeGroup>("Fade");
    auto* sound = g.get<SoundSource>("Fade");
    g.frames(5);
    EXPECT_FLOAT_EQ(fade->alpha, 0.0f);  // the flag is not set: nothing plays
    anim->setBool("fade", true);
    g.frames(16);  // starts on the first frame, 15 frames (0.25 s) later it is half way up
    EXPECT_NEAR(fade->alpha, 0.5f, 1e-3);
    EXPECT_EQ(sound->plays, 0);
    g.engine().time().setTimeScale(0);  // paused: the clip holds
    g.frames(30);
    EXPECT_NEAR(fade->alpha, 0.5f, 1e-3);
    // Time resumes at 0.25 s, so the next 16 frames bring the clip to about 0.517 s, just past its
    // event at 0.5 s.
    g.engine().time().setTimeScale(1);
    anim->setBool("fade", false);  // clearing the flag does not cut a one-shot short
    g.frames(16);
    EXPECT_EQ(sound->plays, 1);  // the event at 0.5 s
    // Another second takes the clip well past its length of 1 s; the play count must stay at 1,
    // since a finished one-shot does not fire its event again.
    g.frames(60);
    EXPECT_NEAR(fade->alpha, 0.5f, 1e-3);  // held on its last key
    EXPECT_EQ(sound->plays, 1);
    anim->setBool("fade", true);  // the flag came back: it plays again
    g.frames(1);
    EXPECT_FLOAT_EQ(fade->alpha, 0.0f);
}

TEST(AnimationClip, LoopRunsWhileTheFlagHoldsAndRestsAfter) {
    TestGame g(kScene);
    auto* anim = g.get<AnimationController>("Boy");
    auto* body = g.get<Sprite>("Boy");
    auto* leg = g.get<Sprite>("Boy/Leg");
    anim->setBool("walk", true);
    g.frames(16);  // 0.25 s into the loop
    // Frame keys step instead of blending: the key at 0.2 s is the last one passed, so the frame
    // is 1.
    EXPECT_EQ(body->frame, 1);
    // Position blends between keys: 0.25 / 0.4 = 0.625 of the way from 0 to 2 gives 1.25.
    EXPECT_NEAR(g.find("Boy/Leg").get()->localPosition().x, 1.25f, 1e-3);
    EXPECT_NEAR(leg->color.b, 0.625f, 1e-3);
    EXPECT_NEAR(leg->color.a, 0.6875f, 1e-3);  // the first key, without alpha, keeps it at 1
    g.frames(24);                              // 0.65 s: wrapped once, 0.25 s into the second round
    EXPECT_NEAR(g.find("Boy/Leg").get()->localPosition().y, 2.5f, 1e-3);
    anim->setBool("walk", false);
    // One frame after the flag clears, the frame and the leg are back at their starting values,
    // not held where the loop stopped.
    g.frames(1);
    EXPECT_EQ(body->frame, 0);
    EXPECT_FLOAT_EQ(g.find("Boy/Leg").get()->localPosition().x, 0.0f);
}

TEST(AnimationClip, CloneKeepsItsClipsOnItsOwnParts) {
    TestGame g(kScene);
    const ObjectRef copy = g.engine().instantiate(g.find("Boy"), Vec3{5, 0, 0});
    auto* anim = copy.get()->getComponent<AnimationController>();
    anim->setBool("walk", true);
    g.frames(16);
    // The clip names its target "Boy/Leg", yet the copy must move its own leg and leave the
    // original's at rest. The position is local, so the copy's offset of 5 does not enter into it.
    EXPECT_NEAR(copy.get()->child("Leg").get()->localPosition().x, 1.25f, 1e-3);
    EXPECT_FLOAT_EQ(g.find("Boy/Leg").get()->localPosition().x, 0.0f);
}

struct BadClip {
    const char* name;
    const char* clip;
    // Text that must occur somewhere in the load error.
    const char* mention;
};

class BadClips : public ::testing::TestWithParam<BadClip> {};

TEST_P(BadClips, AreLoadErrorsNamingTheProblem) {
    // The clip is spliced into a one-object scene, so each case spells out only the clip itself.
    const std::string scene =
        std::string(
            R"({"objects": [{"name": "A", "components": [{"type": "AnimationController", "fields": {"clips": [)") +
        GetParam().clip + "]}}]}]}";
    try {
        TestGame g(scene);
        // Reached only if the scene loads without complaint, which is itself the failure.
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().mention), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadClips,
    ::testing::Values(
        BadClip{"NoFlag", R"({"length": 1})", "needs a \"flag\""},
        BadClip{"UnknownKey", R"({"flag": "a", "speed": 2})", "unknown key 'speed'"},
        BadClip{"ZeroLength", R"({"flag": "a", "length": 0})", "above 0"},
        BadClip{"UnknownProperty", R"({"flag": "a", "tracks": [{"property": "scale", "keys": [[0, 1]]}]})",
                "unknown property"},
        BadClip{"ShortColour", R"({"flag": "a", "tracks": [{"property": "color", "keys": [[0, 1, 1]]}]})", "color key"},
        BadClip{"Backwards", R"({"flag": "a", "tracks": [{"property": "opacity", "keys": [[1, 1], [0, 0]]}]})",
                "backwards"},
        BadClip{"MissingTarget", R"({"flag": "a", "events": [{"time": 0, "target": "Nope", "method": "Play"}]})",
                "Nope"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace umbral::test
