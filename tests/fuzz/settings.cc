// Fuzz target: any bytes as Settings.json. Reading never throws; every value it gives is in
// range; what it reports names the file; and the values written back read back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Settings.h"

namespace {

bool inRange(const umbral::SettingsValues& v) {
    return v.musicVolume >= 0.0f && v.musicVolume <= 1.0f && v.effectsVolume >= 0.0f && v.effectsVolume <= 1.0f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using umbral::Settings;
    std::string problems;
    const auto v = Settings::parse(std::string(reinterpret_cast<const char*>(data), size), problems);
    if (!inRange(v)) std::abort();
    if (!problems.empty() && problems.rfind(std::string(Settings::kFile) + ": ", 0) != 0) std::abort();
    // Written, the volumes are rounded to whole percent; from then on they stay.
    std::string again;
    const auto w = Settings::parse(Settings::serialise(v), again);
    if (!again.empty() || !inRange(w)) std::abort();
    if (!(Settings::parse(Settings::serialise(w), again) == w) || !again.empty()) std::abort();
    return 0;
}
