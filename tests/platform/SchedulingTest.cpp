// Delayed calls, repeating calls and timed routines.
#include <array>
#include <functional>
#include <limits>

#include "Harness.h"
#include "Probe.h"

namespace umbral::test {
namespace {

// The order of the objects matters: A, B, Keep is also the order of the create and start events
// that the test of ties spells out.
const char* kTwo = R"({
  "objects": [
    {"name": "A", "components": [{"type": "Probe", "fields": {"label": "a"}}]},
    {"name": "B", "components": [{"type": "Probe", "fields": {"label": "b"}}]},
    {"name": "Keep", "components": [{"type": "Probe", "fields": {"label": "keep"}}]}
  ]
})";
// Shares no name or label with kTwo, so events under the old labels can come only from the old
// objects.
const char* kOther = R"({"objects": [{"name": "Other"}]})";

// Reads through the pointer without a check, so the path must name an object that has a Probe.
Probe& probe(TestGame& g, const std::string& path) { return *g.get<Probe>(path); }

// Counts whole events equal to "label:Ping", so creates, starts and other methods' notes do not
// add to it.
int pings(TestGame& g, const std::string& label) {
    const auto e = events(g.engine(), label);
    return static_cast<int>(std::count(e.begin(), e.end(), label + ":Ping"));
}

TEST(DelayedCalls, RunInGameTimeAndNeverReplaceOneAnother) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "A").invoke("Ping", 0.5);
    probe(g, "A").invoke("Ping", 0.5);  // the same name again: both run
    // A frame is 1/60 s of game time, so 29 frames stop one short of the delay and the thirtieth
    // reaches it.
    g.frames(29);                       // 0.483 s
    EXPECT_EQ(pings(g, "a"), 0);
    g.frames(1);  // 0.5 s
    EXPECT_EQ(pings(g, "a"), 2);
}

TEST(DelayedCalls, WaitWhileTheTimeScaleIsZero) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "A").invoke("Ping", 0.1);
    g.engine().time().setTimeScale(0);
    // A full second's worth of frames, ten times the delay, with the game clock standing still.
    g.frames(60);
    EXPECT_EQ(pings(g, "a"), 0);
    g.engine().time().setTimeScale(1);
    // Six frames are 0.1 s, the whole delay. The call still needs all of it, since none was used
    // up during the pause.
    g.frames(6);
    EXPECT_EQ(pings(g, "a"), 1);
}

TEST(DelayedCalls, RunWhileInactiveButGoWithTheirObject) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "A").invoke("Ping", 0.1);
    probe(g, "B").invoke("Ping", 0.1);
    g.find("A").setActive(false);
    g.engine().destroy(g.find("B"));
    // Ten frames are about 0.17 s, past both delays, so b's missing Ping is not just a late one.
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
    // 40 frames are about 0.67 s, past the 0.5 s of both calls.
    g.frames(40);
    EXPECT_EQ(pings(g, "a"), 0);
    EXPECT_EQ(pings(g, "keep"), 1);
    // Keep's call has run and A's was dropped, so the queue is empty and holds no leftover of the
    // old scene.
    EXPECT_EQ(g.engine().pendingCalls(), 0u);
}

TEST(DelayedCalls, CallsOfDestroyedObjectsLeaveTheQueue) {
    TestGame g(kTwo, 0, registerProbe);
    std::vector<ObjectRef> clones;
    for (int i = 0; i < 3000; ++i) {
        clones.push_back(g.engine().instantiate(g.find("B"), Vec3{}));
        // The delays run from 100 s to 3099 s, far beyond the half second this test plays. No
        // clone's call comes due, so they can leave the queue only by being cleared out.
        clones.back().get()->getComponent<Probe>()->invoke("Ping", 100.0 + i);
    }
    probe(g, "A").invoke("Ping", 0.5);
    EXPECT_EQ(g.engine().pendingCalls(), 3001u);
    for (const ObjectRef& c : clones) g.engine().destroy(c);
    g.frames(1);
    // One frame is enough to clear the 3000 dead calls, and A's live one must still be there.
    EXPECT_EQ(g.engine().pendingCalls(), 1u);
    // Brings the total to 31 frames, about 0.52 s, so A's call comes due from the reduced queue.
    g.frames(30);
    EXPECT_EQ(pings(g, "a"), 1);
    EXPECT_EQ(pings(g, "b"), 0);
}

TEST(DelayedCalls, EarliestFirstAndFirstScheduledFirstOnTies) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "B").invoke("Ping", 0.2);
    probe(g, "A").invoke("Ping", 0.1);
    // Three calls share 0.1 s and must run in the order they were made: a:Ping, b:Say, a:Say. B's
    // Ping was made first of all but is due at 0.2 s, so it runs last.
    probe(g, "B").invoke("Say", 0.1);
    probe(g, "A").invoke("Say", 0.1);
    g.frames(20);
    // Say was given no text, so its events end in a blank after the method's name.
    EXPECT_EQ(events(g.engine()), (std::vector<std::string>{"a:create", "b:create", "keep:create", "a:start", "b:start",
                                                            "keep:start", "a:Ping", "b:Say ", "a:Say ", "b:Ping"}));
}

TEST(DelayedCalls, RepeatingCallsKeepTheirRhythm) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "A").invokeEvery("Count", 0.0, 1.0);
    g.frames(1);
    EXPECT_EQ(probe(g, "A").count, 1);  // first run at once
    // 599 frames in all. The tenth run was at 9 s and the eleventh is due at 10 s, one frame
    // later.
    g.frames(598);                      // 9.98 s: runs at 0, 1, ... 9
    EXPECT_EQ(probe(g, "A").count, 10);
    g.engine().time().setTimeScale(0);
    // Five seconds' worth of frames with game time stopped. The run due at 10 s was one frame away
    // and must not come.
    g.frames(300);
    EXPECT_EQ(probe(g, "A").count, 10);
}

// Repeats and single calls share one order; a call that comes round again within a frame waits
// for the next without holding the others back; a delay that is not a number runs at once.
TEST(DelayedCalls, RepeatsSingleCallsAndBadDelaysKeepOneOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(TestGame&)> schedule;
        int frames;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"a repeat's next run ties with a call scheduled before it ran",
         [](TestGame& g) {
             // The second repeat is queued when the first runs, at 0.1 s. By then B's call for 0.2
             // s has long been waiting, so B wins the tie: a, b, a.
             probe(g, "A").invokeEvery("Ping", 0.1, 0.1);
             probe(g, "B").invoke("Ping", 0.2);
         },
         12,
         {"a:Ping", "b:Ping", "a:Ping"}},
        {"two repeats on one rhythm alternate in the order they began",
         [](TestGame& g) {
             // Both run at 0 s and again at 0.5 s, which 31 frames cover. Keeping b before a the
             // second time means each next run is queued in the order the runs took place.
             probe(g, "B").invokeEvery("Ping", 0.0, 0.5);
             probe(g, "A").invokeEvery("Ping", 0.0, 0.5);
         },
         31,
         {"b:Ping", "a:Ping", "b:Ping", "a:Ping"}},
        {"a repeat every 0 s runs once a frame and holds no later call back",
         [](TestGame& g) {
             // Three frames reach 0.05 s. The repeat runs once in each, and B's call still gets
             // its turn in the third.
             probe(g, "Keep").invokeEvery("Ping", 0.0, 0.0);
             probe(g, "B").invoke("Ping", 0.05);
         },
         3,
         {"keep:Ping", "keep:Ping", "keep:Ping", "b:Ping"}},
        {"a NaN delay or interval reads as zero",
         [nan](TestGame& g) {
             // The two NaN calls fall in with the zero delay in the order they were made. The
             // repeat, its interval read as zero, runs in both frames. The call at 0.02 s misses
             // the first frame, at 0.017 s, and runs in the second.
             probe(g, "B").invoke("Ping", 0.0);
             probe(g, "A").invoke("Ping", nan);
             probe(g, "Keep").invokeEvery("Ping", nan, nan);
             probe(g, "A").invoke("Say", 0.02);
         },
         2,
         {"b:Ping", "a:Ping", "keep:Ping", "keep:Ping", "a:Say "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so that neither queued calls nor events carry over.
        TestGame g(kTwo, 0, registerProbe);
        c.schedule(g);
        g.frames(c.frames);
        std::vector<std::string> calls;
        for (const auto& e : events(g.engine()))
            if (e.find(":create") == std::string::npos && e.find(":start") == std::string::npos) calls.push_back(e);
        EXPECT_EQ(calls, c.calls);
    }
}

// Dropping thousands of dead calls at once must leave the live repeats with their intervals.
TEST(DelayedCalls, RepeatsOutliveACompactionOfTheQueue) {
    TestGame g(kTwo, 0, registerProbe);
    std::vector<ObjectRef> clones;
    for (int i = 0; i < 3000; ++i) {
        clones.push_back(g.engine().instantiate(g.find("B"), Vec3{}));
        // Every clone gets a different first time, 0.5 s plus its index, so a call that ended up
        // with another's time or interval would change the counts below.
        clones.back().get()->getComponent<Probe>()->invokeEvery("Count", 0.5 + i, 0.25);
    }
    probe(g, "A").invokeEvery("Count", 0.0, 0.25);
    // Clone 1234 is the one spared by the loop below, which keeps this reference valid to the end
    // of the test.
    Probe& survivor = *clones[1234].get()->getComponent<Probe>();
    for (size_t i = 0; i < clones.size(); ++i)
        if (i != 1234) g.engine().destroy(clones[i]);
    g.frames(1);
    EXPECT_EQ(g.engine().pendingCalls(), 2u);
    g.frames(60 * 1235);  // 1235 s: the survivor began at 1234.5 s
    // Runs at 0, 0.25 and so on up to 1235 s: four a second, plus the one at zero.
    EXPECT_EQ(probe(g, "A").count, 4 * 1235 + 1);
    // Runs at 1234.5, 1234.75 and 1235 s.
    EXPECT_EQ(survivor.count, 3);
    // A repeat stays in the queue after each run, so both are still pending.
    EXPECT_EQ(g.engine().pendingCalls(), 2u);
}

TEST(DelayedCalls, UnknownNamesAreLoggedNotFatal) {
    TestGame g(kTwo, 0, registerProbe);
    probe(g, "A").invoke("Nope", 0.1);
    g.frames(10);
    // back() on an empty log is undefined, hence ASSERT.
    ASSERT_FALSE(g.log().empty());
    EXPECT_NE(g.log().back().find("Nope"), std::string::npos);
}

// Many methods whose names agree in length and in their first, middle and last letters, and
// a derived class that binds one of its base's names to its own method.
class Lookalikes : public Probe {
public:
    // Pairs kNames[i] with kHits[i], so the two arrays must keep the same length and order. A new
    // name needs its own hit in the same place.
    static ClassInfo describe() {
        Describe<Lookalikes, Probe> d("Lookalikes");
        for (size_t i = 0; i < kNames.size(); ++i) d.method(kNames[i], kHits[i]);
        return d.done();
    }
    static constexpr std::array<const char*, 10> kNames = {"AaxaZ", "AbxbZ", "AcxcZ", "AdxdZ", "AexeZ",
                                                           "AfxfZ", "AgxgZ", "AhxhZ", "AixiZ", "Ax"};
    // One function for each index, because a registered method is a plain member pointer that
    // takes no argument and could not be told which name called it. Noting its own name lets the
    // test see which one ran.
    template <int N>
    void hit() {
        note(kNames[N]);
    }
    static constexpr std::array<void (Lookalikes::*)(), 10> kHits = {
        &Lookalikes::hit<0>, &Lookalikes::hit<1>, &Lookalikes::hit<2>, &Lookalikes::hit<3>, &Lookalikes::hit<4>,
        &Lookalikes::hit<5>, &Lookalikes::hit<6>, &Lookalikes::hit<7>, &Lookalikes::hit<8>, &Lookalikes::hit<9>};
};

// Inherits the ten lookalikes and binds Ping again, so a search has to prefer the nearest class
// and still reach the bases for the rest.
class PingsDifferently : public Lookalikes {
public:
    static ClassInfo describe() {
        return Describe<PingsDifferently, Lookalikes>("PingsDifferently")
            .method("Ping", &PingsDifferently::Other)
            .done();
    }
    void Other() { note("other Ping"); }
};

TEST(DelayedCalls, MethodsAreFoundByTheirExactNames) {
    TestGame g(
        R"({"objects": [{"name": "L", "components": [{"type": "PingsDifferently", "fields": {"label": "l"}}]}]})", 0,
        [](Registry& r) {
            r.add<Probe>();
            r.add<Lookalikes>();
            r.add<PingsDifferently>();
        });
    Probe& l = probe(g, "L");
    std::vector<std::string> expected;
    for (const char* name : Lookalikes::kNames) {
        l.invoke(name, 0.0);
        expected.push_back(std::string("l:") + name);
    }
    l.invoke("Ping", 0.0);
    // Expecting this note and no l:Ping shows that the derived binding replaces the base's and
    // does not run beside it.
    expected.push_back("l:other Ping");
    // Count leaves no event, so it is checked through the count field below.
    l.invoke("Count", 0.0);  // inherited from the base's base
    // Near misses: an unregistered name of the same pattern, one letter too many, one too few, an
    // empty name, a different case and a single letter.
    for (const char* missing : {"AjxjZ", "AaxaZ ", "Aaxa", "", "ping", "A"}) l.invoke(missing, 0.0);
    g.frames(1);
    auto ran = events(g.engine(), "l");
    // Drops the component's own create, start and frame notes and leaves the ones made by named
    // calls.
    std::erase_if(ran, [](const std::string& e) { return e == "l:create" || e == "l:start" || e == "l:frame"; });
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(l.count, 1);
    EXPECT_EQ(g.log().size(), 6u);  // each unknown name, once
}

// A routine on Probe: waits game seconds, then a frame, counting.
class Walker : public Probe {
public:
    // Registers no methods: Walk is called directly in C++ to make the routine, not looked up by
    // name.
    static ClassInfo describe() { return Describe<Walker, Probe>("Walker").done(); }
    Routine Walk() {
        note("walk 0");
        co_await waitSeconds(0.5);
        note("walk 1");
        // Waits for a frame and not for a time, so "walk 2" follows in the frame after "walk 1".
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

// Also looks for "never", so a routine that wrongly went on past StopRoutines would show up as the
// last event. Gives an empty string when nothing matches.
std::string lastWalk(TestGame& g) {
    std::string last;
    for (const auto& e : events(g.engine(), "w"))
        if (e.find("walk") != std::string::npos || e.find("never") != std::string::npos) last = e;
    return last;
}

const char* kWalker = R"({"objects": [{"name": "W", "components": [{"type": "Walker", "fields": {"label": "w"}}]}]})";

TEST(Routines, FirstStepAtOnceThenGameTimeAndFrames) {
    TestGame g(kWalker, 0, registerWalker);
    // get<Probe> gives the component as its base type, and the cast gets back to Walk, which only
    // Walker has.
    auto* w = dynamic_cast<Walker*>(g.get<Probe>("W"));
    w->startRoutine(w->Walk());
    // Checked before any frame: startRoutine runs the body itself as far as the first wait.
    EXPECT_EQ(lastWalk(g), "w:walk 0");
    g.frames(29);
    EXPECT_EQ(lastWalk(g), "w:walk 0");
    g.frames(1);
    EXPECT_EQ(lastWalk(g), "w:walk 1");
    // One frame is enough for "walk 2". The other four give a stopped routine the chance to resume
    // by mistake and note "never".
    g.frames(5);
    EXPECT_EQ(lastWalk(g), "w:walk 2");
    EXPECT_EQ(g.engine().runningRoutines(), 0u);
}

TEST(Routines, EndWhenTheObjectIsSwitchedOffOrDestroyed) {
    TestGame g(kWalker, 0, registerWalker);
    auto* w = dynamic_cast<Walker*>(g.get<Probe>("W"));
    w->startRoutine(w->Walk());
    // Off and on again with no frame between. Switching off ends the routine there and then, and
    // switching on does not bring it back, so the second of frames below never gets to "walk 1".
    g.find("W").setActive(false);
    g.find("W").setActive(true);
    g.frames(60);
    EXPECT_EQ(lastWalk(g), "w:walk 0");
    // A fresh routine, since the first is over. This time destroying the object has to end it.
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
    // Two seconds' worth of frames, four times the wait, with no game time passing.
    g.frames(120);
    EXPECT_EQ(lastWalk(g), "w:walk 0");
}

}  // namespace
}  // namespace umbral::test
