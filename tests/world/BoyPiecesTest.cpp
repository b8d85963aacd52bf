// The shipped boy pieces: each variant walks on the touch controls of the play canvas, raises
// its own walking flag, and plays that variant's walking frames of the boy's sheet (the cap and
// the bag are drawn into their own frames), coming back to that variant's standing frames; held
// still from the start, he stands in that variant's frames from the first frame.
#include <nlohmann/json.hpp>

#include <sstream>

#include "AnimationController.h"
#include "Harness.h"
#include "Sprite.h"
#include "world/PlayerMove.h"

namespace umbral::test {
namespace {

struct Variant {
    const char* piece;
    const char* walkFlag;
    int firstWalk, lastWalk;  // the variant's walking frames in art/boy/boy.svg
    int standing;             // its standing frame
};

class BoyPieces : public ::testing::TestWithParam<Variant> {};

TEST_P(BoyPieces, WalkOnTheTouchControlsWithTheirOwnLook) {
    const Variant v = GetParam();
    TestGame g(std::string(R"({"objects": [
        {"piece": ")") +
               v.piece + R"(", "position": [-2, -1.25]},
        {"piece": "Sounds"},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"piece": "PlayHud"}]},
        {"piece": "Fade"}]})");
    g.frames(2);
    const float start = g.find("Boy").get()->position().x;
    g.press("Canvas/Controles/Derecha");
    g.frames(30);
    const auto* anim = g.get<AnimationController>("Boy");
    EXPECT_GT(g.find("Boy").get()->position().x, start + 0.2f);
    EXPECT_TRUE(anim->getBool(v.walkFlag));
    const int walking = g.get<Sprite>("Boy")->frame;
    EXPECT_GE(walking, v.firstWalk);
    EXPECT_LE(walking, v.lastWalk);
    g.release("Canvas/Controles/Derecha");
    g.frames(2);
    EXPECT_FALSE(anim->getBool(v.walkFlag));
    EXPECT_EQ(g.get<Sprite>("Boy")->frame, v.standing);
    EXPECT_FALSE(g.get<PlayerMove>("Boy")->Derbool);
}

// A scene that opens on a conversation holds him still from the start: what he wears shows
// all the same, from the first frame drawn, not only once he has walked.
TEST_P(BoyPieces, WearTheirLookFromTheFirstFrameWhileHeldStill) {
    const Variant v = GetParam();
    TestGame g(std::string(R"({"objects": [
        {"piece": ")") +
               v.piece + R"(", "overrides": {"Boy": {"PlayerMove": {"movBool": false}}}},
        {"piece": "Sounds"},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"piece": "PlayHud"}]},
        {"piece": "Fade"}]})");
    g.frames(1);
    EXPECT_EQ(g.get<Sprite>("Boy")->frame, v.standing);
    g.frames(30);
    EXPECT_EQ(g.get<Sprite>("Boy")->frame, v.standing);
}

// The same in the story: Scena_21 opens on its ending's conversation, and Will has his cap on.
TEST(BoyPiece, WillWearsHisCapFromScena21sFirstFrame) {
    TempDir save;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.scene = "Scena_21";
    o.frames = 2;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/world/scripts/GorroPrimerFrame.txt";
    const RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const auto boy = nlohmann::json::parse(line)["components"];
    EXPECT_FALSE(boy["PlayerMove"]["movBool"].get<bool>()) << "no longer held still: the case is gone";
    EXPECT_EQ(boy["Sprite"]["frame"].get<int>(), 24) << "the cap's standing frame";
}

// The locker's "null" takes the boy out of sight until he leaves it; a door's "puerta" fades him
// out and back in over its 1.3 s even though the flag stays up.
TEST(BoyPiece, VanishesInTheLockerAndFadesThroughADoor) {
    TestGame g(R"({"objects": [{"piece": "Boy"}, {"piece": "Sounds"},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"piece": "PlayHud"}]}, {"piece": "Fade"}]})");
    auto* anim = g.get<AnimationController>("Boy");
    const auto* sprite = g.get<Sprite>("Boy");
    g.frames(2);
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
    anim->setBool("null", true);
    g.frames(2);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    anim->setBool("null", false);
    g.frames(3);
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);

    anim->setBool("puerta", true);
    g.frames(45);  // 0.75 s: inside the doorway
    EXPECT_LT(sprite->color.a, 0.05f);
    g.frames(45);  // past 1.3 s
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Variants, BoyPieces,
                         ::testing::Values(Variant{"Boy", "walk", 2, 7, 0}, Variant{"BoyHat", "walkgorro", 26, 31, 24},
                                           Variant{"BoyBag", "walkbolso", 34, 39, 32}),
                         [](const auto& info) { return std::string(info.param.piece); });

}  // namespace
}  // namespace umbral::test
