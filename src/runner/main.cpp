// The game executable. Without a flag it opens a window and plays; `--headless` runs the
// deterministic headless game. Built with UMBRAL_NO_WINDOW (the node build) it has only the
// headless game.
#include <charconv>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Untrusted.h"
#include "runner/HeadlessRunner.h"
#ifndef UMBRAL_NO_WINDOW
#include "frontend/Window.h"
#endif

namespace {

// A count of frames or a seed: digits only, within 64 bits. Left to itself the option parser
// turns "-1" or a number too large into a count that never ends.
const CLI::Validator kCount(
    [](std::string& text) -> std::string {
        uint64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, ec] = std::from_chars(text.data(), end, value);
        if (text.empty() || ec != std::errc() || stop != end)
            return "expected a whole number from 0 to 18446744073709551615, got '" + umbral::printable(text, 40) + "'";
        return {};
    },
    "COUNT");

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"umbral: a side-scrolling narrative adventure"};
    umbral::RunOptions o;
#ifdef UMBRAL_NO_WINDOW
    struct {
        std::string screenshot, events, font;
        std::vector<uint64_t> screenshotAt;
        uint64_t benchFrames = 0;
        bool unpaced = false;
    } w;  // the window's options are still read, so that a command line means the same
#else
    umbral::WindowOptions w;
#endif
    bool headless = false;
    app.add_flag("--headless", headless, "Run without a window, deterministically");
    app.add_option("--data", o.dataDir, "Scene data folder")->capture_default_str();
    app.add_option("--save-dir", o.saveDir, "Persistent data folder (default: the user's data folder)");
    app.add_option("--scene", o.scene, "Start scene (default: the launch scene)");
    app.add_option("--scene-dir", o.sceneDirs, "A further folder of scene files, looked in before <data>/scenes");
    auto* frames = app.add_option("--frames", o.frames, "Frames to run (the window: until it is closed)")
                       ->check(kCount)
                       ->capture_default_str();
    app.add_option("--seed", o.seed, "Random seed")->check(kCount)->capture_default_str();
    app.add_option("--input", o.inputFile, "Input script");
    app.add_flag("--dump-state", o.dumpState, "Print the state as JSON at the end");
    app.add_flag("--strict-input", o.strictInput,
                 "A press, release or click of the input script that finds no live button is an error");
    app.add_flag("--fps", o.showFps, "Show the frame-rate overlay (whatever the settings say)");
    app.add_flag("--list-components", o.listComponents, "Print every component class with its fields and methods");
    app.add_option("--resolve-scene", o.resolveScene,
                   "Print the scene as a load binds it (pieces and mounts resolved), as JSON");
    app.add_option("--screenshot", w.screenshot, "Window: write a PNG of the window after the last frame");
    app.add_option("--screenshot-at", w.screenshotAt,
                   "Window: write the screenshot after each of these frames instead (FILE's %d: the frame)")
        ->delimiter(',')
        ->check(kCount);
    app.add_option("--bench-frames", w.benchFrames, "Window: run N frames and print frame-time percentiles")
        ->check(kCount);
    app.add_option("--events", w.events, "Window: keyboard and controller input played from a file");
    app.add_option("--font", w.font, "Window: a TrueType font file (default: found through fontconfig)");
    app.add_flag("--unpaced", w.unpaced, "Window: play an input or event script's frames as fast as they are drawn");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (headless || o.listComponents || !o.resolveScene.empty()) return umbral::runHeadless(o, std::cout, std::cerr);
#ifdef UMBRAL_NO_WINDOW
    (void)frames;
    std::cerr << "umbral: this build has no window; run it with --headless\n";
    return 3;
#else
    w.framesGiven = frames->count() > 0;
    if (w.benchFrames > 0) {
        // Measured at the canvas's own size: no scaling on the way to the window.
        w.width = 800;
        w.height = 400;
    }
    return umbral::runWindowed(o, w, std::cout, std::cerr);
#endif
}
