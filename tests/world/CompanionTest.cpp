// Background characters: each pose or facing follows the boy in and out of the character's
// area, and nobody else's collider triggers it.
#include <functional>
#include <string>

#include "AnimationController.h"
#include "Harness.h"
#include "Sprite.h"

namespace umbral::test {
namespace {

// One background character: the component under test as JSON, and a probe that reads its pose or
// facing and must be true only while the boy is in the area.
struct CharacterCase {
    const char* name;
    const char* component;
    std::function<bool(TestGame&)> reacting;
};

class Characters : public ::testing::TestWithParam<CharacterCase> {};

// The figure carries both a Sprite and an AnimationController, so one scene serves every case,
// whichever of the two the component drives.
TEST_P(Characters, ReactWhileTheBoyIsNear) {
    TestGame g(std::string(R"({"objects": [
      {"name": "Boy", "tag": "Player", "position": [-5, 0], "components": [{"type": "Collider", "fields": {"size": [0.4, 0.8]}}]},
      {"name": "Dog", "tag": "enemy", "position": [-5, 0], "components": [{"type": "Collider", "fields": {"size": [0.4, 0.4]}}]},
      {"name": "Figure", "components": [
        {"type": "Sprite"}, {"type": "AnimationController"},
        {"type": "Collider", "fields": {"size": [2, 2], "trigger": true}}, )") +
               GetParam().component + "]}]}");
    const auto& reacting = GetParam().reacting;
    // The dog stays in the area to the end, so the last check also shows that it cannot keep the
    // reaction going once the boy has left.
    g.find("Dog").get()->setPosition({0, 0, 0});
    g.frames(3);
    EXPECT_FALSE(reacting(g));
    // At x 0.5 the boy spans 0.3 to 0.7, well within the area's -1 to 1, yet stands clearly to one
    // side of the figure, which matters for the case that checks facing.
    g.find("Boy").get()->setPosition({0.5f, 0, 0});
    g.frames(3);
    EXPECT_TRUE(reacting(g));
    g.find("Boy").get()->setPosition({-5, 0, 0});
    g.frames(3);
    EXPECT_FALSE(reacting(g));
}

bool flag(TestGame& g, const char* name) { return g.get<AnimationController>("Figure")->getBool(name); }

// Each component names Figure as its target, which is where the probes look. The turning case
// reads flipX directly, so the sprite must start unflipped for the first check to hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, Characters,
    ::testing::Values(CharacterCase{"MotherCleans", R"({"type": "MamaScript2", "fields": {"animator": "Figure"}})",
                                    [](TestGame& g) { return flag(g, "limpia"); }},
                      CharacterCase{"IthanTalks", R"({"type": "IthanScript", "fields": {"animator": "Figure"}})",
                                    [](TestGame& g) { return flag(g, "habla"); }},
                      CharacterCase{"FigureLooks",
                                    R"({"type": "FuncionalidadDona", "fields": {"animatorDona": "Figure"}})",
                                    [](TestGame& g) { return flag(g, "ve"); }},
                      CharacterCase{"FigureTurns", R"({"type": "IAbasica", "fields": {"sprite": "Figure"}})",
                                    [](TestGame& g) { return g.get<Sprite>("Figure")->flipX; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace umbral::test
