// The game's sounds, synthesised when the game starts: no recorded or downloaded audio. A
// clip name picks a recipe by what it contains ("click", "paso", "puerta", "pagina",
// "musica", ...); anything else gets a soft blip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace umbral::synth {

constexpr int kRate = 22050;  // samples a second, mono

/// 16-bit mono samples at kRate for a clip name.
std::vector<int16_t> clip(const std::string& name);
/// The same samples wrapped as a WAV file in memory.
std::vector<uint8_t> wav(const std::vector<int16_t>& samples);

}  // namespace umbral::synth
