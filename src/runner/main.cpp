// The game executable. `--headless` runs the deterministic headless game; without it the
// window front end plays.
#include <iostream>

#include <CLI/CLI.hpp>

#include "runner/HeadlessRunner.h"

int main(int argc, char** argv) {
    CLI::App app{"umbral: a side-scrolling narrative adventure"};
    umbral::RunOptions o;
    bool headless = false;
    app.add_flag("--headless", headless, "Run without a window, deterministically");
    app.add_option("--data", o.dataDir, "Scene data folder")->capture_default_str();
    app.add_option("--save-dir", o.saveDir, "Persistent data folder (default: the user's data folder)");
    app.add_option("--scene", o.scene, "Start scene (default: the launch scene)");
    app.add_option("--frames", o.frames, "Frames to run")->capture_default_str();
    app.add_option("--seed", o.seed, "Random seed")->capture_default_str();
    app.add_option("--input", o.inputFile, "Input script");
    app.add_flag("--dump-state", o.dumpState, "Print the state as JSON at the end");
    app.add_flag("--list-components", o.listComponents, "Print every component class with its fields and methods");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (!headless && !o.listComponents) {
        std::cerr << "error: the window front end is not part of this build yet; run with --headless\n";
        return 2;
    }
    return umbral::runHeadless(o, std::cout, std::cerr);
}
