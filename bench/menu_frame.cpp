// The main menu's cost: every frame there reloads and rewrites the save file. One save plus
// one load of the game state, and one whole frame of the shipped menu scene.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine.h"
#include "Registry.h"
#include "SceneObject.h"
#include "game/ClassList.h"
#include "state/VerificarScene.h"

namespace umbral {
namespace {

const Registry& registry() {
    static const Registry r = [] {
        Registry reg;
        registerAllClasses(reg);
        return reg;
    }();
    return r;
}

std::string freshSaveDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "umbral-bench-menu-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

// The shipped launch scene, past the first start: a language was chosen and a chapter is marked.
struct Menu {
    std::string dir = freshSaveDir();
    Engine engine{registry(), EngineOptions{std::string(UMBRAL_SOURCE_DIR) + "/data", dir, 1, {}}};
    VerificarScene* state = nullptr;

    Menu() {
        engine.loadSceneNow("Scena_Menu");
        state = engine.findWithTag("On").get()->getComponent<VerificarScene>();
        state->InicioJuego = true;
        state->scena_5_3 = true;
        state->Guardar();
        for (int i = 0; i < 10; ++i) engine.runFrame(1.0 / 60.0);
    }
    ~Menu() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_GuardarCargar(benchmark::State& s) {
    Menu m;
    for (auto _ : s) {
        // Alternate one value so every save really writes the file.
        m.state->numeroMuertesBici ^= 1;
        m.state->Guardar();
        m.state->Cargar();
    }
    if (m.engine.activeSceneName() != "Scena_Menu") s.SkipWithError("left the menu");
}
BENCHMARK(BM_GuardarCargar)->Unit(benchmark::kMicrosecond);

// A menu frame as the game plays it: the reload and the (unchanged, so skipped) rewrite.
void BM_MenuFrame(benchmark::State& s) {
    Menu m;
    for (auto _ : s) m.engine.runFrame(1.0 / 60.0);
    if (m.engine.activeSceneName() != "Scena_Menu") s.SkipWithError("left the menu");
    s.counters["objects"] = static_cast<double>(m.engine.objectCount());
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace umbral

BENCHMARK_MAIN();
