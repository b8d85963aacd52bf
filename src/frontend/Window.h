// The windowed game: the same engine, scene data and rules as the headless runner, drawn in a
// window, with sound, and played with the mouse, touch, keys and controllers.
//
//   WindowOptions    what the command line asks of the window
//   Window           the game one frame at a time: start(), frame() while running(), end()
//   runWindowed      the platform's own loop over a Window: Desktop.cpp paces it with a
//                    sleep, Browser.cpp hands it to the browser's animation frames
//   percentile       the benchmark's figures
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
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
    bool unpaced = false;      // with an input or event script: draw each frame without waiting for its 1/60 s
    std::string events;        // live keyboard and controller input played from a file (EventScript.h)
    int width = 1200;          // the window's first size; the canvas keeps 2:1 inside it
    int height = 600;
};

/// The game in a window, driven from outside one frame at a time, so that each platform
/// keeps its own loop: a desktop's that sleeps to the next 1/60 s, a browser's that is called
/// back on each animation frame and must never block.
class Window {
public:
    Window(RunOptions options, WindowOptions window, std::ostream& out, std::ostream& err);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Reads the scripts, opens the window, builds the engine and loads the first scene.
    /// False when the run cannot go on: end() gives the status.
    bool start();
    /// True while frames remain: not yet at the frame count, the window not closed, nothing failed.
    [[nodiscard]] bool running() const;
    /// One frame: events, script, engine, drawing, sound, screenshots, figures. False when it
    /// failed: end() gives the status.
    bool frame();
    /// Whether the platform should hold each frame to 1/60 s (not for an unpaced replay).
    [[nodiscard]] bool paced() const;
    /// When the last frame began, on SDL's performance counter.
    [[nodiscard]] uint64_t frameStart() const;
    /// After the last frame: the final screenshot, the dump and the benchmark's figures
    /// (none of them after a failure). The exit status: 0, 1 or 2 as the headless runner's,
    /// 3 when no window could be opened.
    int end();

private:
    struct State;
    std::unique_ptr<State> s_;
};

/// Plays a whole run in a window with the platform's own loop; the exit status as end()'s.
/// In a browser it returns at once with 0 and the run goes on from the browser's animation
/// frames, the page closing the game with end()'s status (Browser.cpp).
int runWindowed(const RunOptions& options, const WindowOptions& window, std::ostream& out, std::ostream& err);

/// The n-th percentile (0..100) of some samples, by the nearest rank.
double percentile(std::vector<double> samples, double n);

}  // namespace umbral
