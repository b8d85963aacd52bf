// Loading each shipped scene: read, parse, resolve its pieces, build and bind, attach and run
// the creation events, the old scene destroyed first. Before the timings, the memory that the
// largest scene (the most objects once its pieces are in) takes in a fresh process: the peak
// resident size it adds and the heap it keeps.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "Engine.h"
#include "Registry.h"
#include "game/ClassList.h"

namespace umbral {
namespace {

const std::string kData = std::string(UMBRAL_SOURCE_DIR) + "/data";

const Registry& registry() {
    static const Registry r = [] {
        Registry reg;
        registerAllClasses(reg);
        return reg;
    }();
    return r;
}

std::string freshSaveDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "umbral-bench-load-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

struct Game {
    std::string dir = freshSaveDir();
    Engine engine{registry(), EngineOptions{kData, dir, 1, {}}};
    ~Game() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_LoadScene(benchmark::State& s, const std::string& name) {
    Game g;
    for (auto _ : s) g.engine.loadSceneNow(name);
    s.counters["objects"] = static_cast<double>(g.engine.objectCount());
}

long peakResidentKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

/// The scene with the most objects once its pieces are in, by the size of its resolved document.
std::string largestScene(const std::vector<std::string>& names) {
    std::string best;
    size_t bestSize = 0;
    Game g;
    for (const std::string& n : names) {
        const size_t size = g.engine.resolvedScene(n).dump().size();
        if (size > bestSize) bestSize = size, best = n;
    }
    return best;
}

/// largestScene() in a child process, so that reading every scene leaves this one's memory
/// as it was for the measurement.
std::string largestSceneApart(const std::vector<std::string>& names) {
    int fd[2];
    if (pipe(fd) != 0) std::abort();
    if (fork() == 0) {
        const std::string name = largestScene(names);
        if (write(fd[1], name.data(), name.size()) < 0) _exit(1);
        _exit(0);
    }
    close(fd[1]);
    std::string name;
    char buf[256];
    for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) name.append(buf, static_cast<size_t>(n));
    close(fd[0]);
    wait(nullptr);
    return name;
}

}  // namespace
}  // namespace umbral

int main(int argc, char** argv) {
    using namespace umbral;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(kData + "/scenes"))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());

    const std::string largest = largestSceneApart(names);
    {
        const size_t heapBefore = mallinfo2().uordblks;
        const long peakBefore = peakResidentKiB();
        Game g;
        g.engine.loadSceneNow(largest);
        const long peakAfter = peakResidentKiB();
        const size_t heapAfter = mallinfo2().uordblks;
        benchmark::AddCustomContext("largest scene",
                                    largest + " (" + std::to_string(g.engine.objectCount()) + " objects)");
        benchmark::AddCustomContext("  peak resident added by its load",
                                    std::to_string(peakAfter - peakBefore) + " KiB");
        benchmark::AddCustomContext("  heap it keeps", std::to_string((heapAfter - heapBefore) / 1024) + " KiB");
    }

    for (const std::string& n : names)
        benchmark::RegisterBenchmark(("BM_LoadScene/" + n).c_str(), BM_LoadScene, n)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
