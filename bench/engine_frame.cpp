// The engine's per-frame cost under load: N active objects with a small script each (1,000 to
// 100,000), 200 trigger areas with a mover crossing them, and 100,000 pending delayed calls;
// physics with many dynamic bodies; loading and unloading a scene of N objects; and the cost
// of scheduling and dispatching one delayed call as the queue grows. Each of ours has a bare
// program beside it (BM_Bare*: plain objects with virtual calls, Box2D with its own sensors
// and contact listener, a std::priority_queue of timers) doing the same work, so every ratio
// is one run of this program away.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <queue>
#include <string>
#include <vector>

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
    // N objects in all: the mover, the areas and the scripts.
    engine.loadSceneText("Bench", loadedScene(static_cast<int>(state.range(0)) - 201, 200), "bench");
    engine.runFrame(1.0 / 60.0);
    // 100,000 pending calls spread over the next hour of game time.
    auto* t = engine.findByPath("S0").get()->getComponent<Ticker>();
    for (int i = 0; i < 100000; ++i) t->invoke("Tick", 60.0 + i * 0.036);
    for (auto _ : state) engine.runFrame(1.0 / 60.0);
    state.counters["objects"] = static_cast<double>(engine.objectCount());
    state.counters["pending"] = static_cast<double>(engine.pendingCalls());
}
BENCHMARK(BM_FrameUnderLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same work without the engine: objects with three virtual events, Box2D sensors with a
// contact listener, a kinematic mover, and a priority queue of 100,000 timers.
struct BareObject {
    virtual ~BareObject() = default;
    virtual void onFrame() { ++frames; }
    virtual void onStep() { ++steps; }
    virtual void onGui() { ++guis; }
    int frames = 0, steps = 0, guis = 0;
};

struct BareContacts : b2ContactListener {
    int contacts = 0;
    void BeginContact(b2Contact*) override { ++contacts; }
    void EndContact(b2Contact*) override { --contacts; }
};

struct BareTimer {
    double due;
    uint64_t seq;
    BareObject* target;
    bool operator>(const BareTimer& o) const { return due != o.due ? due > o.due : seq > o.seq; }
};
using BareQueue = std::priority_queue<BareTimer, std::vector<BareTimer>, std::greater<>>;

void BM_BareFrameUnderLoad(benchmark::State& state) {
    std::vector<std::unique_ptr<BareObject>> objects;
    for (int64_t i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<BareObject>());
    b2World world(b2Vec2(0.0f, 0.0f));
    BareContacts listener;
    world.SetContactListener(&listener);
    for (int i = 0; i < 200; ++i) {
        b2BodyDef def;
        def.position.Set(static_cast<float>(i), 0.0f);
        b2PolygonShape box;
        box.SetAsBox(0.3f, 1.0f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    b2BodyDef moverDef;
    moverDef.type = b2_kinematicBody;
    moverDef.position.Set(0.0f, 0.0f);
    b2Body* mover = world.CreateBody(&moverDef);
    b2PolygonShape moverBox;
    moverBox.SetAsBox(0.25f, 0.5f);
    mover->CreateFixture(&moverBox, 1.0f);
    mover->SetLinearVelocity(b2Vec2(3.0f, 0.0f));
    BareQueue timers;
    uint64_t seq = 0;
    for (int i = 0; i < 100000; ++i) timers.push({60.0 + i * 0.036, seq++, objects[0].get()});
    double now = 0.0, accumulator = 0.0;
    for (auto _ : state) {
        now += 1.0 / 60.0;
        accumulator += 1.0 / 60.0;
        while (accumulator + 1e-6 >= 0.02) {
            accumulator -= 0.02;
            for (auto& o : objects) o->onStep();
            world.Step(0.02f, 8, 3);
            if (mover->GetPosition().x > 210.0f) mover->SetTransform(b2Vec2(-2.0f, 0.0f), 0.0f);
        }
        for (auto& o : objects) o->onFrame();
        while (!timers.empty() && timers.top().due <= now) {
            timers.top().target->onFrame();
            timers.pop();
        }
        for (auto& o : objects) o->onGui();
    }
    benchmark::DoNotOptimize(listener.contacts);
}
BENCHMARK(BM_BareFrameUnderLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// 60 frames (50 physics steps) with N dynamic bodies falling in rows onto a floor.
std::string bodiesScene(int bodies) {
    std::string s =
        R"({"gravity": [0, -9.8], "objects": [{"name": "Floor", "position": [0, -1], "components": [{"type": "Collider", "fields": {"size": [4000, 1]}}]})";
    for (int i = 0; i < bodies; ++i)
        s += R"(, {"name": "B)" + std::to_string(i) + R"(", "position": [)" + std::to_string((i % 1000) * 2) + ", " +
             std::to_string(1 + (i / 1000) * 2) +
             R"(], "components": [{"type": "Collider", "fields": {"size": [1, 1]}}, {"type": "PhysicsBody"}]})";
    return s + "]}";
}

void BM_DynamicBodies(benchmark::State& state) {
    const std::string scene = bodiesScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        EngineOptions o;
        o.saveDir = "/tmp/umbral-bench";
        auto engine = std::make_unique<Engine>(registry(), o);
        engine->loadSceneText("Bench", scene, "bench");
        state.ResumeTiming();
        for (int f = 0; f < 60; ++f) engine->runFrame(1.0 / 60.0);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DynamicBodies)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_BareDynamicBodies(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.8f));
        {
            b2BodyDef def;
            def.position.Set(0.0f, -1.0f);
            b2PolygonShape box;
            box.SetAsBox(2000.0f, 0.5f);
            world->CreateBody(&def)->CreateFixture(&box, 1.0f);
        }
        for (int64_t i = 0; i < state.range(0); ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.position.Set(static_cast<float>((i % 1000) * 2), static_cast<float>(1 + (i / 1000) * 2));
            b2PolygonShape box;
            box.SetAsBox(0.5f, 0.5f);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.density = 1.0f;
            fd.friction = 0.0f;
            world->CreateBody(&def)->CreateFixture(&fd);
        }
        state.ResumeTiming();
        double accumulator = 0.0;
        for (int f = 0; f < 60; ++f) {
            accumulator += 1.0 / 60.0;
            while (accumulator + 1e-6 >= 0.02) {
                accumulator -= 0.02;
                world->Step(0.02f, 8, 3);
            }
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareDynamicBodies)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

// Loading a scene of N objects (a script and a collider each) and unloading it again.
void BM_LoadAndUnload(benchmark::State& state) {
    std::string scene = R"({"objects": [{"name": "Root", "components": []})";
    for (int64_t i = 1; i < state.range(0); ++i)
        scene += R"(, {"name": "O)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i % 500) +
                 R"(, 0], "components": [{"type": "Ticker"}, {"type": "Collider", "fields": {"size": [0.5, 0.5]}}]})";
    scene += "]}";
    EngineOptions o;
    o.saveDir = "/tmp/umbral-bench";
    Engine engine(registry(), o);
    for (auto _ : state) {
        engine.loadSceneText("Bench", scene, "bench");
        engine.loadSceneText("Empty", R"({"objects": []})", "bench");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadAndUnload)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

// One ticker with n calls pending far in the future, for the two rows below.
struct PendingCalls {
    explicit PendingCalls(int64_t n) : engine(registry(), options()) {
        engine.loadSceneText("Bench", R"({"objects": [{"name": "S", "components": [{"type": "Ticker"}]}]})", "bench");
        ticker = engine.findByPath("S").get()->getComponent<Ticker>();
        for (int64_t i = 0; i < n; ++i) ticker->invoke("Tick", 1e6 + static_cast<double>(i));
    }
    static EngineOptions options() {
        EngineOptions o;
        o.saveDir = "/tmp/umbral-bench";
        return o;
    }
    Engine engine;
    Ticker* ticker = nullptr;
};

// K calls scheduled and all dispatched in one frame per iteration, n pending behind them.
template <int PerFrame>
void scheduleAndDispatch(benchmark::State& state) {
    PendingCalls p(state.range(0));
    Engine& engine = p.engine;
    Ticker* t = p.ticker;
    engine.runFrame(1.0 / 60.0);
    for (auto _ : state) {
        for (int k = 0; k < PerFrame; ++k) t->invoke("Tick", 0.0);
        engine.runFrame(1.0 / 60.0);
    }
}

// The same K pushes and pops on a bare priority queue, n entries pending behind them.
template <int PerFrame>
void bareScheduleAndDispatch(benchmark::State& state) {
    BareObject target;
    BareQueue timers;
    uint64_t seq = 0;
    for (int64_t i = 0; i < state.range(0); ++i) timers.push({1e6 + static_cast<double>(i), seq++, &target});
    double now = 0.0;
    for (auto _ : state) {
        for (int k = 0; k < PerFrame; ++k) timers.push({now, seq++, &target});
        now += 1.0 / 60.0;
        while (!timers.empty() && timers.top().due <= now) {
            timers.top().target->onFrame();
            timers.pop();
        }
    }
    benchmark::DoNotOptimize(target.frames);
}

// One call scheduled and one dispatched per iteration, with n calls pending behind them.
void BM_ScheduleAndDispatch(benchmark::State& state) {
    scheduleAndDispatch<1>(state);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScheduleAndDispatch)
    ->RangeMultiplier(100)
    ->Range(100, 1000000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

// What the frame itself costs in the row above, with n calls pending and none of them due.
void BM_FrameWithNothingDue(benchmark::State& state) {
    PendingCalls p(state.range(0));
    for (auto _ : state) p.engine.runFrame(1.0 / 60.0);
}
BENCHMARK(BM_FrameWithNothingDue)->RangeMultiplier(100)->Range(100, 1000000)->Unit(benchmark::kMicrosecond);

// The same with a bare priority queue: one push and one pop, n entries pending behind them.
void BM_BareScheduleAndDispatch(benchmark::State& state) {
    bareScheduleAndDispatch<1>(state);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BareScheduleAndDispatch)
    ->RangeMultiplier(100)
    ->Range(100, 1000000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

// As a scene with many calls has them: K calls scheduled and all dispatched in one frame,
// n pending behind them, so the frame's fixed cost is shared among the K. "per_call" is the
// time of one schedule and dispatch.
constexpr int kCallsPerFrame = 64;

void perCall(benchmark::State& state) {
    state.counters["per_call"] =
        benchmark::Counter(kCallsPerFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ManyCallsPerFrame(benchmark::State& state) {
    scheduleAndDispatch<kCallsPerFrame>(state);
    perCall(state);
}
BENCHMARK(BM_ManyCallsPerFrame)->RangeMultiplier(100)->Range(100, 1000000)->Unit(benchmark::kMicrosecond);

// The same K pushes and pops on the bare priority queue.
void BM_BareManyCallsPerFrame(benchmark::State& state) {
    bareScheduleAndDispatch<kCallsPerFrame>(state);
    perCall(state);
}
BENCHMARK(BM_BareManyCallsPerFrame)->RangeMultiplier(100)->Range(100, 1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace umbral

BENCHMARK_MAIN();
