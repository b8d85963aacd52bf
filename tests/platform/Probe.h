// A test component that writes what happens to it into a journal kept in its engine.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "ClassInfo.h"
#include "Component.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral::test {

// Entries read "label:what", such as "a:start". All probes of one engine share a journal, so a
// test can check the order of events across objects, not just within one.
class Probe : public Component {
public:
    // The strings are the names that scenes and input scripts use, so renaming one breaks the test
    // data that mentions it.
    static ClassInfo describe() {
        return Describe<Probe>("Probe")
            .field("label", &Probe::label)
            .field("count", &Probe::count)
            .field("target", &Probe::target)
            .field("other", &Probe::other)
            .field("scene", &Probe::scene)
            .field("journalSteps", &Probe::journalSteps)
            .field("failFrames", &Probe::failFrames)
            .field("keep", &Probe::keep)
            .method("Ping", &Probe::Ping)
            .method("Count", &Probe::Count)
            .method("Say", &Probe::Say)
            .method("LoadAndGoOn", &Probe::LoadAndGoOn)
            .method("SwitchTargetOff", &Probe::SwitchTargetOff)
            .method("StopRoutines", &Probe::StopRoutines)
            .done();
    }

    std::string label = "p";
    int count = 0;
    ObjectRef target;
    Ref<Probe> other;
    std::string scene;
    bool journalSteps = false;
    bool failFrames = false;  // every frame throws after noting it
    bool keep = false;        // survives scene loads from its creation on

    // Returned by reference: a test may fetch it once and see the entries added later.
    static std::vector<std::string>& journal(Engine& e) { return e.classWide<Probe, std::vector<std::string>>(); }
    void note(const std::string& what) { journal(engine()).push_back(label + ":" + what); }

    void onCreate() override {
        note("create");
        if (keep) engine().keepAcrossLoads(objectRef());
    }
    void onStart() override { note("start"); }
    void onFrame() override {
        note("frame");
        if (failFrames) throw std::runtime_error("broken on purpose");
    }
    void onStep() override {
        // Off by default, since steps follow elapsed time rather than frames: 3 frames of 0.05 s
        // in total give two steps of 0.02 s, which would clutter exact comparisons.
        if (journalSteps) note("step");
    }
    void onTriggerEnter(const Contact& c) override { note("enter " + c.tag); }
    void onTriggerStay(const Contact& c) override { note("stay " + c.tag); }
    void onTriggerExit(const Contact& c) override { note("exit " + c.tag); }

    void Ping() { note("Ping"); }
    void Count() { ++count; }
    void Say(const std::string& text) { note("Say " + text); }
    // The entry is written after the request, so it shows both that the method ran on and which
    // scene was active at that moment.
    void LoadAndGoOn() {
        engine().loadScene(scene);
        note("after load request in " + engine().activeSceneName());
    }
    void SwitchTargetOff() { target.setActive(false); }
    void StopRoutines() { stopAllRoutines(); }
};

// Handed to TestGame so that the type "Probe" is known before its scene is read.
inline void registerProbe(Registry& r) { r.add<Probe>(); }

/// The journal entries that start with `label + ":"`, in order, without frames.
inline std::vector<std::string> events(Engine& e, const std::string& label = {}) {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the start, so label "a" takes "a:start" but not
    // "ba:start". An empty label takes the entries of all probes.
    for (const auto& s : Probe::journal(e))
        if ((label.empty() || s.rfind(label + ":", 0) == 0) && s.find(":frame") == std::string::npos) out.push_back(s);
    return out;
}

}  // namespace umbral::test
