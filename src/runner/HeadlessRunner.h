// The deterministic headless game: loads the scene data, plays an input script frame by
// frame at exactly 60 frames a second, and prints JSON dumps. Same data, seed and script:
// the same bytes out.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runner/InputScript.h"

namespace umbral {

class Engine;
class Registry;

struct RunOptions {
    std::string dataDir = "data";
    std::string saveDir;                 // empty: a folder of the game under the user's data folder
    std::string scene;                   // empty: the launch scene of <data>/game.json
    std::vector<std::string> sceneDirs;  // looked in before <data>/scenes (test fixtures)
    uint64_t frames = 600;
    uint64_t seed = 0;
    std::string inputFile;  // empty: no input
    bool dumpState = false;
    bool listComponents = false;
    std::string resolveScene;  // not empty: print that scene as a load binds it, and stop
    bool showFps = false;      // the frame-rate overlay for this run, whatever the settings say
    bool strictInput = false;  // a press, release or click that finds no live button stops the run (status 2)
};

/// Exit codes: 0 done, 1 bad scene data, 2 bad input script or command line, 4 an `expect`
/// line of the script did not hold, 5 done but the last save did not reach the disk, 128 + N
/// ended early by signal N (SIGTERM or SIGINT: the run ends as its last frame would, the last
/// record written).
int runHeadless(const RunOptions& options, std::ostream& out, std::ostream& err);

/// The end of a run: waits for the save writes still under way and logs each file whose last
/// record did not reach the disk. False when one did not.
bool finishSaves(Engine& engine);

/// {"components":[{"type", "fields":[{"name","type"}], "methods":[{"name","text","loads"?}], "loads"?}]}:
/// "loads" lists the scenes the class's own code (or the method) loads, each {"scene","when"?}.
nlohmann::json listComponents(const Registry& registry);
/// The state dump: scene, frame, time, the fields of the components on the object tagged "On", log.
nlohmann::json dumpState(const Engine& engine);
/// One object: path, active flags, position, and each component's registered fields.
nlohmann::json dumpObject(const Engine& engine, const std::string& path);
/// The launch scene named by <data>/game.json; throws std::runtime_error.
std::string launchScene(const std::string& dataDir);
/// Reads and parses an input script; on failure writes "error: ..." to err and returns false.
bool readInputScript(const std::string& file, std::vector<InputEvent>& events, std::ostream& err);

/// Plays an input script frame by frame, the same way for every front end: before(frame)
/// applies that frame's events, the caller runs the frame, after() prints its dumps.
/// Both throw ScriptError for a tester's mistake (status 2).
class ScriptPlayer {
public:
    /// `strict`: a press, release or click that finds no object, or no live button, at its path
    /// is a ScriptError naming the script's file and line, not a log line.
    ScriptPlayer(std::vector<InputEvent> events, std::string label, bool strict = false)
        : events_(std::move(events)), label_(std::move(label)), strict_(strict) {}
    void before(Engine& engine, uint64_t frame, std::ostream& out);
    void after(Engine& engine, std::ostream& out);
    /// One whole frame of `dt` seconds with its events and dumps. Returns 0 to go on, or the
    /// run's exit status after writing why to err: 1 for a failed scene load, 2 for the script.
    int playFrame(Engine& engine, uint64_t frame, double dt, std::ostream& out, std::ostream& err);

private:
    std::vector<InputEvent> events_;
    std::string label_;
    bool strict_ = false;
    size_t next_ = 0;
    std::vector<const InputEvent*> dumps_;
};

/// The default persistent data folder: $XDG_DATA_HOME/umbral or ~/.local/share/umbral.
std::string defaultSaveDir();

}  // namespace umbral
