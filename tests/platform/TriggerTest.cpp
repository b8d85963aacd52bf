// Trigger contacts: enter, stay and exit on both sides, for objects moved by position, and
// the leave reported when an area or its object is switched off or destroyed.
#include <cctype>

#include "Collider.h"
#include "Harness.h"
#include "PhysicsBody.h"
#include "Probe.h"

namespace umbral::test {
namespace {

const char* kTriggerScene = R"({
  "objects": [
    {"name": "Boy", "tag": "Player", "position": [-3, 0], "components": [
      {"type": "Collider", "fields": {"size": [0.5, 1]}},
      {"type": "Probe", "fields": {"label": "boy"}}]},
    {"name": "Zone", "tag": "zona", "components": [
      {"type": "Collider", "fields": {"size": [1, 2], "trigger": true}},
      {"type": "Probe", "fields": {"label": "zone"}}]},
    {"name": "Round", "tag": "redondo", "position": [10, 0], "components": [
      {"type": "Collider", "fields": {"shape": "circle", "radius": 0.5, "trigger": true}},
      {"type": "Probe", "fields": {"label": "round"}}]}
  ]
})";

std::vector<std::string> contacts(TestGame& g, const std::string& label) {
    std::vector<std::string> out;
    for (const auto& e : events(g.engine(), label))
        if (e.find("enter") != std::string::npos || e.find("stay") != std::string::npos ||
            e.find("exit") != std::string::npos)
            out.push_back(e);
    return out;
}

TEST(Triggers, EnterStayExitOnBothSidesForAPositionMovedObject) {
    TestGame g(kTriggerScene, 0, registerProbe);
    g.frames(2);
    EXPECT_TRUE(contacts(g, "zone").empty());
    g.find("Boy").get()->setPosition({0, 0, 0});  // a script's move, no body
    g.frames(2);                                  // steps at 0.04 and 0.06 s
    EXPECT_EQ(contacts(g, "zone"), (std::vector<std::string>{"zone:enter Player", "zone:stay Player"}));
    EXPECT_EQ(contacts(g, "boy"), (std::vector<std::string>{"boy:enter zona", "boy:stay zona"}));
    g.find("Boy").get()->setPosition({3, 0, 0});
    g.frames(2);
    EXPECT_EQ(contacts(g, "zone").back(), "zone:exit Player");
    EXPECT_EQ(contacts(g, "boy").back(), "boy:exit zona");
    EXPECT_EQ(g.engine().physics().contactCount(), 0u);
}

TEST(Triggers, CirclesAndBoxesMeetByTheirShapes) {
    TestGame g(kTriggerScene, 0, registerProbe);
    // Box corner near the circle: the boxes overlap, the shapes do not.
    g.find("Boy").get()->setPosition({10.6f, 0.95f, 0});
    g.frames(3);
    EXPECT_TRUE(contacts(g, "round").empty());
    g.find("Boy").get()->setPosition({10.5f, 0.0f, 0});
    g.frames(3);
    EXPECT_EQ(contacts(g, "round").front(), "round:enter Player");
}

struct SwitchOff {
    const char* name;
    std::function<void(TestGame&)> act;
    bool zoneHearsExit;  // the switched-off area's own scripts hear the leave
};

class TriggerSwitchOff : public ::testing::TestWithParam<SwitchOff> {};

TEST_P(TriggerSwitchOff, ReportsTheLeave) {
    TestGame g(kTriggerScene, 0, registerProbe);
    g.find("Boy").get()->setPosition({0, 0, 0});
    g.frames(3);
    GetParam().act(g);
    g.frames(3);
    EXPECT_EQ(contacts(g, "boy").back(), "boy:exit zona");
    if (GetParam().zoneHearsExit) {
        EXPECT_EQ(contacts(g, "zone").back(), "zone:exit Player");
    }
    // No stays after the leave, and switching back on while inside is a new enter.
    const size_t n = contacts(g, "boy").size();
    g.frames(3);
    EXPECT_EQ(contacts(g, "boy").size(), n);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerSwitchOff,
    ::testing::Values(SwitchOff{"ColliderDisabled", [](TestGame& g) { g.get<Collider>("Zone")->enabled = false; },
                                true},
                      SwitchOff{"ObjectDeactivated", [](TestGame& g) { g.find("Zone").setActive(false); }, true},
                      SwitchOff{"ObjectDestroyed", [](TestGame& g) { g.engine().destroy(g.find("Zone")); }, false},
                      SwitchOff{"OtherSideDeactivated", [](TestGame& g) { g.find("Boy").setActive(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, SwitchingBackOnWhileInsideEntersAgain) {
    TestGame g(kTriggerScene, 0, registerProbe);
    g.find("Boy").get()->setPosition({0, 0, 0});
    g.frames(3);
    g.get<Collider>("Zone")->enabled = false;
    g.frames(3);
    g.get<Collider>("Zone")->enabled = true;
    g.frames(2);
    const auto c = contacts(g, "zone");
    EXPECT_EQ(std::count(c.begin(), c.end(), "zone:enter Player"), 2);
    EXPECT_EQ(std::count(c.begin(), c.end(), "zone:exit Player"), 1);
}

// Contacts between colliders that stand still are carried from step to step: every change
// that is not a move of the object must still start or end them.
struct StillChange {
    const char* name;
    std::function<void(TestGame&)> touch, part;
};

class TriggerStillChange : public ::testing::TestWithParam<StillChange> {};

TEST_P(TriggerStillChange, StartsAndEndsTheContact) {
    TestGame g(kTriggerScene, 0, registerProbe);
    g.frames(3);
    ASSERT_TRUE(contacts(g, "zone").empty());
    GetParam().touch(g);
    g.frames(3);
    const auto entered = contacts(g, "zone");
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.front(), "zone:enter Player");
    EXPECT_EQ(contacts(g, "boy").front(), "boy:enter zona");
    GetParam().part(g);
    g.frames(3);
    EXPECT_EQ(contacts(g, "zone").back(), "zone:exit Player");
    EXPECT_EQ(contacts(g, "boy").back(), "boy:exit zona");
    EXPECT_EQ(g.engine().physics().contactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Triggers, TriggerStillChange,
                         ::testing::Values(StillChange{"the area grows",
                                                       [](TestGame& g) {
                                                           g.get<Collider>("Zone")->size = {7, 2};
                                                       },
                                                       [](TestGame& g) {
                                                           g.get<Collider>("Zone")->size = {1, 2};
                                                       }},
                                           StillChange{"the boy's collider shifts",
                                                       [](TestGame& g) {
                                                           g.get<Collider>("Boy")->offset = {3, 0};
                                                       },
                                                       [](TestGame& g) {
                                                           g.get<Collider>("Boy")->offset = {0, 0};
                                                       }},
                                           StillChange{"the area stops being a trigger",
                                                       [](TestGame& g) {
                                                           g.get<Collider>("Boy")->offset = {3, 0};
                                                       },
                                                       [](TestGame& g) { g.get<Collider>("Zone")->trigger = false; }},
                                           StillChange{"the boy turns into a wide round trigger",
                                                       [](TestGame& g) {
                                                           auto* boy = g.get<Collider>("Boy");
                                                           boy->trigger = true;
                                                           boy->shape = "circle";
                                                           boy->radius = 3.0f;
                                                       },
                                                       [](TestGame& g) { g.get<Collider>("Boy")->radius = 1.0f; }},
                                           StillChange{"the area moves onto the boy and off again",
                                                       [](TestGame& g) {
                                                           g.find("Zone").get()->setPosition({-3, 0, 0});
                                                       },
                                                       [](TestGame& g) {
                                                           g.find("Zone").get()->setPosition({0, 0, 0});
                                                       }}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(Triggers, NoStepsNoEventsWhileTheTimeScaleIsZero) {
    TestGame g(kTriggerScene, 0, registerProbe);
    g.engine().time().setTimeScale(0);
    g.find("Boy").get()->setPosition({0, 0, 0});
    g.frames(30);
    EXPECT_TRUE(contacts(g, "zone").empty());
    g.engine().time().setTimeScale(1);
    g.frames(2);
    EXPECT_EQ(contacts(g, "zone").front(), "zone:enter Player");
}

TEST(Physics, DynamicBodyFallsOntoSolidGround) {
    TestGame g(R"({
      "gravity": [0, -9.81],
      "objects": [
        {"name": "Mama", "position": [0, 2], "components": [
          {"type": "Collider", "fields": {"size": [0.5, 1]}},
          {"type": "PhysicsBody", "fields": {"velocity": [1, 0]}}]},
        {"name": "Ground", "position": [0, -0.5], "components": [
          {"type": "Collider", "fields": {"size": [100, 1]}}]}
      ]
    })");
    g.frames(180);
    const Vec3 p = g.find("Mama").get()->position();
    EXPECT_NEAR(p.y, 0.5f, 0.05f);  // resting on the ground's top at y = 0
    EXPECT_NEAR(p.x, 3.0f, 0.1f);   // still walking right at 1 unit a second
    EXPECT_NEAR(g.get<PhysicsBody>("Mama")->velocity.x, 1.0f, 0.01f);
}

}  // namespace
}  // namespace umbral::test
