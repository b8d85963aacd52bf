// The game's sounds, synthesised when first needed: no recorded or downloaded audio. A clip
// name picks a recipe by what it contains (docs/sound.md lists them): composed music for the
// menu, each act, the chase and the boss, ambience loops, footsteps per surface, interface
// sounds and effects; anything else gets a soft blip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace umbral::synth {

constexpr int kRate = 22050;  // samples a second, mono

/// What a clip is, for the mix: music follows the music volume and ducks under speech;
/// everything else follows the effects volume.
enum class Kind { Music, Ambience, Speech, Effect };
Kind kind(const std::string& name);

/// 16-bit mono samples at kRate for a clip name.
std::vector<int16_t> clip(const std::string& name);
/// A clip's samples made a stretch at a time, for a game without a worker thread: a piece of
/// music takes a few hundred milliseconds in one go, a visible stall. The samples equal clip()'s.
class Making {
public:
    explicit Making(const std::string& name);
    ~Making();
    Making(Making&&) noexcept;
    Making& operator=(Making&&) noexcept;

    /// Works on it for about `ms` milliseconds (at least one stretch); true once it is made.
    bool step(double ms);
    [[nodiscard]] bool done() const;
    /// The samples, once done (taken out).
    std::vector<int16_t> take();

private:
    struct State;
    std::unique_ptr<State> s_;
};

/// The same samples wrapped as a WAV file in memory.
std::vector<uint8_t> wav(const std::vector<int16_t>& samples);

}  // namespace umbral::synth
