// Reading the playthrough's composed input scripts the way the runner does: a script and the
// segments it includes, and how many frames the whole lasts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "runner/InputScript.h"

namespace umbral::test {

/// A file's whole text; an unreadable script stops the parse with its name.
inline std::string readScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": cannot read the input script");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The frames a composed script lasts: its last event's frame and one more.
inline uint64_t scriptFrames(const std::string& file) {
    uint64_t frames = 0;
    for (const InputEvent& e : parseInputScript(readScriptFile(file), file, readScriptFile))
        frames = std::max(frames, e.frame + 1);
    return frames;
}

}  // namespace umbral::test
