/*
 * Runs the game without a window and reports it as JSON. runHeadless registers the classes, reads
 * the input script, builds one Engine, starts a scene and then hands each frame to ScriptPlayer.
 * The player applies the frame's inputs, lets the engine run, and only then prints the dumps and
 * checks the expected scene. Failures travel as exceptions up to playFrame or runHeadless, which
 * turn them into a printed error and an exit status. A stop signal sets a flag that the frame loop
 * reads between frames, so an interrupted run still goes through finishSaves and the closing dump.
 */
#include "runner/HeadlessRunner.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Describe.h"
#include "Engine.h"
#include "Registry.h"
#include "SaveWriter.h"
#include "Untrusted.h"
#include "game/ClassList.h"
#include "runner/InputScript.h"

namespace umbral {

using nlohmann::json;

// Walks the registry alone, so it needs no engine or scene. Optional keys (default, translationOf,
// language, loads, when) are written only where there is something to say; a reader must take
// their absence as "none".
json listComponents(const Registry& registry) {
    json list = json::array();
    for (const auto& cls : registry.classes()) {
        // A fresh instance holds what the loader starts from: a value equal to its field's
        // "default" may be left out of the scene data (tools/scenefmt does).
        const std::unique_ptr<Component> fresh = cls->make ? cls->make() : nullptr;
        json fields = json::array();
        for (const auto& f : cls->fields) {
            json entry = {{"name", f.name}, {"type", registry.typeName(f)}};
            // A class that has no make function gives no instance to read, so its fields are
            // listed without a default.
            if (fresh) entry["default"] = f.write(*fresh);
            if (!f.translationOf.empty()) {
                entry["translationOf"] = f.translationOf;
                entry["language"] = f.language;
            }
            fields.push_back(std::move(entry));
        }
        json methods = json::array();
        for (const auto& m : cls->methods) {
            json method = {{"name", m.name}, {"text", m.takesText}};
            if (!m.loads.empty()) method["loads"] = m.loads;
            methods.push_back(std::move(method));
        }
        json entry = {{"type", cls->name}, {"fields", fields}, {"methods", methods}};
        // The scenes its own code loads: the story's checks follow these exits.
        for (const auto& exit : cls->loads) {
            json e = {{"scene", exit.scene}};
            if (!exit.when.empty()) e["when"] = exit.when;
            // The first push_back turns the absent "loads" into an array, so a class without exits
            // gets no such key at all.
            entry["loads"].push_back(std::move(e));
        }
        list.push_back(std::move(entry));
    }
    return {{"components", list}};
}

namespace {

// The registered fields of one component, keyed by name and written by each field's own write
// function, so values have the form that scene data uses.
json fieldsOf(const Component& c) {
    json out = json::object();
    for (const auto& f : c.classInfo().fields) out[f.name] = f.write(c);
    return out;
}

}  // namespace

// Flattens the fields of all components on the tagged object into one map. When two components
// share a field name, the earlier component's value is kept and the later one is left out. Without
// such an object "state" is an empty object, not an error.
json dumpState(const Engine& engine) {
    json state = json::object();
    if (const SceneObject* on = engine.findWithTag("On").get())
        for (const auto& c : on->components())
            for (const auto& f : c->classInfo().fields)
                if (!state.contains(f.name)) state[f.name] = f.write(*c);
    return {{"scene", engine.activeSceneName()},
            {"frame", engine.time().frame()},
            {"time", engine.time().now()},
            {"state", state},
            {"log", engine.log().lines()}};
}

// An unknown path gives {"path", "missing": true} instead of throwing, so a script can dump an
// object that may be gone and the run goes on.
json dumpObject(const Engine& engine, const std::string& path) {
    const SceneObject* o = engine.findByPath(path).get();
    if (!o) return {{"path", path}, {"missing", true}};
    json comps = json::object();
    std::map<std::string, int> seen;
    for (const auto& c : o->components()) {
        const std::string& type = c->classInfo().name;
        // The count starts at 0 for a type not seen yet. Three components of type Door get the
        // keys "Door", "Door#1" and "Door#2", in component order; without the suffix the later
        // ones would overwrite the first.
        const int n = seen[type]++;
        json fields = fieldsOf(*c);
        // Set after the registered fields, so the component's own flag wins over a registered
        // field that is also called "enabled".
        fields["enabled"] = c->enabled;
        comps[n == 0 ? type : type + "#" + std::to_string(n)] = fields;
    }
    const Vec3 p = o->position();
    return {{"path", path},
            {"active", o->activeSelf()},
            {"activeInHierarchy", o->activeInHierarchy()},
            {"tag", o->tag()},
            {"position", internal::Codec<Vec3>::write(p)},
            {"components", comps}};
}

// Each way the file can fail throws with the path in front, since runHeadless prints just the
// message.
std::string launchScene(const std::string& dataDir) {
    const std::string path = dataDir + "/game.json";
    FileBytes f = readWholeFile(path, kMaxSmallFileBytes);
    if (f.missing) throw std::runtime_error(path + ": missing (it names the launch scene)");
    if (!f.bytes) throw std::runtime_error(path + ": cannot read it: " + f.error);
    json j;
    try {
        j = parseJson(*f.bytes);
    } catch (const JsonTextError& e) {
        throw std::runtime_error(path + ": not valid JSON: " + e.what());
    }
    if (!j.is_object() || !j.contains("launchScene") || !j["launchScene"].is_string())
        throw std::runtime_error(path + ": needs {\"launchScene\": \"<scene name>\"}");
    // Any other key is refused, so a misspelt or stray setting stops the start instead of being
    // ignored.
    for (const auto& [k, v] : j.items())
        if (k != "launchScene") throw std::runtime_error(path + ": unknown key '" + k + "'");
    return j["launchScene"].get<std::string>();
}

// A variable that is set but empty counts as unset. With neither variable usable the folder is
// relative to the directory the program was started in.
std::string defaultSaveDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/umbral";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/umbral";
    return ".umbral-save";
}

namespace {

// Runs one script event before its frame. Throws ScriptError for a tester's mistake.
void apply(Engine& engine, const InputEvent& e, const std::string& label, bool strict, std::ostream& out) {
    // An event that carries its own file name, as one from an included segment can, is reported
    // under that file; the others use the script's label.
    const std::string& file = e.file.empty() ? label : e.file;
    auto fail = [&](const std::string& what) { return ScriptError(file + ":" + std::to_string(e.line) + ": " + what); };
    auto note = [&](const std::string& what) {
        engine.log().write("input line " + std::to_string(e.line) + ": " + what);
    };
    using V = InputEvent::Verb;
    switch (e.verb) {
        case V::Press:
        case V::Release:
        case V::Click: {
            const ObjectRef target = engine.findByPath(e.target);
            // Played against any scene, a script may tap what that scene lacks; a road's segment
            // that does has gone stale, and a strict run says so where it was written.
            if (target.isNone()) {
                if (strict) throw fail("no object at '" + e.target + "' in " + engine.activeSceneName());
                // Outside strict mode the miss becomes a log line and the run goes on, so one
                // script can be played against different scenes.
                note("no object at '" + e.target + "'");
                return;
            }
            const bool hit = e.verb == V::Press     ? engine.pointerPress(target)
                             : e.verb == V::Release ? engine.pointerRelease(target)
                                                    : engine.pointerClick(target);
            if (!hit && strict)
                throw fail("'" + e.target + "' has no live button in " + engine.activeSceneName() +
                           " (hidden, disabled or not interactable)");
            if (!hit) note("'" + e.target + "' has no live button");
            return;
        }
        case V::KeyDown:
            engine.input().press(e.target);
            return;
        case V::KeyUp:
            engine.input().release(e.target);
            return;
        case V::Call: {
            Component* target = nullptr;
            const MethodInfo* method = nullptr;
            // The target is first tried as a class name and only then as an object path, so a
            // registered class name hides an object at a path spelt the same.
            if (const ClassInfo* cls = engine.registry().find(e.target)) {
                // Picks the first match in scene order: a component of that very class, or of a
                // class whose immediate base it is. The base is compared one level up, not through
                // a longer chain. Components on inactive objects are passed over.
                for (Component* c : engine.sceneOrder())
                    if (&c->classInfo() == cls || (c->classInfo().base && cls->type == *c->classInfo().base)) {
                        if (!c->object().activeInHierarchy()) continue;
                        target = c;
                        break;
                    }
                if (!target) {
                    note("no active " + e.target + " to call " + e.name + " on");
                    return;
                }
                // Looked up on the found component's class, not on the class named in the script,
                // so a method that only the derived class registers can be called through the
                // base's name.
                method = target->classInfo().findMethod(e.name);
                if (!method) throw fail(e.target + " has no method '" + e.name + "'");
            } else {
                const SceneObject* o = engine.findByPath(e.target).get();
                if (!o) {
                    note("no object at '" + e.target + "'");
                    return;
                }
                // With a path, the first component that has a method of this name takes the call;
                // later ones with the same method are not called.
                for (const auto& c : o->components())
                    if ((method = c->classInfo().findMethod(e.name))) {
                        target = c.get();
                        break;
                    }
                if (!target) throw fail("no component on '" + e.target + "' has a method '" + e.name + "'");
            }
            engine.callMethod(*target, *method, e.value);
            return;
        }
        case V::Set: {
            const SceneObject* o = engine.findByPath(e.target).get();
            // Setting a field has no lenient form: a missing object, component or field is a
            // ScriptError whether or not the run is strict.
            if (!o) throw fail("no object at '" + e.target + "'");
            Component* target = nullptr;
            for (const auto& c : o->components())
                if (c->classInfo().name == e.type) {
                    target = c.get();
                    break;
                }
            if (!target) throw fail("'" + e.target + "' has no " + e.type);
            const FieldInfo* f = target->classInfo().findField(e.name);
            if (!f) throw fail(e.type + " has no field '" + e.name + "'");
            // Lets a field that refers to an object be set by path. A path that finds nothing
            // throws FieldError, which the catch below gives the script's file and line.
            struct Resolver : RefResolver {
                Engine* engine;
                ObjectRef object(const std::string& path) const override {
                    ObjectRef r = engine->findByPath(path);
                    if (r.isNone()) throw FieldError("no object at path '" + path + "'");
                    return r;
                }
            } resolver;
            // Must come before the read: the pointer has no initial value, and object() follows
            // it.
            resolver.engine = &engine;
            try {
                // The value is JSON text, so a string needs its quotes in the script: "left" is
                // accepted, a bare left is a syntax error.
                f->read(*target, parseJson(e.value), resolver);
            } catch (const FieldError& err) {
                // Both errors are rethrown as ScriptError because playFrame catches only that and
                // ExpectationFailed; as they are, they would pass through it.
                throw fail(e.type + "." + e.name + ": " + err.what());
            } catch (const JsonTextError& err) {
                throw fail(e.type + "." + e.name + ": " + err.what());
            }
            return;
        }
        case V::Dump:
            out << dumpState(engine).dump() << '\n';
            return;
        case V::DumpObject:
            out << dumpObject(engine, e.target).dump() << '\n';
            return;
        // Throws its own type instead of using fail(), so that playFrame can return 4 for a failed
        // expectation and 2 for a mistake in the script.
        case V::ExpectScene:
            if (engine.activeSceneName() != e.value)
                throw ExpectationFailed(file + ":" + std::to_string(e.line) + ": expected the scene '" + e.value +
                                        "' after frame " + std::to_string(e.frame) + ", but it is '" +
                                        engine.activeSceneName() + "'");
            return;
    }
}

}  // namespace

bool readInputScript(const std::string& file, std::vector<InputEvent>& events, std::ostream& err) {
    // Included segments are read the same way as the script itself.
    auto read = [](const std::string& path) {
        FileBytes f = readWholeFile(path, kMaxScriptFileBytes);
        if (!f.bytes) throw ScriptError(path + ": cannot read the input script: " + f.error);
        return std::move(*f.bytes);
    };
    try {
        // The outer read is inside the try as well, so an unreadable script and a malformed one
        // end the same way. On failure the caller's events keep what they held.
        events = parseInputScript(read(file), file, read);
    } catch (const ScriptError& e) {
        err << "error: " << printable(e.what(), kMaxMessageBytes) << '\n';
        return false;
    }
    return true;
}

void ScriptPlayer::before(Engine& engine, uint64_t frame, std::ostream& out) {
    // Inputs of a frame go in before it runs; its dumps print after it ran.
    dumps_.clear();
    // Needs events sorted by frame and a call for each frame in turn, since the loop stops at the
    // first event of another frame. With events at frames 0, 0 and 3, frame 0 takes two, frames 1
    // and 2 take none, and frame 3 takes the last; skipping frame 3 would hold back everything
    // from there on.
    for (; next_ < events_.size() && events_[next_].frame == frame; ++next_) {
        const InputEvent& e = events_[next_];
        if (e.verb == InputEvent::Verb::Dump || e.verb == InputEvent::Verb::DumpObject ||
            e.verb == InputEvent::Verb::ExpectScene)
            dumps_.push_back(&e);
        else
            apply(engine, e, label_, strict_, out);
    }
}

void ScriptPlayer::after(Engine& engine, std::ostream& out) {
    for (const InputEvent* e : dumps_) apply(engine, *e, label_, strict_, out);
    dumps_.clear();
}

int ScriptPlayer::playFrame(Engine& engine, uint64_t frame, double dt, std::ostream& out, std::ostream& err) {
    try {
        before(engine, frame, out);
        engine.runFrame(dt);
        // Checked before after(), so a frame that ended in a fatal error prints no dumps.
        if (engine.fatalError()) {
            err << "error: " << printable(*engine.fatalError(), kMaxMessageBytes) << '\n';
            return 1;
        }
        after(engine, out);
    } catch (const ExpectationFailed& e) {
        err << "error: " << printable(e.what(), kMaxMessageBytes) << '\n';
        return 4;
    } catch (const ScriptError& e) {
        err << "error: " << printable(e.what(), kMaxMessageBytes) << '\n';
        return 2;
    }
    return 0;
}

// Called once the frames are over; the names it logs are those that finish() hands back as
// unwritten.
bool finishSaves(Engine& engine) {
    const auto unwritten = engine.saveWriter().finish();
    for (const SaveWriter::Unwritten& u : unwritten)
        engine.log().write("save: cannot write " + u.name +
                           " at the end of the run, the previous save is kept: " + u.error);
    return unwritten.empty();
}

namespace {

// The signal that asked the run to stop, 0 while none has. A signal handler can reach nothing
// but a flag of this type with static storage: it is the one piece of state kept outside the
// engine, written by the handler and read by the frame loop.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signal) { stopSignal = signal; }

// SIGTERM and SIGINT, for one run, end it as its last frame does; the handlers that were
// there before come back when the run ends, or as soon as a signal came, so that a second one
// stops the program at once.
class StopSignals {
public:
    StopSignals() {
        // Cleared before the handlers go in: a signal left from an earlier run in this process
        // must not end this one, and one that arrives right after installation must not be wiped.
        stopSignal = 0;
        struct sigaction on {};
        on.sa_handler = onStopSignal;
        sigemptyset(&on.sa_mask);
        // System calls that a signal interrupts are resumed where the platform allows it, instead
        // of failing with EINTR in the middle of a run.
        on.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &on, &oldTerm_);
        ::sigaction(SIGINT, &on, &oldInt_);
    }
    ~StopSignals() { restore(); }
    // A copy would put the old handlers back a second time when it is destroyed.
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal that came, or 0; once one has, the old handlers are back.
    int caught() {
        // Read once into a local, so the test and the returned value agree even if another signal
        // arrives in between.
        const int s = stopSignal;
        if (s != 0) restore();
        return s;
    }

private:
    void restore() {
        // Both caught() and the destructor come here. The second visit does nothing, so it cannot
        // replace handlers that were set after the first.
        if (restored_) return;
        restored_ = true;
        ::sigaction(SIGTERM, &oldTerm_, nullptr);
        ::sigaction(SIGINT, &oldInt_, nullptr);
    }
    struct sigaction oldTerm_ = {};
    struct sigaction oldInt_ = {};
    bool restored_ = false;
};

}  // namespace

int runHeadless(const RunOptions& options, std::ostream& out, std::ostream& err) {
    Registry registry;
    registerAllClasses(registry);
    // Answered before the script is read, the signal handlers are set or an engine exists, so the
    // listing works without a data folder.
    if (options.listComponents) {
        out << listComponents(registry).dump(2) << '\n';
        return 0;
    }

    std::vector<InputEvent> events;
    if (!options.inputFile.empty() && !readInputScript(options.inputFile, events, err)) return 2;
    ScriptPlayer script(std::move(events), options.inputFile, options.strictInput);

    // Declared before the engine and so destroyed after it: the handlers stay in place while the
    // engine is torn down, unless a signal has already restored the old ones.
    StopSignals signals;
    EngineOptions eo;
    eo.dataDir = options.dataDir;
    eo.saveDir = options.saveDir.empty() ? defaultSaveDir() : options.saveDir;
    eo.seed = options.seed;
    eo.sceneDirs = options.sceneDirs;
    Engine engine(registry, eo);
    // The sink holds err by reference, so the stream has to outlive the engine.
    engine.log().setSink([&err](const std::string& line) { err << "log: " << line << '\n'; });
    engine.settings().forceFps(options.showFps);

    if (!options.resolveScene.empty()) {
        try {
            out << engine.resolvedScene(options.resolveScene).dump(1) << '\n';
        } catch (const LoadError& e) {
            err << "error: " << printable(e.what(), kMaxMessageBytes) << '\n';
            return 1;
        }
        return 0;
    }

    try {
        // A scene given in the options skips game.json entirely, so that file is needed only when
        // none is named.
        engine.startScene(options.scene.empty() ? launchScene(options.dataDir) : options.scene);
    } catch (const std::exception& e) {
        err << "error: " << printable(e.what(), kMaxMessageBytes) << '\n';
        return 1;
    }

    // A fixed frame length, not the clock, drives the engine; this is what makes two runs
    // comparable however fast the machine is.
    constexpr double kFrame = 1.0 / 60.0;
    int status = 0;
    // Script events at or beyond options.frames are not reached. With 0 frames the loop is skipped
    // and a requested dump shows the scene as it was started.
    for (uint64_t frame = 0; frame < options.frames; ++frame) {
        if (const int signal = signals.caught()) {
            engine.log().write("run: " + std::string(signal == SIGINT ? "SIGINT" : "SIGTERM") + " after frame " +
                               std::to_string(frame) + "; the run ends here");
            // SIGINT is 2 and SIGTERM 15 on Linux, giving 130 and 143, as shells report a process
            // ended by a signal.
            status = 128 + signal;
            break;
        }
        if ((status = script.playFrame(engine, frame, kFrame, out, err))) break;
    }
    // What the run handed to the disk is there before it reports: a last save that failed is
    // said, and a run that would have ended well ends with its own status.
    if (!finishSaves(engine) && status == 0) status = 5;
    // Statuses 1, 2 and 4 stop the run midway and get no final dump; 5 still does, because the
    // game itself ran to its end. The dump reads the log after finishSaves has written to it.
    if (options.dumpState && (status == 0 || status == 5 || status > 128)) out << dumpState(engine).dump() << '\n';
    return status;
}

}  // namespace umbral
