// An animation controller driven by named boolean flags. Scripts set and read flags; the
// scene data decides what each flag shows through clips: while a clip's flag has the clip's
// value, the clip plays keyframes on opacity, position, colour or sprite frame of objects,
// and calls methods by name at set times. Clips run on game time inside the engine, so a
// headless run and a windowed run of the same input end in the same state.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

/// One keyframe: a time in seconds from the clip's start and the value there (1 number for
/// opacity and frame, 2 or 3 for position, 3 or 4 for colour).
struct ClipKey {
    float time = 0.0f;
    std::vector<float> value;
};

/// Keyframes on one property of one object (the controller's own object when none is named).
struct ClipTrack {
    enum class Property { Opacity, Position, Color, Frame };
    ObjectRef target;
    Property property = Property::Opacity;
    std::vector<ClipKey> keys;
};

/// A method called by name on the first component of `target` that has it, at `time`.
struct ClipEvent {
    float time = 0.0f;
    ObjectRef target;
    std::string method;
    std::string arg;
};

struct AnimationClip {
    std::string flag;  // the flag that runs the clip
    bool when = true;  // ... while it has this value
    float length = 1.0f;
    bool loop = false;  // a looping clip runs while the flag holds and rests on its first keys after
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

class AnimationController : public Component {
public:
    static ClassInfo describe();

    /// Flags and their values; a flag never set reads false.
    std::map<std::string, bool> flags;
    /// What the flags show (scene data).
    std::vector<AnimationClip> clips;

    void setBool(const std::string& flag, bool value) { flags[flag] = value; }
    [[nodiscard]] bool getBool(const std::string& flag) const {
        auto it = flags.find(flag);
        return it != flags.end() && it->second;
    }

    void onFrame() override;

private:
    struct Running {
        bool armed = true;  // a one-shot clip waits for its flag to take the value again
        bool playing = false;
        double time = 0.0;
    };
    void apply(const AnimationClip& clip, double t);
    void fire(const AnimationClip& clip, double from, double to, bool includeFrom);
    std::vector<Running> running_;
};

}  // namespace umbral
