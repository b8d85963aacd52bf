// Timed routines as C++20 coroutines.
//
//   Routine MyScript::Blink() {
//       for (int i = 0; i < 3; ++i) {
//           light.setActive(true);
//           co_await waitSeconds(0.5f);   // game time: stands still while the time scale is 0
//           light.setActive(false);
//           co_await nextFrame();         // one frame
//       }
//   }
//   startRoutine(Blink());                // the first step runs at once, inside this call
//
// To wait for a condition, loop: `while (!request->done) co_await nextFrame();`. Never pass a
// lambda with captures inside a co_await expression: g++ 12 may destroy it twice.
//
// The engine owns every running routine. A routine ends when its body returns, when its
// component calls stopAllRoutines(), when its object is switched off, or when its object is
// destroyed; the coroutine frame is freed before the component it belongs to.
#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace umbral {

/// What a suspended routine waits for. Kept trivially destructible on purpose: g++ 12 may
/// destroy a temporary of a co_await expression twice, which is harmless only for such types
/// (and is why there is no "wait until this lambda says so": loop on nextFrame() instead).
struct RoutineWait {
    enum class Kind { None, Frame, Seconds };
    Kind kind = Kind::None;
    double seconds = 0.0;  // for Seconds: how long, in game time
};
static_assert(std::is_trivially_destructible_v<RoutineWait>);

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    /// Gives the coroutine frame to the engine.
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace internal {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};
}  // namespace internal

/// Suspends the routine for the given game seconds (resumes on the first frame at or after).
inline internal::WaitAwaiter waitSeconds(double seconds) { return {RoutineWait{RoutineWait::Kind::Seconds, seconds}}; }
/// Suspends the routine until the next frame.
inline internal::WaitAwaiter nextFrame() { return {RoutineWait{RoutineWait::Kind::Frame, 0.0}}; }

}  // namespace umbral
