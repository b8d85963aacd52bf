// Test helpers for the game executable in a real window on a virtual display of its own
// (xvfb-run): run it with arguments and collect what it printed.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "Harness.h"

namespace umbral::test {

inline std::string slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Windowed {
    int code = -1;
    std::string out, err;
};

/// Runs the game executable in a window on a display of its own; `tag` names its output files.
inline Windowed runWindow(const TempDir& dir, const std::string& tag, const std::string& args) {
    const std::string out = dir.path() + "/" + tag + ".out", err = dir.path() + "/" + tag + ".err";
    const std::string cmd =
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' '" +
        std::string(UMBRAL_BINARY) + "' --data '" + sourceData() + "' " + args + " > '" + out + "' 2> '" + err + "'";
    Windowed w;
    const int status = std::system(cmd.c_str());
    w.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    w.out = slurp(out);
    w.err = slurp(err);
    return w;
}

}  // namespace umbral::test
