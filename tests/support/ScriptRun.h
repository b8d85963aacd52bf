// One headless run of a shipped scene from an input script, with its dumps kept in order: the
// state dumps by frame, the object dumps as a list per path.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Harness.h"

namespace umbral::test {

struct ScriptRun {
    RunResult result;
    std::map<int, nlohmann::json> states;                        // frame of the dump line -> state
    std::map<std::string, std::vector<nlohmann::json>> objects;  // path -> its dumps, in order

    /// The n-th dump of `path` (an empty object, and a failure, when there is none).
    const nlohmann::json& object(const std::string& path, size_t n = 0) const {
        auto it = objects.find(path);
        if (it == objects.end() || n >= it->second.size()) {
            ADD_FAILURE() << "no dump " << n << " of " << path;
            static const nlohmann::json none = nlohmann::json::object();
            return none;
        }
        return it->second[n];
    }
    /// A label's text in the n-th dump of `path`.
    std::string text(const std::string& path, size_t n = 0) const {
        return object(path, n)["components"]["TextLabel"].value("text", "");
    }
};

/// Runs the headless game with `o` and sorts what it printed.
inline ScriptRun runScript(const RunOptions& o) {
    ScriptRun run;
    run.result = runHeadless(o);
    std::istringstream lines(run.result.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '{') continue;
        auto j = nlohmann::json::parse(line);
        if (j.contains("path")) {
            const std::string path = j["path"];
            run.objects[path].push_back(std::move(j));
        } else {
            const int frame = j["frame"].get<int>() - 1;  // the dump counts frames from 1
            run.states[frame] = std::move(j);
        }  // the dump counts frames from 1
    }
    return run;
}

/// Runs `script` (a path under tests/) on the shipped data from `scene` (empty: the launch
/// scene) for `frames`.
inline ScriptRun runScript(const std::string& script, const std::string& saveDir, uint64_t frames,
                           const std::string& scene = {}) {
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = saveDir;
    o.scene = scene;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/" + script;
    o.frames = frames;
    o.seed = 7;
    return runScript(o);
}

}  // namespace umbral::test
