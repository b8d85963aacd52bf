// Browser only: the loop is the browser's own, one frame on each animation frame it calls
// back (a page must never block, and the build has no Asyncify to pretend it can), and the
// font is the one packed with the data. A desktop build has Desktop.cpp in its place.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

#include "frontend/Platform.h"
#include "frontend/Window.h"

namespace umbral {

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
// A callback that comes this much before the frame is due still plays it: the browser's
// callbacks jitter around the display's refresh.
constexpr double kEarlyMs = 4.0;

// A run under way: it outlives runWindowed, which returns as soon as the browser's loop is set.
struct Run {
    std::unique_ptr<Window> window;
    std::ostream* out = nullptr;
    std::ostream* err = nullptr;
    double due = 0.0;  // when the next frame is due, on the page's clock (ms)
};

[[noreturn]] void finish(Run* run) {
    const int status = run->window->end();
    emscripten_cancel_main_loop();
    run->window.reset();  // the engine, then SDL, shut down
    run->out->flush();
    run->err->flush();
    delete run;
    // Ends the program with the run's status: the page's exit handler sees it.
    emscripten_force_exit(status);
    std::abort();  // not reached
}

void step(void* arg) {
    auto* run = static_cast<Run*>(arg);
    // A display faster than 60 Hz calls back more often than a frame is due: the others are
    // skipped, each frame due one period after the last one was, as on the desktop.
    if (run->window->paced()) {
        const double now = emscripten_get_now();
        if (run->due == 0.0) run->due = now;
        if (now < run->due - kEarlyMs) return;
        run->due += kFrameMs;
        if (now - run->due > kFrameMs) run->due = now;
    }
    if (!run->window->frame() || !run->window->running()) finish(run);
}

}  // namespace

int runWindowed(const RunOptions& options, const WindowOptions& wo, std::ostream& out, std::ostream& err) {
    auto run = std::make_unique<Run>();
    run->window = std::make_unique<Window>(options, wo, out, err);
    run->out = &out;
    run->err = &err;
    if (!run->window->start() || !run->window->running()) return run->window->end();
    // 0 frames a second: on the browser's animation frames. Not an endless loop here: this
    // returns, main returns, and the runtime stays for the callbacks.
    emscripten_set_main_loop_arg(step, run.release(), 0, 0);
    return 0;
}

}  // namespace umbral

namespace umbral::platform {

// The font is packed with the data: DejaVu Sans, which has every Spanish and Portuguese letter.
std::string fontFile(const std::string& wanted) {
    if (!wanted.empty()) return wanted;
    if (const char* env = std::getenv("UMBRAL_FONT"); env && *env) return env;
    const char* packed = "data/fonts/DejaVuSans.ttf";
    std::error_code ec;
    return std::filesystem::exists(packed, ec) ? packed : "";
}

}  // namespace umbral::platform

#endif  // __EMSCRIPTEN__
