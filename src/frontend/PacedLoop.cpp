// The desktop's and a phone's loop: one frame, then asleep until the next is due. A browser
// build has Browser.cpp's in its place.
#ifndef __EMSCRIPTEN__

#include <SDL.h>

#include <cerrno>
#include <cmath>
#include <ctime>

#include "frontend/Window.h"

namespace umbral {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Holds the loop to one frame per 1/60 s, asleep: a spin through the last millisecond would
// keep a phone's processor awake at every frame. Each frame is due one period after the last
// one was due, not after the last wake-up, so a sleep that ends a little late is not carried
// into the next; a frame later than a whole period starts the count again from now.
class Pacer {
public:
    /// After the frame that began at `start` (the first one's start sets the count going).
    void wait(Uint64 start) {
        if (due_ == 0) due_ = start;
        due_ += period_;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now >= due_) {
            if (now - due_ > period_) due_ = now;
            return;
        }
        const double left = static_cast<double>(due_ - now) / static_cast<double>(SDL_GetPerformanceFrequency());
#if defined(__linux__) || defined(__ANDROID__)
        // Until a moment on the monotonic clock: an interrupted sleep sleeps again to it.
        timespec until{};
        clock_gettime(CLOCK_MONOTONIC, &until);
        const long long ns = static_cast<long long>(left * 1e9) + until.tv_nsec;
        until.tv_sec += static_cast<time_t>(ns / 1000000000);
        until.tv_nsec = static_cast<long>(ns % 1000000000);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        }
#else
        SDL_Delay(static_cast<Uint32>(std::lround(left * 1000)));
#endif
    }

private:
    const Uint64 period_ = static_cast<Uint64>(static_cast<double>(SDL_GetPerformanceFrequency()) * kFrame);
    Uint64 due_ = 0;  // when the last frame waited for ended
};

}  // namespace

int runWindowed(const RunOptions& options, const WindowOptions& wo, std::ostream& out, std::ostream& err) {
    Window window(options, wo, out, err);
    if (!window.start()) return window.end();
    Pacer pacer;
    while (window.running()) {
        if (!window.frame()) break;
        // A replay checked in the window need not take as long as playing it did.
        if (window.paced()) pacer.wait(window.frameStart());
    }
    return window.end();
}

}  // namespace umbral

#endif  // __EMSCRIPTEN__
