// Game time. Frames run at a target of 60 a second; the physics step is fixed (see Engine.h).
#pragma once

#include <cstdint>

namespace umbral {

class Time {
public:
    /// The fixed physics step: 50 steps a second of game time.
    static constexpr double kStep = 0.02;
    /// At most this many steps catch up in one frame; time beyond them is dropped.
    static constexpr int kMaxStepsPerFrame = 8;

    /// Game seconds since the engine started; stands still while the time scale is 0.
    [[nodiscard]] double now() const { return now_; }
    /// Real seconds since the engine started.
    [[nodiscard]] double unscaledNow() const { return unscaledNow_; }
    /// The duration of the current frame in game seconds, or the step duration during a step.
    [[nodiscard]] float delta() const { return static_cast<float>(inStep_ ? kStep : frameDelta_); }
    /// The duration of the last frame in game seconds, whatever phase is running.
    [[nodiscard]] float frameDelta() const { return static_cast<float>(frameDelta_); }
    /// The duration of the last frame in real seconds (ignores the time scale).
    [[nodiscard]] float unscaledDelta() const { return static_cast<float>(unscaledDelta_); }
    [[nodiscard]] double timeScale() const { return scale_; }
    /// 0 pauses game time (frames still run), 1 runs it; negative values count as 0.
    void setTimeScale(double s) { scale_ = s < 0 ? 0 : s; }
    /// Frames run so far (the number of the frame being run).
    [[nodiscard]] uint64_t frame() const { return frame_; }
    [[nodiscard]] bool inStep() const { return inStep_; }

private:
    friend class Engine;
    double now_ = 0.0;
    double unscaledNow_ = 0.0;
    double frameDelta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double scale_ = 1.0;
    double accumulator_ = 0.0;
    uint64_t frame_ = 0;
    bool inStep_ = false;
};

}  // namespace umbral
