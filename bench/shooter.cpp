// The shooter scene, headless, for 10 minutes of game time: asteroids from the spawners, the
// mothership from 40 s with its laser rolls, the lightning. Reports the cost of a frame and
// whether the scene holds its size: live objects and pending delayed calls, at their highest
// and at the end (clones that are destroyed must really go).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "Engine.h"
#include "Registry.h"
#include "game/ClassList.h"

namespace umbral {
namespace {

constexpr int kFrames = 60 * 60 * 10;  // 10 minutes at 60 frames a second

void BM_ShooterTenMinutes(benchmark::State& state) {
    Registry registry;
    registerAllClasses(registry);
    const std::string saveDir = (std::filesystem::temp_directory_path() / "umbral-bench-shooter").string();
    std::filesystem::create_directories(saveDir);
    size_t objetosMax = 0, llamadasMax = 0, objetosMinuto1 = 0, llamadasMinuto1 = 0, objetos = 0, llamadas = 0;
    double segundos = 0.0;
    for (auto _ : state) {
        std::filesystem::remove(saveDir + "/Saved.dat");
        EngineOptions o;
        o.dataDir = std::string(UMBRAL_SOURCE_DIR) + "/data";
        o.sceneDirs = {std::string(UMBRAL_SOURCE_DIR) + "/tests/scenes"};  // the demo scenes are test fixtures
        o.saveDir = saveDir;
        o.seed = 7;
        Engine engine(registry, o);
        engine.loadSceneNow("Demo_Nave");
        const auto t0 = std::chrono::steady_clock::now();
        for (int f = 1; f <= kFrames; ++f) {
            engine.runFrame(1.0 / 60.0);
            objetosMax = std::max(objetosMax, engine.objectCount());
            llamadasMax = std::max(llamadasMax, engine.pendingCalls());
            if (f == 60 * 60) {
                objetosMinuto1 = engine.objectCount();
                llamadasMinuto1 = engine.pendingCalls();
            }
        }
        segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        objetos = engine.objectCount();
        llamadas = engine.pendingCalls();
    }
    const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = segundos * 1e6 / frames;
    state.counters["objects_max"] = static_cast<double>(objetosMax);
    state.counters["objects_at_1min"] = static_cast<double>(objetosMinuto1);
    state.counters["objects_at_10min"] = static_cast<double>(objetos);
    state.counters["pending_max"] = static_cast<double>(llamadasMax);
    state.counters["pending_at_1min"] = static_cast<double>(llamadasMinuto1);
    state.counters["pending_at_10min"] = static_cast<double>(llamadas);
}
BENCHMARK(BM_ShooterTenMinutes)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace umbral

BENCHMARK_MAIN();
