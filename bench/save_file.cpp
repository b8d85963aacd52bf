// The save file's cost: the record to bytes and back, and the store's save with and without a
// change. One load plus one identical save is the disk work of every menu frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine.h"
#include "Log.h"
#include "Registry.h"
#include "Storage.h"
#include "game/ClassList.h"
#include "state/SaveFile.h"
#include "state/VerificarScene.h"

namespace {

using namespace umbral;

DataSave sample() {
    DataSave r;
    r.InicioJuego = true;
    r.Espanol = true;
    r.Ingles = false;
    r.numeroColeccionables = 2;
    r.horas = 1;
    r.minutos = 42;
    r.segundos = 7;
    r.scena_5_3 = true;
    r.final_1 = 4;
    return r;
}

struct Folder {
    std::string path;
    Folder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "umbral-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        path = tmpl;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_EncodeDataSave(benchmark::State& state) {
    const DataSave r = sample();
    for (auto _ : state) benchmark::DoNotOptimize(encodeDataSave(r));
}
BENCHMARK(BM_EncodeDataSave);

void BM_DecodeDataSave(benchmark::State& state) {
    const std::string bytes = encodeDataSave(sample());
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(decodeDataSave(bytes, error));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeDataSave);

// A chapter scene's frame: the record is the one already on disk.
void BM_SaveIdentical(benchmark::State& state) {
    Folder folder;
    Storage storage(folder.path);
    Log log;
    SaveStore store(storage, log);
    const DataSave r = sample();
    store.save(r);
    for (auto _ : state) benchmark::DoNotOptimize(store.save(r));
}
BENCHMARK(BM_SaveIdentical);

// A changed record: temporary file, flush to disk, rename.
void BM_SaveChanged(benchmark::State& state) {
    Folder folder;
    Storage storage(folder.path);
    Log log;
    SaveStore store(storage, log);
    DataSave r = sample();
    for (auto _ : state) {
        ++r.segundos;
        benchmark::DoNotOptimize(store.save(r));
    }
}
BENCHMARK(BM_SaveChanged)->Unit(benchmark::kMillisecond);

// A menu frame's disk work: one load, then one save of what was loaded.
void BM_MenuFrameLoadAndSave(benchmark::State& state) {
    Folder folder;
    Storage storage(folder.path);
    Log log;
    SaveStore store(storage, log);
    store.save(sample());
    for (auto _ : state) {
        auto r = store.load();
        benchmark::DoNotOptimize(store.save(*r));
    }
}
BENCHMARK(BM_MenuFrameLoadAndSave);

// Ten minutes of game time in the first chapter scene, headless, with the game state and a
// real save folder: the record changes once a second (the clock), so once a second a frame
// hands a changed record to the disk. The frame times' percentiles, for the frames in which
// the clock ticked and for the others.
void BM_ChapterSceneTenMinutes(benchmark::State& state) {
    Registry registry;
    registerAllClasses(registry);
    for (auto _ : state) {
        Folder folder;
        EngineOptions o;
        o.dataDir = std::string(UMBRAL_SOURCE_DIR) + "/data";
        o.saveDir = folder.path;
        Engine engine(registry, o);
        engine.loadSceneNow("Scena_Menu");
        engine.runFrame(1.0 / 60.0);
        auto* game = engine.findFirst<VerificarScene>();
        if (!game) std::abort();
        game->InicioJuego = true;
        engine.loadScene("Scena_1");
        engine.runFrame(1.0 / 60.0);
        std::vector<double> ticks, others;
        for (int f = 0; f < 36000; ++f) {
            const double before = engine.time().now();
            const auto start = std::chrono::steady_clock::now();
            engine.runFrame(1.0 / 60.0);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            (std::floor(engine.time().now()) > std::floor(before) ? ticks : others).push_back(ms);
        }
        auto pct = [](std::vector<double> v, double p) {
            std::sort(v.begin(), v.end());
            return v.empty() ? 0.0 : v[std::min(v.size() - 1, static_cast<size_t>(p / 100.0 * v.size()))];
        };
        state.counters["tick_p50_ms"] = pct(ticks, 50);
        state.counters["tick_p99_ms"] = pct(ticks, 99);
        state.counters["tick_max_ms"] = pct(ticks, 100);
        state.counters["other_p50_ms"] = pct(others, 50);
        state.counters["other_p99_ms"] = pct(others, 99);
        std::vector<double> all = ticks;
        all.insert(all.end(), others.begin(), others.end());
        state.counters["all_p99_ms"] = pct(all, 99);
        if (engine.activeSceneName() != "Scena_1") std::abort();
    }
}
BENCHMARK(BM_ChapterSceneTenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
