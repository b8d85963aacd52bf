// The shipped boy pieces: each variant walks on the touch controls of the play canvas, raises
// its own walking flag, and shows the hat or the bag only when it is that variant.
#include "AnimationController.h"
#include "Harness.h"
#include "Sprite.h"
#include "world/PlayerMove.h"

namespace umbral::test {
namespace {

struct Variant {
    const char* piece;
    const char* walkFlag;
    float hat, bag;  // opacity while walking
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
    EXPECT_FLOAT_EQ(g.get<Sprite>("Boy/Cabeza/Gorro")->color.a, v.hat);
    EXPECT_FLOAT_EQ(g.get<Sprite>("Boy/Mochila")->color.a, v.bag);
    g.release("Canvas/Controles/Derecha");
    g.frames(2);
    EXPECT_FALSE(anim->getBool(v.walkFlag));
    EXPECT_FALSE(g.get<PlayerMove>("Boy")->Derbool);
}

INSTANTIATE_TEST_SUITE_P(Variants, BoyPieces,
                         ::testing::Values(Variant{"Boy", "walk", 0, 0}, Variant{"BoyHat", "walkgorro", 1, 0},
                                           Variant{"BoyBag", "walkbolso", 0, 1}),
                         [](const auto& info) { return std::string(info.param.piece); });

}  // namespace
}  // namespace umbral::test
