// The cost of one frame of Demo_Juego: the boy walking right with the bag's panel open, the
// bag scheduling its delayed call every frame, and the conversation, item and door areas.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Registry.h"
#include "game/ClassList.h"
#include "world/PlayerMove.h"

namespace umbral {
namespace {

Registry& registry() {
    static Registry r = [] {
        Registry reg;
        registerAllClasses(reg);
        return reg;
    }();
    return r;
}

void BM_DemoJuegoFrame(benchmark::State& state) {
    EngineOptions o;
    o.dataDir = std::string(UMBRAL_SOURCE_DIR) + "/data";
    o.sceneDirs = {std::string(UMBRAL_SOURCE_DIR) + "/tests/scenes"};  // the demo scenes are test fixtures
    o.saveDir = "/tmp/umbral-bench-play";
    std::filesystem::create_directories(o.saveDir);
    Engine e(registry(), o);
    e.loadSceneNow("Demo_Juego");
    e.runFrame(1.0 / 60.0);
    auto* pm = e.findByPath("Boy").get()->getComponent<PlayerMove>();
    int frame = 0;
    for (auto _ : state) {
        // Walk back and forth across the street so the areas keep being entered and left.
        if (frame % 600 == 0) {
            pm->IzqFalse();
            pm->DerTrue();
        } else if (frame % 600 == 300) {
            pm->DerFalse();
            pm->IzqTrue();
        }
        e.runFrame(1.0 / 60.0);
        ++frame;
    }
    state.counters["pendingCalls"] = static_cast<double>(e.pendingCalls());
}
BENCHMARK(BM_DemoJuegoFrame);

}  // namespace
}  // namespace umbral

BENCHMARK_MAIN();
