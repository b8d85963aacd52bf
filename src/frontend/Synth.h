// The game's sounds, synthesised when first needed: no recorded or downloaded audio. A clip
// name picks a recipe by what it contains (docs/sound.md lists them): composed music for the
// menu, each act, the chase and the boss, ambience loops, footsteps per surface, interface
// sounds and effects; anything else gets a soft blip.
#pragma once

#include <cstdint>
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
/// The same samples wrapped as a WAV file in memory.
std::vector<uint8_t> wav(const std::vector<int16_t>& samples);

}  // namespace umbral::synth
