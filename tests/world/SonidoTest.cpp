// Sound fades: per-frame steps, their bounds (the volume stays within 0 to 1), and the rise
// that stops 4 s after the first frame.
#include <string>

#include "Harness.h"
#include "SoundSource.h"

namespace umbral::test {
namespace {

// The component text is spliced in as raw JSON after the SoundSource of the same object, so it
// must be one complete JSON object. std::to_string writes six decimals, enough for the start
// volumes used here, such as 0.9995.
std::string soundScene(const std::string& component, float volume) {
    return R"({"objects": [
      {"name": "Music", "components": [{"type": "SoundSource", "fields": {"loop": true, "volume": )" +
           std::to_string(volume) + R"(}}, )" + component + R"(]}
    ]})";
}

struct FadeCase {
    const char* name;
    const char* component;
    float start;
    int frames;
    float expected;
};

class VolumeFades : public ::testing::TestWithParam<FadeCase> {};

TEST_P(VolumeFades, StepPerFrameWithinBounds) {
    const FadeCase& c = GetParam();
    TestGame g(soundScene(c.component, c.start));
    g.frames(c.frames);
    const float v = g.get<SoundSource>("Music")->volume;
    // The tolerance absorbs float rounding summed over many frames, yet stays below the smallest
    // step, 0.0006, so one step too many or too few still fails.
    EXPECT_NEAR(v, c.expected, 1e-4f);
    // The bounds are compared without tolerance: a volume of 1.00005 would pass the check above
    // for an expected 1.0, but fails here.
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
}

// This fade adds 0.0006 per frame, so 100 frames from silence give 0.06.
constexpr const char* kFadeTo = R"({"type": "FadeVolumen", "fields": {"Audio": "Music", "volumen": 0.5}})";
// From 0.9995 a single step would give 1.0001, so this target shows whether the volume is held at
// 1.
constexpr const char* kFadeToFull = R"({"type": "FadeVolumen", "fields": {"Audio": "Music", "volumen": 1.0}})";
// Velocidad is taken off once per frame: 30 frames bring 1.0 down to 0.7, and 0.5 reaches the
// floor after about 50 of its 200 frames.
constexpr const char* kLower =
    R"({"type": "DisminuirVolumenScript", "fields": {"AudioDisminuir": "Music", "Velocidad": 0.01}})";
// Despite its type name, this component raises the volume, by 0.003 per frame: 120 frames give
// 0.36.
constexpr const char* kRise = R"({"type": "DisminuirSonido", "fields": {"sonidoDisminuir": "Music", "Activo": true}})";
constexpr const char* kRiseOff =
    R"({"type": "DisminuirSonido", "fields": {"sonidoDisminuir": "Music", "Activo": false}})";

INSTANTIATE_TEST_SUITE_P(Cases, VolumeFades,
                         ::testing::Values(FadeCase{"FadeUpFromSilence", kFadeTo, 0.0f, 100, 0.06f},
                                           // It stops at the first step that reaches the target: 834 steps of 0.0006.
                                           FadeCase{"FadeUpStopsAtTarget", kFadeTo, 0.0f, 2000, 0.5004f},
                                           FadeCase{"FadeNeverLowers", kFadeTo, 0.8f, 100, 0.8f},
                                           FadeCase{"FadeToFullStaysAtOne", kFadeToFull, 0.9995f, 100, 1.0f},
                                           FadeCase{"LowerPerFrame", kLower, 1.0f, 30, 0.7f},
                                           FadeCase{"LowerStaysAtZero", kLower, 0.0f, 30, 0.0f},
                                           FadeCase{"LowerToTheFloor", kLower, 0.5f, 200, 0.0f},
                                           FadeCase{"RiseForFourSeconds", kRise, 0.0f, 120, 0.36f},
                                           // The first "StopUp" falls due in frame 241, after that frame's rise.
                      FadeCase{"RiseStopsAfterFourSeconds", kRise, 0.0f, 600, 0.003f * 241},
                                           FadeCase{"RiseStaysAtOne", kRise, 0.99f, 120, 1.0f},
                                           FadeCase{"RiseOffDoesNothing", kRiseOff, 0.2f, 120, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace umbral::test
