// Delayed calls, repeating calls and timed routines.
#include "Harness.h"
#include "Probe.h"

namespace umbral::test {
namespace {

const char* kTwo = R"({
  "objects": [
    {"name": "A", "components": [{"type": "Probe", "fields": {"label": "a"}}]},
    {"name": "B", "components": [{"type": "Probe", "fields": {"label": "b"}}]},
    {"name": "Keep", "components": [{"type": "Probe", "fields": {"label": "keep"}}]}
  ]
})";
const char* kOther = R"({"objects": [{"name": "Other"}]})";

Probe& probe(TestGame& g, const std::string& path) { return *g.get<Probe>(path); }

int pings(TestGame& g, const std::string& label) {
    const auto e = events(g.engine(), label);
    return static_cast<int>(std::count(e.begin(), e.end(), label + ":Ping"));
}

TEST(DelayedCalls, RunInGameTimeAndNeverReplaceOneAnother) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "A").invoke("Ping", 0.5);
    probe(g, "A").invoke("Ping", 0.5);  // the same name again: both run
    g.frames(29);                       // 0.483 s
    EXPECT_EQ(pings(g, "a"), 0);
    g.frames(1);  // 0.5 s
    EXPECT_EQ(pings(g, "a"), 2);
}

TEST(DelayedCalls, WaitWhileTheTimeScaleIsZero) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "A").invoke("Ping", 0.1);
    g.engine().time().setTimeScale(0);
    g.frames(60);
    EXPECT_EQ(pings(g, "a"), 0);
    g.engine().time().setTimeScale(1);
    g.frames(6);
    EXPECT_EQ(pings(g, "a"), 1);
}

TEST(DelayedCalls, RunWhileInactiveButGoWithTheirObject) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "A").invoke("Ping", 0.1);
    probe(g, "B").invoke("Ping", 0.1);
    g.find("A").setActive(false);
    g.engine().destroy(g.find("B"));
    g.frames(10);
    EXPECT_EQ(pings(g, "a"), 1);
    EXPECT_EQ(pings(g, "b"), 0);
}

TEST(DelayedCalls, ASceneLoadDropsThemExceptForSurvivors) {
    TestGame g(kTwo, 0, registerProbe);
    g.engine().keepAcrossLoads(g.find("Keep"));
    probe(g, "A").invoke("Ping", 0.5);
    probe(g, "Keep").invoke("Ping", 0.5);
    g.engine().loadSceneText("Other", kOther, "other");
    g.frames(40);
    EXPECT_EQ(pings(g, "a"), 0);
    EXPECT_EQ(pings(g, "keep"), 1);
    EXPECT_EQ(g.engine().pendingCalls(), 0u);
}

TEST(DelayedCalls, CallsOfDestroyedObjectsLeaveTheQueue) {
    TestGame g(kTwo, 0, registerProbe);
    std::vector<ObjectRef> clones;
    for (int i = 0; i < 3000; ++i) {
        clones.push_back(g.engine().instantiate(g.find("B"), Vec3{}));
        clones.back().get()->getComponent<Probe>()->invoke("Ping", 100.0 + i);
    }
    probe(g, "A").invoke("Ping", 0.5);
    EXPECT_EQ(g.engine().pendingCalls(), 3001u);
    for (const ObjectRef& c : clones) g.engine().destroy(c);
    g.frames(1);
    EXPECT_EQ(g.engine().pendingCalls(), 1u);
    g.frames(30);
    EXPECT_EQ(pings(g, "a"), 1);
    EXPECT_EQ(pings(g, "b"), 0);
}

TEST(DelayedCalls, EarliestFirstAndFirstScheduledFirstOnTies) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "B").invoke("Ping", 0.2);
    probe(g, "A").invoke("Ping", 0.1);
    probe(g, "B").invoke("Say", 0.1);
    probe(g, "A").invoke("Say", 0.1);
    g.frames(20);
    EXPECT_EQ(events(g.engine()), (std::vector<std::string>{"a:create", "b:create", "keep:create", "a:start", "b:start",
                                                            "keep:start", "a:Ping", "b:Say ", "a:Say ", "b:Ping"}));
}

TEST(DelayedCalls, RepeatingCallsKeepTheirRhythm) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "A").invokeEvery("Count", 0.0, 1.0);
    g.frames(1);
    EXPECT_EQ(probe(g, "A").count, 1);  // first run at once
    g.frames(598);                      // 9.98 s: runs at 0, 1, ... 9
    EXPECT_EQ(probe(g, "A").count, 10);
    g.engine().time().setTimeScale(0);
    g.frames(300);
    EXPECT_EQ(probe(g, "A").count, 10);
}

TEST(DelayedCalls, UnknownNamesAreLoggedNotFatal) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "A").invoke("Nope", 0.1);
    g.frames(10);
    ASSERT_FALSE(g.log().empty());
    EXPECT_NE(g.log().back().find("Nope"), std::string::npos);
}

// A routine on Probe: waits game seconds, then a frame, counting.
class Walker : public Probe {
public:
    static ClassInfo describe() { return Describe<Walker, Probe>("Walker").done(); }
    Routine Walk() {
        note("walk 0");
        co_await waitSeconds(0.5);
        note("walk 1");
        co_await nextFrame();
        note("walk 2");
        StopRoutines();  // from inside: ends at the next suspension
        co_await nextFrame();
        note("never");
    }
};

void registerWalker(Registry& r) {
    r.add<Probe>();
    r.add<Walker>();
}

std::string lastWalk(TestGame& g) {
    std::string last;
    for (const auto& e : events(g.engine(), "w"))
        if (e.find("walk") != std::string::npos || e.find("never") != std::string::npos) last = e;
    return last;
}

const char* kWalker = R"({"objects": [{"name": "W", "components": [{"type": "Walker", "fields": {"label": "w"}}]}]})";

TEST(Routines, FirstStepAtOnceThenGameTimeAndFrames) {
    TestGame g(kWalker, 0, registerWalker);
    auto* w = dynamic_cast<Walker*>(g.get<Probe>("W"));
    w->startRoutine(w->Walk());
    EXPECT_EQ(lastWalk(g), "w:walk 0");
    g.frames(29);
    EXPECT_EQ(lastWalk(g), "w:walk 0");
    g.frames(1);
    EXPECT_EQ(lastWalk(g), "w:walk 1");
    g.frames(5);
    EXPECT_EQ(lastWalk(g), "w:walk 2");
    EXPECT_EQ(g.engine().runningRoutines(), 0u);
}

TEST(Routines, EndWhenTheObjectIsSwitchedOffOrDestroyed) {
    TestGame g(kWalker, 0, registerWalker);
    auto* w = dynamic_cast<Walker*>(g.get<Probe>("W"));
    w->startRoutine(w->Walk());
    g.find("W").setActive(false);
    g.find("W").setActive(true);
    g.frames(60);
    EXPECT_EQ(lastWalk(g), "w:walk 0");
    w->startRoutine(w->Walk());
    g.engine().destroy(g.find("W"));
    g.frames(1);
    EXPECT_EQ(g.engine().runningRoutines(), 0u);
}

TEST(Routines, PausedGameTimeHoldsTheirWaits) {
    TestGame g(kWalker, 0, registerWalker);
    auto* w = dynamic_cast<Walker*>(g.get<Probe>("W"));
    w->startRoutine(w->Walk());
    g.engine().time().setTimeScale(0);
    g.frames(120);
    EXPECT_EQ(lastWalk(g), "w:walk 0");
}

}  // namespace
}  // namespace umbral::test
