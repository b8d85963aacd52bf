// The windowed game: the same engine, scene data and rules as the headless runner, drawn in a
// window, with sound, and played with the mouse, touch and keys.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "runner/HeadlessRunner.h"

namespace umbral {

struct WindowOptions {
    bool framesGiven = false;  // --frames was on the command line: stop after that many
    std::string screenshot;    // PNG of the window after the last frame
    // ... or after each of these frames instead, the frame in place of the "%d" in its name
    std::vector<uint64_t> screenshotAt;
    uint64_t benchFrames = 0;  // run this many frames and print frame-time percentiles
    std::string font;          // a TrueType file instead of the system's
    bool unpaced = false;      // with an input script: draw each frame without waiting for its 1/60 s
    std::string events;        // live keyboard and controller input played from a file (EventScript.h)
    int width = 1200;          // the window's first size; the canvas keeps 2:1 inside it
    int height = 600;
};

/// Exit codes as the headless runner's, and 3 when no window can be opened.
int runWindowed(const RunOptions& options, const WindowOptions& window, std::ostream& out, std::ostream& err);

/// The n-th percentile (0..100) of some samples, by the nearest rank.
double percentile(std::vector<double> samples, double n);

}  // namespace umbral
