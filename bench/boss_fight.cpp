// The boss fight's frame: the shipped arena with the boss walking after the boy, and with the
// boss held in the fire, where every physics step schedules his burn timeline again (several
// hundred delayed calls pending at once).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine.h"
#include "Registry.h"
#include "game/ClassList.h"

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

struct Arena {
    Arena() : engine(registry(), options()) { engine.loadSceneNow("Demo_Pronch"); }
    ~Arena() {
        std::error_code ec;
        std::filesystem::remove_all(save, ec);
    }
    EngineOptions options() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "umbral-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) save = tmpl;
        EngineOptions o;
        o.dataDir = std::string(UMBRAL_SOURCE_DIR) + "/data";
        o.sceneDirs = {std::string(UMBRAL_SOURCE_DIR) + "/tests/scenes"};  // the demo scenes are test fixtures
        o.saveDir = save;
        o.seed = 7;
        return o;
    }
    void put(const char* path, float x) {
        if (SceneObject* o = engine.findByPath(path).get()) o->setPosition({x, -12.025f, 0});
    }
    std::string save;
    Engine engine;
};

void BM_BossFollowsTheBoy(benchmark::State& state) {
    Arena a;
    for (auto _ : state) {
        a.put("Niño", 12.0f);  // out of reach: the boss keeps walking, the fight never ends
        a.put("Pronch", 3.0f);
        a.engine.runFrame(1.0 / 60.0);
    }
}
BENCHMARK(BM_BossFollowsTheBoy);

void BM_BossHeldInTheFire(benchmark::State& state) {
    Arena a;
    for (int i = 0; i < 300; ++i) {  // five seconds in the fire fill the queue of calls
        a.put("Pronch", 6.8f);
        a.engine.runFrame(1.0 / 60.0);
    }
    for (auto _ : state) {
        a.put("Pronch", 6.8f);
        a.engine.runFrame(1.0 / 60.0);
    }
    state.counters["pending"] = static_cast<double>(a.engine.pendingCalls());
}
BENCHMARK(BM_BossHeldInTheFire);

}  // namespace
}  // namespace umbral

BENCHMARK_MAIN();
