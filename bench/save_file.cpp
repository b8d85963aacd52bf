// The save file's cost: the record to bytes and back, and the store's save with and without a
// change. One load plus one identical save is the disk work of every menu frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Log.h"
#include "Storage.h"
#include "state/SaveFile.h"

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

}  // namespace

BENCHMARK_MAIN();
