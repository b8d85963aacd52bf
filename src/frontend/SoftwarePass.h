// The night's light pass and the weather's haze without a graphics processor, on the pixels
// themselves: a light map (the ambient light, each lamp's disc added, the vignette blended
// over it) and a haze of soft spots, each built small in bytes, then every pixel multiplied by
// the one and added the other in one walk, many bytes at a time. The bytes are those the
// byte-by-byte sums give.
//
//   SoftwarePass   light(): lights w x h pixels where they lie
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "frontend/Lighting.h"
#include "frontend/SceneView.h"

namespace umbral {

class SoftwarePass {
public:
    SoftwarePass();

    /// Lights w x h ARGB8888 pixels, rows `pitch` bytes apart, in place: times the ambient
    /// light plus the lights, with the vignette over them, when `lit`; plus the soft spots of
    /// `haze` when it is given.
    void light(uint8_t* pixels, int pitch, int w, int h, bool lit, Color ambient,
               const std::vector<view::LightSpot>& lights, float vignette, Color vignetteColor,
               const std::vector<view::Item>* haze);

private:
    const std::vector<uint32_t>* discOf(int side);

    std::vector<uint8_t> glowAlpha_, vignetteAlpha_;  // the glow's and vignette's opacity
    std::vector<uint32_t> lightWords_, hazeWords_;    // the light map and haze, as the pixels' words
    std::vector<uint32_t> rowMul_, rowAdd_;           // both spread out to one target row
    std::vector<int> mapColumns_, hazeColumns_;       // the map's and haze's word for each column
    std::map<int, std::vector<uint32_t>> discs_;      // a light's disc by its size
    std::vector<uint32_t> spotRow_;                   // a soft spot's opacity along a haze row
    std::vector<uint8_t> vignetteKeep_;               // the vignette over the light map, kept
    std::vector<uint16_t> vignetteTint_;
    uint32_t vignetteKey_ = 0;  // the strength and colour they were made for
};

}  // namespace umbral
