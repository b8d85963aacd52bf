// Helpers shared by the shooter, chase, ghost, baseball and mirror tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "Harness.h"
#include "Random.h"

namespace umbral::test {

/// A seed whose first draw from [lo, hi) is `wanted`, to set up one roll exactly.
inline uint64_t semillaPara(int lo, int hi, int wanted) {
    for (uint64_t s = 1;; ++s) {
        Random r(s);
        if (r.range(lo, hi) == wanted) return s;
    }
}

/// The game state object, tagged "On", as a scene object line.
inline const char* kEstadoJuego = R"({"name": "On", "tag": "On", "components": [{"type": "VerificarScene"}]})";

/// The save folder of a test's scenario runs, emptied before each game: two runs print the
/// same save path and both start without a save file.
inline std::string vaciar(const TempDir& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(e.path());
    return dir.path();
}

/// Plays a shipped scene with one of this folder's input scripts; returns what it printed.
inline RunResult jugarEscena(const TempDir& save, const std::string& scene, const std::string& script, uint64_t frames,
                             uint64_t seed) {
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = vaciar(save);
    o.scene = scene;
    o.frames = frames;
    o.seed = seed;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/encounters/scripts/" + script;
    o.dumpState = true;
    return runHeadless(o);
}

}  // namespace umbral::test

namespace umbral::test {

/// A copy of the shipped data folder with an empty scene for each name that is missing, so
/// that a scenario can follow a load into a scene owned elsewhere.
class DatosConEscenas {
public:
    explicit DatosConEscenas(std::initializer_list<const char*> nombres) {
        std::filesystem::copy(sourceData(), dir_.path() + "/data", std::filesystem::copy_options::recursive);
        for (const char* n : nombres) {
            const std::string p = dir_.path() + "/data/scenes/" + n + ".json";
            if (!std::filesystem::exists(p))
                dir_.write(std::string("data/scenes/") + n + ".json", R"({"objects": []})");
        }
    }
    [[nodiscard]] std::string path() const { return dir_.path() + "/data"; }

private:
    TempDir dir_;
};

/// Like jugarEscena, on another data folder.
inline RunResult jugarEscenaEn(const TempDir& save, const std::string& data, const std::string& scene,
                               const std::string& script, uint64_t frames, uint64_t seed) {
    RunOptions o;
    o.dataDir = data;
    o.saveDir = vaciar(save);
    o.scene = scene;
    o.frames = frames;
    o.seed = seed;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/encounters/scripts/" + script;
    o.dumpState = true;
    return runHeadless(o);
}

}  // namespace umbral::test
