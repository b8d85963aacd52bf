/*
 * Reads, writes and plays keyframe clips that are switched by boolean flags. The codec checks clip
 * data as it is read, and sample() and apply() rely on the result: at least one key per track,
 * times in order, enough numbers per key. Each frame onFrame() advances a clip's time, fire()
 * calls the events that time has passed, and apply() then writes the sampled values, so handlers
 * run before that clip's pose is set. Playback state sits in running_, matched to clips by index.
 */
#include "AnimationController.h"

#include <algorithm>
#include <cmath>

#include "Describe.h"
#include "Engine.h"
#include "FadeGroup.h"
#include "Image.h"
#include "Sprite.h"
#include "TextLabel.h"

namespace umbral {

namespace internal {

namespace {

using Property = ClipTrack::Property;

// Throws on a key outside the list, so a misspelt optional key is reported instead of quietly
// leaving its default in place.
void onlyKeys(const nlohmann::json& j, std::initializer_list<const char*> keys, const char* what) {
    if (!j.is_object()) throw FieldError(std::string("expected ") + what + " object, got " + brief(j));
    for (const auto& item : j.items()) {
        const std::string& k = item.key();
        if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return k == key; }))
            throw FieldError("unknown key '" + k + "' in " + what);
    }
}

float number(const nlohmann::json& j, const char* what) {
    if (!j.is_number()) throw FieldError(std::string(what) + " must be a number, got " + brief(j));
    return toFloat(j, what);
}

const char* propertyName(Property p) {
    switch (p) {
        case Property::Opacity:
            return "opacity";
        case Property::Position:
            return "position";
        case Property::Color:
            return "color";
        case Property::Frame:
            return "frame";
    }
    return "opacity";
}

// Compares against propertyName(), so reading and writing share one set of spellings.
Property propertyOf(const nlohmann::json& j) {
    if (!j.is_string()) throw FieldError("\"property\" must be a string");
    const std::string p = j.get<std::string>();
    for (Property q : {Property::Opacity, Property::Position, Property::Color, Property::Frame})
        if (p == propertyName(q)) return q;
    throw FieldError("unknown property '" + p + "' (opacity, position, color or frame)");
}

ClipTrack readTrack(const nlohmann::json& j, const RefResolver& r) {
    onlyKeys(j, {"target", "property", "keys"}, "a track");
    ClipTrack t;
    // A missing or null target stays none, which apply() takes as the controller's own object.
    if (j.contains("target") && !j["target"].is_null()) {
        if (!j["target"].is_string()) throw FieldError("\"target\" must be an object path");
        t.target = r.object(j["target"].get<std::string>());
    }
    if (!j.contains("property")) throw FieldError("a track needs a \"property\"");
    t.property = propertyOf(j["property"]);
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        throw FieldError("a track needs \"keys\": [[time, value...], ...]");
    // Least and greatest count of numbers after the time: 2 to 3 for position, 3 to 4 for colour,
    // exactly 1 for the others. With the time included, a position key is therefore an array of 3
    // or 4.
    const auto [lo, hi] = t.property == Property::Position ? std::pair{2u, 3u}
                          : t.property == Property::Color  ? std::pair{3u, 4u}
                                                           : std::pair{1u, 1u};
    for (const auto& k : j["keys"]) {
        if (!k.is_array() || k.size() < 1 + lo || k.size() > 1 + hi)
            throw FieldError(std::string("a ") + propertyName(t.property) + " key is [time, " +
                             (lo == hi ? "value" : std::to_string(lo) + " to " + std::to_string(hi) + " numbers") +
                             "], got " + brief(k));
        ClipKey key;
        key.time = number(k[0], "a key's time");
        // sample() needs ordered times to find its pair of keys. Equal times are accepted and make
        // a jump: [[0, 0], [1, 0], [1, 5]] holds 0 up to time 1.
        if (!t.keys.empty() && key.time < t.keys.back().time) throw FieldError("key times must not go backwards");
        for (size_t i = 1; i < k.size(); ++i) key.value.push_back(number(k[i], "a key's value"));
        if (t.property == Property::Color && key.value.size() == 3) key.value.push_back(1.0f);  // opaque
        t.keys.push_back(std::move(key));
    }
    return t;
}

ClipEvent readEvent(const nlohmann::json& j, const RefResolver& r) {
    onlyKeys(j, {"time", "target", "method", "arg"}, "an event");
    ClipEvent e;
    if (!j.contains("time")) throw FieldError("an event needs a \"time\"");
    e.time = number(j["time"], "\"time\"");
    if (j.contains("target") && !j["target"].is_null()) {
        if (!j["target"].is_string()) throw FieldError("\"target\" must be an object path");
        e.target = r.object(j["target"].get<std::string>());
    }
    if (!j.contains("method") || !j["method"].is_string()) throw FieldError("an event needs a \"method\" name");
    e.method = j["method"].get<std::string>();
    if (j.contains("arg")) {
        if (!j["arg"].is_string()) throw FieldError("\"arg\" must be a string");
        e.arg = j["arg"].get<std::string>();
    }
    return e;
}

}  // namespace

// {"flag": "fade", "when": true, "length": 1, "loop": false,
//  "tracks": [{"target": "Path", "property": "opacity", "keys": [[0, 1], [1, 0]]}],
//  "events": [{"time": 1, "target": "Path", "method": "Name", "arg": "text"}]}
template <>
struct Codec<AnimationClip> {
    static constexpr const char* type = "clip";
    static AnimationClip read(const nlohmann::json& j, const RefResolver& r) {
        onlyKeys(j, {"flag", "when", "length", "loop", "tracks", "events"}, "a clip");
        AnimationClip c;
        if (!j.contains("flag") || !j["flag"].is_string()) throw FieldError("a clip needs a \"flag\" name");
        c.flag = j["flag"].get<std::string>();
        if (j.contains("when")) {
            if (!j["when"].is_boolean()) throw FieldError("\"when\" must be true or false");
            c.when = j["when"].get<bool>();
        }
        if (j.contains("length")) c.length = number(j["length"], "\"length\"");
        // Written as a negation so that NaN is refused too. A looping clip divides by this length
        // through fmod, so zero must not get in.
        if (!(c.length > 0.0f)) throw FieldError("a clip's \"length\" must be above 0");
        if (j.contains("loop")) {
            if (!j["loop"].is_boolean()) throw FieldError("\"loop\" must be true or false");
            c.loop = j["loop"].get<bool>();
        }
        // Reads an optional list; an absent key leaves `out` empty. Errors are rethrown with the
        // list name and an index counted from 0, as in "tracks item 2: ...".
        auto list = [&](const char* key, auto readOne, auto& out) {
            if (!j.contains(key)) return;
            if (!j[key].is_array()) throw FieldError(std::string("\"") + key + "\" must be a list");
            for (size_t i = 0; i < j[key].size(); ++i) {
                try {
                    out.push_back(readOne(j[key][i], r));
                } catch (const FieldError& e) {
                    throw FieldError(std::string(key) + " item " + std::to_string(i) + ": " + e.what());
                }
            }
        };
        list("tracks", readTrack, c.tracks);
        list("events", readEvent, c.events);
        return c;
    }
    // Defaults are written out in full, except that an empty arg is left out. A colour read with
    // three numbers comes back with four, because readTrack() added the alpha.
    static nlohmann::json write(const AnimationClip& c) {
        nlohmann::json tracks = nlohmann::json::array();
        for (const ClipTrack& t : c.tracks) {
            nlohmann::json keys = nlohmann::json::array();
            for (const ClipKey& k : t.keys) {
                nlohmann::json key = nlohmann::json::array({shortFloat(k.time)});
                for (float v : k.value) key.push_back(shortFloat(v));
                keys.push_back(key);
            }
            tracks.push_back({{"target", Codec<ObjectRef>::write(t.target)},
                              {"property", propertyName(t.property)},
                              {"keys", keys}});
        }
        nlohmann::json events = nlohmann::json::array();
        for (const ClipEvent& e : c.events) {
            nlohmann::json ev = {
                {"time", shortFloat(e.time)}, {"target", Codec<ObjectRef>::write(e.target)}, {"method", e.method}};
            if (!e.arg.empty()) ev["arg"] = e.arg;
            events.push_back(ev);
        }
        return {{"flag", c.flag}, {"when", c.when},   {"length", shortFloat(c.length)},
                {"loop", c.loop}, {"tracks", tracks}, {"events", events}};
    }
    // A plain copy would still name the source's targets, so each track and event target is passed
    // through the mapper.
    static AnimationClip copy(const AnimationClip& c, const RefMapper& m) {
        AnimationClip out = c;
        for (ClipTrack& t : out.tracks) t.target = m.map(t.target);
        for (ClipEvent& e : out.events) e.target = m.map(e.target);
        return out;
    }
};

}  // namespace internal

ClassInfo AnimationController::describe() {
    return Describe<AnimationController>("AnimationController")
        .field("flags", &AnimationController::flags)
        .field("clips", &AnimationController::clips)
        .done();
}

namespace {

// The value of a track at time t: linear between keys (frames step), held before the first
// key and after the last.
std::vector<float> sample(const ClipTrack& track, double t) {
    // front() and back() need at least one key, which readTrack() guarantees for clips read from
    // data.
    const auto& keys = track.keys;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two returns above leave t strictly between the first and last times, so the search stops
    // inside the list with keys[i - 1].time < t <= keys[i].time.
    size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const ClipKey& a = keys[i - 1];
    const ClipKey& b = keys[i];
    // A frame holds until the next key's time is reached: between [0, 3] and [1, 4], t = 0.9 still
    // gives 3.
    if (track.property == ClipTrack::Property::Frame) return t >= b.time ? b.value : a.value;
    const double span = b.time - a.time;
    // With opacity keys [0, 1] and [1, 0], t = 0.25 gives u = 0.25 and a value of 1 + (0 - 1) *
    // 0.25 = 0.75.
    const float u = span > 0 ? static_cast<float>((t - a.time) / span) : 1.0f;
    std::vector<float> out(a.value.size());
    for (size_t k = 0; k < out.size(); ++k) {
        // Position keys of one track may mix two and three numbers. A z missing from the later key
        // holds the earlier key's z; a z missing from the earlier key is left out of the result,
        // and apply() then keeps the object's own.
        const float bv = k < b.value.size() ? b.value[k] : a.value[k];
        out[k] = a.value[k] + (bv - a.value[k]) * u;
    }
    return out;
}

void setColor(Color& c, const std::vector<float>& v) {
    c.r = v[0];
    c.g = v[1];
    c.b = v[2];
    if (v.size() > 3) c.a = v[3];
}

}  // namespace

// Writes the clip's pose at time t straight into the targets. It keeps no record of earlier
// values, so nothing is restored when a clip stops.
void AnimationController::apply(const AnimationClip& clip, double t) {
    for (const ClipTrack& track : clip.tracks) {
        SceneObject* o = track.target.isNone() ? &object() : track.target.get();
        if (!o) continue;  // the target was destroyed: nothing to move
        const std::vector<float> v = sample(track, t);
        switch (track.property) {
            case ClipTrack::Property::Opacity:
                // The first kind of component found takes the value and the others are left alone,
                // so on an object with both a FadeGroup and an Image only the group fades.
                if (auto* f = o->getComponent<FadeGroup>())
                    f->setAlpha(v[0]);
                else if (auto* i = o->getComponent<Image>())
                    i->color.a = std::clamp(v[0], 0.0f, 1.0f);
                else if (auto* s = o->getComponent<Sprite>())
                    s->color.a = std::clamp(v[0], 0.0f, 1.0f);
                else if (auto* l = o->getComponent<TextLabel>())
                    l->color.a = std::clamp(v[0], 0.0f, 1.0f);
                break;
            case ClipTrack::Property::Position: {
                const Vec3 p = o->localPosition();
                o->setLocalPosition({v[0], v[1], v.size() > 2 ? v[2] : p.z});
                break;
            }
            case ClipTrack::Property::Color:
                if (auto* i = o->getComponent<Image>())
                    setColor(i->color, v);
                else if (auto* s = o->getComponent<Sprite>())
                    setColor(s->color, v);
                else if (auto* l = o->getComponent<TextLabel>())
                    setColor(l->color, v);
                break;
            case ClipTrack::Property::Frame:
                // Rounds down, so a key value of 2.7 shows frame 2.
                if (auto* i = o->getComponent<Image>())
                    i->frame = static_cast<int>(std::floor(v[0]));
                else if (auto* s = o->getComponent<Sprite>())
                    s->frame = static_cast<int>(std::floor(v[0]));
                break;
        }
    }
}

// Calls the events in the window (from, to], with `from` itself included only on request.
// Adjoining windows therefore share no event: one at 0.5 fires in the step 0.4 to 0.5 and not
// again in 0.5 to 0.6.
void AnimationController::fire(const AnimationClip& clip, double from, double to, bool includeFrom) {
    for (size_t i = 0; i < clip.events.size(); ++i) {
        const ClipEvent e = clip.events[i];  // a handler may change the clip
        if (!(e.time > from || (includeFrom && e.time == from)) || e.time > to) continue;
        SceneObject* o = e.target.isNone() ? &object() : e.target.get();
        if (!o) continue;
        Component* target = nullptr;
        const MethodInfo* method = nullptr;
        // Components are tried in order and the first whose class has the method gets the call;
        // later ones with the same method are not called.
        for (const auto& c : o->components())
            if ((method = c->classInfo().findMethod(e.method))) {
                target = c.get();
                break;
            }
        // An unknown method is logged, and the clip's remaining events still get their turn.
        if (!target) {
            engine().log().write("animation clip '" + clip.flag + "' on '" + object().path() + "': no method '" +
                                 e.method + "' on '" + o->path() + "'");
            continue;
        }
        engine().callMethod(*target, *method, e.arg);
    }
}

void AnimationController::onFrame() {
    if (clips.empty()) return;
    // Keeps one state per clip. Entries for newly added clips start armed and not playing.
    running_.resize(clips.size());
    const double dt = engine().time().delta();
    // Clips are applied in list order, so when two write the same property in one frame the later
    // one wins.
    for (size_t i = 0; i < clips.size() && i < running_.size(); ++i) {
        const AnimationClip& clip = clips[i];
        Running& r = running_[i];
        // A flag that was never set reads false, so a clip with `when` false runs from the first
        // frame without a script touching its flag.
        const bool on = getBool(clip.flag) == clip.when;
        if (clip.loop) {
            if (!on) {
                // Done once, on the frame the flag leaves the value. Repeating it every idle frame
                // would overwrite whatever else moves these targets.
                if (r.playing) apply(clip, 0.0);  // back to the resting pose
                r.playing = false;
                continue;
            }
            if (!r.playing) {
                r.playing = true;
                r.time = 0.0;
                // A window of zero width that includes its start: only events at exactly 0 fire.
                // Time does not advance on the starting frame, so the first pose shown is that of
                // time 0.
                fire(clip, 0.0, 0.0, true);
            } else {
                const double prev = r.time;
                r.time += dt;
                if (r.time >= clip.length) {
                    // The wrap is split in two so that events on both sides of the seam fire. With
                    // length 1, time 0.9 and a step of 0.25, the first call covers 0.9 to 1, the
                    // time becomes 0.15, and the second covers 0 to 0.15 with 0 included.
                    fire(clip, prev, clip.length, false);
                    r.time = std::fmod(r.time, static_cast<double>(clip.length));
                    fire(clip, 0.0, r.time, true);
                } else {
                    fire(clip, prev, r.time, false);
                }
            }
            // Looks the clip up by index again, with a bounds check, because a handler called by
            // fire() may have changed the list.
            if (i < clips.size()) apply(clips[i], r.time);
            continue;
        }
        // A one-shot clip starts when its flag takes the value and plays to its end even if the
        // flag changes back meanwhile; it can start again once the flag has left the value.
        if (!on) r.armed = true;
        // Disarming at the start makes a held flag play the clip once. If the flag leaves the
        // value and returns during play, the clip is armed again and restarts from 0.
        if (on && r.armed) {
            r.armed = false;
            r.playing = true;
            r.time = 0.0;
            fire(clip, 0.0, 0.0, true);
        } else if (r.playing) {
            const double prev = r.time;
            // Stops exactly at the length, so events placed there fire and the final pose is
            // exact: 0.95 plus a step of 0.1 gives 1.0 for a clip of length 1, not 1.05.
            r.time = std::min(static_cast<double>(clip.length), r.time + dt);
            fire(clip, prev, r.time, false);
            // The pose at full length is still applied below in this frame. From the next frame
            // on, the clip leaves its targets alone until it starts again.
            if (r.time >= clip.length) r.playing = false;
        } else {
            continue;
        }
        if (i < clips.size()) apply(clips[i], r.time);
    }
}

}  // namespace umbral
