// Creation, start and frames: the order a component lives through, and what being inactive
// or disabled holds back.
#include "Harness.h"
#include "Probe.h"

namespace umbral::test {
namespace {

const char* kScene = R"({
  "objects": [
    {"name": "A", "components": [{"type": "Probe", "fields": {"label": "a"}}]},
    {"name": "B", "active": false, "components": [{"type": "Probe", "fields": {"label": "b"}}]},
    {"name": "C", "components": [{"type": "Probe", "enabled": false, "fields": {"label": "c"}}]},
    {"name": "Parent", "active": false, "children": [
      {"name": "Kid", "components": [{"type": "Probe", "fields": {"label": "k"}}]}]}
  ]
})";

TEST(Lifecycle, CreationStartAndFramesInOrder) {
    TestGame g(kScene, 0, registerProbe);
    auto& j = Probe::journal(g.engine());
    // Creation runs at load for active objects only, in scene order.
    EXPECT_EQ(j, (std::vector<std::string>{"a:create", "c:create"}));
    g.frames(1);
    // Start before the first frame; the disabled component is created but not started.
    EXPECT_EQ(j, (std::vector<std::string>{"a:create", "c:create", "a:start", "a:frame"}));
    g.frames(2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:frame"), 3);
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:start"), 1);
}

TEST(Lifecycle, InactiveObjectsWaitForCreationAndStart) {
    TestGame g(kScene, 0, registerProbe);
    g.frames(2);
    EXPECT_TRUE(events(g.engine(), "b").empty());
    g.find("B").setActive(true);
    // Creation at once, inside the activation; start before its first frame.
    EXPECT_EQ(events(g.engine(), "b"), (std::vector<std::string>{"b:create"}));
    g.frames(1);
    EXPECT_EQ(events(g.engine(), "b"), (std::vector<std::string>{"b:create", "b:start"}));
    auto& j = Probe::journal(g.engine());
    EXPECT_EQ(j.back(), "b:frame");
    // Off again: no frames, and a second activation creates nothing twice.
    g.find("B").setActive(false);
    const size_t before = j.size();
    g.frames(3);
    EXPECT_EQ(std::count(j.begin() + before, j.end(), "b:frame"), 0);
    g.find("B").setActive(true);
    g.frames(1);
    EXPECT_EQ(events(g.engine(), "b"), (std::vector<std::string>{"b:create", "b:start"}));
}

TEST(Lifecycle, ActiveFlagFollowsTheParentChain) {
    TestGame g(kScene, 0, registerProbe);
    EXPECT_TRUE(g.find("Parent/Kid").activeSelf());
    EXPECT_FALSE(g.find("Parent/Kid").activeInHierarchy());
    g.frames(1);
    EXPECT_TRUE(events(g.engine(), "k").empty());
    g.find("Parent").setActive(true);
    EXPECT_TRUE(g.find("Parent/Kid").activeInHierarchy());
    g.frames(1);
    EXPECT_EQ(events(g.engine(), "k"), (std::vector<std::string>{"k:create", "k:start"}));
}

TEST(Lifecycle, DisabledComponentStartsWhenEnabled) {
    TestGame g(kScene, 0, registerProbe);
    g.frames(2);
    EXPECT_EQ(events(g.engine(), "c"), (std::vector<std::string>{"c:create"}));
    g.get<Probe>("C")->enabled = true;
    g.frames(1);
    EXPECT_EQ(events(g.engine(), "c"), (std::vector<std::string>{"c:create", "c:start"}));
}

TEST(Lifecycle, AFrameHandlerThatThrowsIsLoggedAndThePassGoesOn) {
    // The first and the last of the pass fail, so the walk must go on past either end.
    TestGame g(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "fields": {"label": "a", "failFrames": true}}]},
        {"name": "B", "components": [{"type": "Probe", "fields": {"label": "b"}}]},
        {"name": "C", "components": [{"type": "Probe", "fields": {"label": "c", "failFrames": true}}]}]})",
               0, registerProbe);
    g.frames(2);
    const std::vector<std::string> frame{"a:frame", "b:frame", "c:frame"};
    auto& j = Probe::journal(g.engine());
    EXPECT_EQ(std::vector<std::string>(j.end() - 6, j.end() - 3), frame);
    EXPECT_EQ(std::vector<std::string>(j.end() - 3, j.end()), frame);
    const auto& log = g.engine().log().lines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "error in Probe.onFrame on 'A': broken on purpose"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "error in Probe.onFrame on 'C': broken on purpose"), 2);
}

TEST(Lifecycle, StartPrecedesTheFirstPhysicsStep) {
    TestGame g(R"({"objects": [{"name": "A", "components": [
        {"type": "Probe", "fields": {"label": "a", "journalSteps": true}}]}]})",
               0, registerProbe);
    g.frames(3);  // 0.05 s: two steps of 0.02 s
    EXPECT_EQ(events(g.engine(), "a"), (std::vector<std::string>{"a:create", "a:start", "a:step", "a:step"}));
}

TEST(Lifecycle, DestroyedObjectReadsAsMissingAfterTheFrame) {
    TestGame g(kScene, 0, registerProbe);
    const ObjectRef a = g.find("A");
    const Ref<Probe> probe = a.get()->getRef<Probe>();
    g.engine().destroy(a);
    EXPECT_TRUE(a.alive());  // still there until the end of the frame
    g.frames(1);
    EXPECT_FALSE(a.alive());
    EXPECT_EQ(probe.get(), nullptr);
    a.setActive(true);  // a no-op, not a crash
    // A new object may take the freed slot; the old handle still reads as missing.
    const ObjectRef fresh = g.engine().createObject("Fresh");
    EXPECT_EQ(fresh.index(), a.index());
    EXPECT_FALSE(a.alive());
    EXPECT_TRUE(fresh.alive());
}

TEST(Lifecycle, CloneCopiesFieldsAndPointsInnerReferencesAtTheCopy) {
    TestGame g(R"({
      "objects": [{"name": "Outside"}],
      "templates": [{"name": "Tpl", "components": [{"type": "Probe", "fields": {"label": "t", "count": 7, "target": "@templates/Tpl/Eye", "other": null}}],
                     "children": [{"name": "Eye"}]}]
    })",
               0, registerProbe);
    // Templates are inert: no creation, never found by tag.
    EXPECT_TRUE(events(g.engine()).empty());
    const ObjectRef copy = g.engine().instantiate(g.find("@templates/Tpl"), Vec3{3, 4, 0});
    auto* p = copy.get()->getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 7);
    EXPECT_EQ(p->target, copy.get()->child("Eye"));
    EXPECT_EQ(copy.get()->position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(events(g.engine()), (std::vector<std::string>{"t:create"}));
}

}  // namespace
}  // namespace umbral::test
