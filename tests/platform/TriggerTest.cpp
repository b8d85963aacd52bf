// Trigger contacts: enter, stay and exit on both sides, for objects moved by position, and
// the leave reported when an area or its object is switched off or destroyed.
#include <box2d/box2d.h>

#include <cctype>
#include <map>
#include <random>
#include <set>

#include "Collider.h"
#include "Harness.h"
#include "PhysicsBody.h"
#include "Probe.h"

namespace umbral::test {
namespace {

// At the start nothing touches: Boy covers x from -3.25 to -2.75, Zone from -0.5 to 0.5 and Round
// from 9.5 to 10.5. None of them has a PhysicsBody. A journal line joins the label of the one that
// hears with the tag of the other, as in "zone:enter Player", so labels and tags differ to show
// which side is which.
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

// Keeps only the contact lines of one label, in the order they happened, so front is the first
// contact event and back the latest. Tests that call either without checking for an empty list
// rely on an event having come.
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
    // Two frames with the objects apart come first, so the enter below can only be due to the
    // move.
    EXPECT_TRUE(contacts(g, "zone").empty());
    g.find("Boy").get()->setPosition({0, 0, 0});  // a script's move, no body
    g.frames(2);                                  // steps at 0.04 and 0.06 s
    // The first step that finds the overlap gives the enter and the next one the stay; the two
    // never share a step here.
    EXPECT_EQ(contacts(g, "zone"), (std::vector<std::string>{"zone:enter Player", "zone:stay Player"}));
    EXPECT_EQ(contacts(g, "boy"), (std::vector<std::string>{"boy:enter zona", "boy:stay zona"}));
    g.find("Boy").get()->setPosition({3, 0, 0});
    // At x = 3 Boy begins at 2.75, well clear of Zone's edge at 0.5, and one step is enough to
    // report the exit.
    g.frames(2);
    EXPECT_EQ(contacts(g, "zone").back(), "zone:exit Player");
    EXPECT_EQ(contacts(g, "boy").back(), "boy:exit zona");
    // The pair must also be gone from the engine's own list, not just be reported as ended.
    EXPECT_EQ(g.engine().physics().contactCount(), 0u);
}

TEST(Triggers, CirclesAndBoxesMeetByTheirShapes) {
    TestGame g(kTriggerScene, 0, registerProbe);
    // Box corner near the circle: the boxes overlap, the shapes do not.
    g.find("Boy").get()->setPosition({10.6f, 0.95f, 0});
    g.frames(3);
    // Boy's nearest corner is at (10.35, 0.45), about 0.57 from the circle's centre and so outside
    // its radius of 0.5. The circle's bounding box reaches (10.5, 0.5) and does contain that
    // corner, so a test by bounds alone would report an enter.
    EXPECT_TRUE(contacts(g, "round").empty());
    // Now Boy spans x from 10.25 to 10.75 at the height of the centre, which cuts into the
    // circle's right side at 10.5.
    g.find("Boy").get()->setPosition({10.5f, 0.0f, 0});
    g.frames(3);
    EXPECT_EQ(contacts(g, "round").front(), "round:enter Player");
}

struct SwitchOff {
    const char* name;
    std::function<void(TestGame&)> act;
    // False only means that the zone's journal is not checked, not that it must stay silent.
    bool zoneHearsExit;  // the switched-off area's own scripts hear the leave
};

class TriggerSwitchOff : public ::testing::TestWithParam<SwitchOff> {};

// The change is made between frames while the pair is touching, and nothing moves, so the leave
// has to come from the switch itself.
TEST_P(TriggerSwitchOff, ReportsTheLeave) {
    TestGame g(kTriggerScene, 0, registerProbe);
    g.find("Boy").get()->setPosition({0, 0, 0});
    g.frames(3);
    GetParam().act(g);
    g.frames(3);
    // This holds in the OtherSideDeactivated case too, where Boy is the one switched off: its own
    // scripts still hear the exit.
    EXPECT_EQ(contacts(g, "boy").back(), "boy:exit zona");
    if (GetParam().zoneHearsExit) {
        EXPECT_EQ(contacts(g, "zone").back(), "zone:exit Player");
    }
    // No stays after the leave, and switching back on while inside is a new enter.
    const size_t n = contacts(g, "boy").size();
    g.frames(3);
    // An equal count rules out a repeated exit as well as late stays.
    EXPECT_EQ(contacts(g, "boy").size(), n);
}

// Four ways for a side to go: its collider's flag, its object's active state, its destruction, and
// the other object being switched off. The destroyed zone has no scripts left to ask, so only
// Boy's side is checked there.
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
    // Kept in one variable because contacts returns a new vector on each call, and begin and end
    // must belong to the same one.
    const auto c = contacts(g, "zone");
    EXPECT_EQ(std::count(c.begin(), c.end(), "zone:enter Player"), 2);
    EXPECT_EQ(std::count(c.begin(), c.end(), "zone:exit Player"), 1);
}

// Contacts between colliders that stand still are carried from step to step: every change
// that is not a move of the object must still start or end them.
struct StillChange {
    const char* name;
    // touch runs while the pair is apart and must start the contact; part runs while it is
    // touching and must end it. Both change the scene directly, with no call that tells the
    // physics about it.
    std::function<void(TestGame&)> touch, part;
};

class TriggerStillChange : public ::testing::TestWithParam<StillChange> {};

TEST_P(TriggerStillChange, StartsAndEndsTheContact) {
    TestGame g(kTriggerScene, 0, registerProbe);
    // Lets the engine settle on colliders at rest before the change, so the later enter cannot
    // come from a first look at new colliders.
    g.frames(3);
    ASSERT_TRUE(contacts(g, "zone").empty());
    GetParam().touch(g);
    g.frames(3);
    const auto entered = contacts(g, "zone");
    // Fatal, since front on an empty list would be undefined.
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
                                                           // A width of 7 spans -3.5 to 3.5 and covers Boy at
                                                           // -3.25 to -2.75; back at a width of 1 the edge
                                                           // returns to -0.5.
                                                           g.get<Collider>("Zone")->size = {7, 2};
                                                       },
                                                       [](TestGame& g) {
                                                           g.get<Collider>("Zone")->size = {1, 2};
                                                       }},
                                           StillChange{"the boy's collider shifts",
                                                       [](TestGame& g) {
                                                           // The offset puts the collider at -3 + 3 = 0, in the
                                                           // middle of Zone, while the object's position stays
                                                           // the same.
                                                           g.get<Collider>("Boy")->offset = {3, 0};
                                                       },
                                                       [](TestGame& g) {
                                                           g.get<Collider>("Boy")->offset = {0, 0};
                                                       }},
                                           StillChange{"the area stops being a trigger",
                                                       [](TestGame& g) {
                                                           // After this the two shapes go on overlapping. The
                                                           // contact ends only because clearing the flag leaves
                                                           // two solid colliders, and such a pair reports
                                                           // nothing.
                                                           g.get<Collider>("Boy")->offset = {3, 0};
                                                       },
                                                       [](TestGame& g) { g.get<Collider>("Zone")->trigger = false; }},
                                           StillChange{"the boy turns into a wide round trigger",
                                                       [](TestGame& g) {
                                                           // Several fields change before one step. A radius of
                                                           // 3 around x = -3 reaches 0, past Zone's edge at
                                                           // -0.5; shrinking it to 1 reaches only -2 and ends
                                                           // the contact. Both sides are triggers here, and
                                                           // each must still hear the other.
                                                           auto* boy = g.get<Collider>("Boy");
                                                           boy->trigger = true;
                                                           boy->shape = "circle";
                                                           boy->radius = 3.0f;
                                                       },
                                                       [](TestGame& g) { g.get<Collider>("Boy")->radius = 1.0f; }},
                                           StillChange{"the area moves onto the boy and off again",
                                                       [](TestGame& g) {
                                                           // Here the area moves and Boy stands still, the
                                                           // reverse of the earlier tests.
                                                           g.find("Zone").get()->setPosition({-3, 0, 0});
                                                       },
                                                       [](TestGame& g) {
                                                           g.find("Zone").get()->setPosition({0, 0, 0});
                                                       }}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // Test names may not hold spaces or apostrophes, so each character
                             // that is not a letter or digit becomes an underscore. The cast is
                             // needed because isalnum is undefined for negative char values.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(Triggers, NoStepsNoEventsWhileTheTimeScaleIsZero) {
    TestGame g(kTriggerScene, 0, registerProbe);
    g.engine().time().setTimeScale(0);
    g.find("Boy").get()->setPosition({0, 0, 0});
    // Thirty frames would hold many steps at normal speed, so an empty journal means that none was
    // run. The overlap is still found once time moves again.
    g.frames(30);
    EXPECT_TRUE(contacts(g, "zone").empty());
    g.engine().time().setTimeScale(1);
    g.frames(2);
    EXPECT_EQ(contacts(g, "zone").front(), "zone:enter Player");
}

// Contacts are carried over between colliders that did not change: whatever moves, grows,
// flips between trigger and solid or goes off, the touching pairs must stay exactly those of
// testing every pair of shapes at every step.
TEST(Triggers, CarriedContactsMatchTestingEveryPair) {
    constexpr int kLeaves = 36, kCarriers = 4;
    // A fixed seed repeats the same scene and changes on each run with the same library, so a
    // failure at a given step can be reproduced.
    std::mt19937 rng(17);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::string scene = R"({"objects": [)";
    for (int k = 0; k < kCarriers; ++k) {
        scene += (k ? ", " : "") + std::string(R"({"name": "Carrier)") + std::to_string(k) + R"(", "position": [)" +
                 std::to_string(uniform(0, 12)) + R"(, 0], "children": [)";
        // Leaves are dealt out in turn: Carrier0 gets L0, L4, L8 and so on, nine for each carrier.
        // The lookup below depends on it, finding L6 under Carrier2 because 6 % 4 is 2.
        for (int i = k; i < kLeaves; i += kCarriers) {
            // The same text serves as name, tag and label. Both halves of a journal line such as
            // "L3:enter L7" are then leaf names and can be compared with the names found by
            // testing the pairs.
            const std::string n = "L" + std::to_string(i);
            const bool circle = i % 5 == 0;
            scene += (i != k ? ", " : "") + std::string(R"({"name": ")") + n + R"(", "tag": ")" + n +
                     R"(", "position": [)" + std::to_string(uniform(-3, 3)) + ", " + std::to_string(uniform(-2, 2)) +
                     R"(], "components": [{"type": "Collider", "fields": {"shape": ")" + (circle ? "circle" : "box") +
                     R"(", "radius": )" + std::to_string(uniform(0.3f, 1.2f)) + R"(, "size": [)" +
                     std::to_string(uniform(0.3f, 2)) + ", " + std::to_string(uniform(0.3f, 2)) + R"(], "trigger": )" +
                     (i % 3 ? "true" : "false") + R"(}}, {"type": "Probe", "fields": {"label": ")" + n + R"("}}]})";
        }
        scene += "]}";
    }
    TestGame g(scene + "]}", 0, registerProbe);
    // Plain pointers are enough, because the test switches objects off but never destroys one.
    std::vector<SceneObject*> leaves, carriers;
    for (int k = 0; k < kCarriers; ++k) carriers.push_back(g.find("Carrier" + std::to_string(k)).get());
    for (int i = 0; i < kLeaves; ++i)
        leaves.push_back(g.find("Carrier" + std::to_string(i % kCarriers) + "/L" + std::to_string(i)).get());

    // A leaf counts only if its carrier is active too, which activeInHierarchy covers, and if its
    // collider is enabled.
    auto live = [](const SceneObject* o) { return o->activeInHierarchy() && o->getComponent<Collider>()->enabled; };
    // The independent answer to compare the engine with. Shapes are built straight from the
    // current fields in world coordinates, so both transforms are the identity. Rotation and scale
    // are left out, as this scene sets neither.
    auto overlap = [](const SceneObject* a, const SceneObject* b) {
        // Fills one of the two shapes owned by the caller and returns a reference to it, so the
        // result stays valid during the overlap test.
        auto shape = [](const SceneObject* o, b2PolygonShape& box, b2CircleShape& circle) -> const b2Shape& {
            const Collider& c = *o->getComponent<Collider>();
            const Vec3 p = o->position();
            const b2Vec2 centre(p.x + c.offset.x, p.y + c.offset.y);
            if (c.isCircle()) {
                circle.m_radius = c.radius;
                circle.m_p = centre;
                return circle;
            }
            // SetAsBox takes half the width and half the height.
            box.SetAsBox(c.size.x * 0.5f, c.size.y * 0.5f, centre, 0.0f);
            return box;
        };
        b2PolygonShape ba, bb;
        b2CircleShape ca, cb;
        b2Transform id;
        id.SetIdentity();
        return b2TestOverlap(&shape(a, ba, ca), 0, &shape(b, bb, cb), 0, id, id);
    };
    // Who touches whom, as the events told it and as every pair's test says.
    std::map<std::string, std::set<std::string>> told;
    // Position in the journal up to which events have been applied. It lives outside the loop so
    // that each event is counted once.
    size_t read = 0;
    int touching = 0;
    for (int step = 0; step < 400; ++step) {
        // Several changes fall between two steps, so one can undo or hide another, and the engine
        // must judge by the final state.
        for (int change = 0; change < 3; ++change) {
            SceneObject* o = leaves[rng() % kLeaves];
            Collider& c = *o->getComponent<Collider>();
            switch (rng() % 9) {
                case 0:
                case 1:
                    // Two of the nine numbers lead here, which makes moving a leaf twice as likely
                    // as any other single change.
                    o->translate(uniform(-0.6f, 0.6f), uniform(-0.4f, 0.4f));
                    break;
                case 2:
                    // Moves the leaves below the carrier without touching them, so the engine has
                    // to notice a change that comes from the parent.
                    carriers[rng() % kCarriers]->translate(uniform(-0.5f, 0.5f), 0);
                    break;
                case 3:
                    c.size = {uniform(0.3f, 2), uniform(0.3f, 2)};
                    break;
                case 4:
                    c.offset = {uniform(-0.5f, 0.5f), 0};
                    break;
                case 5:
                    c.trigger = !c.trigger;
                    break;
                case 6:
                    c.enabled = !c.enabled;
                    break;
                case 7:
                    o->setActive(!o->activeSelf());
                    // Flips the leaf's own flag, even below an inactive carrier, where it shows
                    // only once the carrier is active again.
                    break;
                case 8:
                    // Sets the state rather than flipping it, active in three cases out of four,
                    // so that the scene does not stay mostly empty.
                    carriers[rng() % kCarriers]->setActive(rng() % 4 != 0);
                    break;
            }
        }
        // No object here has a PhysicsBody, so the step itself moves nothing and the positions
        // read afterwards are those the engine tested.
        g.engine().runFrame(0.02);  // exactly one physics step
        const auto& j = Probe::journal(g.engine());
        for (; read < j.size(); ++read) {
            const std::string& e = j[read];
            const size_t colon = e.find(':');
            const std::string who = e.substr(0, colon), what = e.substr(colon + 1);
            if (what.rfind("enter ", 0) == 0) {
                // insert reports false for a partner already in the set, so a second enter without
                // an exit between them fails here.
                EXPECT_TRUE(told[who].insert(what.substr(6)).second) << e;
            } else if (what.rfind("exit ", 0) == 0) {
                // erase must remove exactly one name; zero would mean an exit without an enter.
                // Stays and other journal lines match neither branch and are skipped.
                EXPECT_EQ(told[who].erase(what.substr(5)), 1u) << e;
            }
        }
        std::map<std::string, std::set<std::string>> truth;
        for (int a = 0; a < kLeaves; ++a)
            for (int b = a + 1; b < kLeaves; ++b) {
                const SceneObject *oa = leaves[a], *ob = leaves[b];
                if (!live(oa) || !live(ob)) continue;
                // Two solid colliders report no contact, however much they overlap.
                if (!oa->getComponent<Collider>()->trigger && !ob->getComponent<Collider>()->trigger) continue;
                if (!overlap(oa, ob)) continue;
                // Entered in both directions, because each side gets its own event.
                truth[oa->name()].insert(ob->name());
                truth[ob->name()].insert(oa->name());
                ++touching;
            }
        // The last exit of a leaf leaves an empty set behind, while truth holds only leaves that
        // touch something. Without this the maps would differ although they agree on the contacts.
        std::erase_if(told, [](const auto& kv) { return kv.second.empty(); });
        // Fatal, because told carries over, and one wrong pair would make the following steps fail
        // too.
        ASSERT_EQ(told, truth) << "after step " << step;
    }
    // More than 400 touching pairs over 400 steps, so above one for each step on average.
    EXPECT_GT(touching, 400);  // the scene is crowded enough to mean something
}

// Ground has no PhysicsBody and must still hold a falling body up. Mama starts with her centre at
// 2 and is 1 high, so she drops 1.5 units, in roughly 0.55 s, and comes to rest with her centre at
// 0.5.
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
    // 180 frames make 3 seconds, well beyond the landing, so the values below describe a body
    // sliding along the ground.
    g.frames(180);
    const Vec3 p = g.find("Mama").get()->position();
    EXPECT_NEAR(p.y, 0.5f, 0.05f);  // resting on the ground's top at y = 0
    EXPECT_NEAR(p.x, 3.0f, 0.1f);   // still walking right at 1 unit a second
    // The speed must survive the landing, so contact with the ground may not slow her down.
    EXPECT_NEAR(g.get<PhysicsBody>("Mama")->velocity.x, 1.0f, 0.01f);
}

}  // namespace
}  // namespace umbral::test
