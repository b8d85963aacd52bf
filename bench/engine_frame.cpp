// The engine's per-frame cost under load: 1,000 active objects with a small script each,
// 200 trigger areas with a mover crossing them, and 100,000 pending delayed calls; and the
// cost of scheduling and dispatching one delayed call as the queue grows.
#include <benchmark/benchmark.h>

#include <string>

#include "Collider.h"
#include "Describe.h"
#include "Engine.h"
#include "Registry.h"
#include "game/ClassList.h"

namespace umbral {
namespace {

// A small script: counts its frames, steps and contacts.
class Ticker : public Component {
public:
    static ClassInfo describe() {
        return Describe<Ticker>("Ticker").field("frames", &Ticker::frames).method("Tick", &Ticker::Tick).done();
    }
    int frames = 0;
    int steps = 0;
    int contacts = 0;
    void onFrame() override { ++frames; }
    void onStep() override { ++steps; }
    void onTriggerEnter(const Contact&) override { ++contacts; }
    void onTriggerExit(const Contact&) override { --contacts; }
    void Tick() { ++frames; }
};

// Walks right across the row of areas and wraps around.
class Runner : public Component {
public:
    static ClassInfo describe() { return Describe<Runner>("Runner").done(); }
    void onStep() override {
        object().translate(3.0f * engine().time().delta(), 0.0f);
        if (object().position().x > 210.0f) object().setPosition({-2.0f, 0.0f, 0.0f});
    }
};

Registry& registry() {
    static Registry r = [] {
        Registry reg;
        registerAllClasses(reg);
        reg.add<Ticker>();
        reg.add<Runner>();
        return reg;
    }();
    return r;
}

std::string loadedScene(int scripts, int areas) {
    std::string s =
        R"({"objects": [{"name": "Mover", "tag": "Player", "components": [{"type": "Collider", "fields": {"size": [0.5, 1]}}, {"type": "Runner"}]})";
    for (int i = 0; i < scripts; ++i)
        s += R"(, {"name": "S)" + std::to_string(i) + R"(", "components": [{"type": "Ticker"}]})";
    for (int i = 0; i < areas; ++i)
        s +=
            R"(, {"name": "Area)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) +
            R"(, 0], "components": [{"type": "Collider", "fields": {"size": [0.6, 2], "trigger": true}}, {"type": "Ticker"}]})";
    return s + "]}";
}

void BM_FrameUnderLoad(benchmark::State& state) {
    EngineOptions o;
    o.saveDir = "/tmp/umbral-bench";
    Engine engine(registry(), o);
    engine.loadSceneText("Bench", loadedScene(1000, 200), "bench");
    engine.runFrame(1.0 / 60.0);
    // 100,000 pending calls spread over the next hour of game time.
    auto* t = engine.findByPath("S0").get()->getComponent<Ticker>();
    for (int i = 0; i < 100000; ++i) t->invoke("Tick", 60.0 + i * 0.036);
    for (auto _ : state) engine.runFrame(1.0 / 60.0);
    state.counters["objects"] = static_cast<double>(engine.objectCount());
    state.counters["pending"] = static_cast<double>(engine.pendingCalls());
}
BENCHMARK(BM_FrameUnderLoad)->Unit(benchmark::kMicrosecond);

// One call scheduled and one dispatched per iteration, with n calls pending behind them.
void BM_ScheduleAndDispatch(benchmark::State& state) {
    EngineOptions o;
    o.saveDir = "/tmp/umbral-bench";
    Engine engine(registry(), o);
    engine.loadSceneText("Bench", R"({"objects": [{"name": "S", "components": [{"type": "Ticker"}]}]})", "bench");
    auto* t = engine.findByPath("S").get()->getComponent<Ticker>();
    for (int64_t i = 0; i < state.range(0); ++i) t->invoke("Tick", 1e6 + static_cast<double>(i));
    engine.runFrame(1.0 / 60.0);
    for (auto _ : state) {
        t->invoke("Tick", 0.0);
        engine.runFrame(1.0 / 60.0);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScheduleAndDispatch)
    ->RangeMultiplier(10)
    ->Range(100, 1000000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace umbral

BENCHMARK_MAIN();
