// Conversation costs: a frame with many conversations typing at once, and one press on a
// conversation whose queue has grown over many presses (a list without a closing sentence
// appends a whole copy on every press).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "Engine.h"
#include "Registry.h"
#include "dialogue/DialogoManager.h"
#include "game/ClassList.h"

namespace umbral {
namespace {

using nlohmann::json;

Registry& registry() {
    static Registry r = [] {
        Registry reg;
        registerAllClasses(reg);
        return reg;
    }();
    return r;
}

// `count` conversations open from the start, each with its own label and `sentences` long sentences.
std::string conversations(int count, int sentences) {
    json objects = json::array();
    objects.push_back({{"name", "State"}, {"tag", "On"}, {"components", {{{"type", "VerificarScene"}}}}});
    json lista = json::array();
    for (int s = 0; s < sentences; ++s) lista.push_back(std::string(120, 'a' + s % 26) + " ñ");
    for (int i = 0; i < count; ++i) {
        const std::string n = "C" + std::to_string(i);
        objects.push_back({{"name", n},
                           {"components",
                            {{{"type", "TextLabel"}},
                             {{"type", "DialogoManager"},
                              {"fields",
                               {{"typingSpeed", 1.0},
                                {"dialogoEnStrat", true},
                                {"displayText", n},
                                {"sentenceListIngles", lista},
                                {"colores", json::array({{1, 1, 1, 1}})}}}}}}});
    }
    return json{{"objects", objects}}.dump();
}

struct Game {
    explicit Game(const std::string& scene) : engine(registry(), options()) {
        engine.loadSceneText("Bench", scene, "bench scene");
        engine.runFrame(1.0 / 60.0);
        for (Component* c : engine.sceneOrder())
            if (auto* d = dynamic_cast<DialogoManager*>(c)) talks.push_back(d);
    }
    static EngineOptions options() {
        EngineOptions o;
        o.dataDir = "data";
        o.saveDir = "/tmp";
        return o;
    }
    // Every conversation moves on by one sentence.
    void pressAll() {
        for (DialogoManager* d : talks) d->StartDilogue();
    }
    Engine engine;
    std::vector<DialogoManager*> talks;
};

void BM_FrameWithConversationsTyping(benchmark::State& state) {
    Game g(conversations(static_cast<int>(state.range(0)), 2));
    int frame = 0;
    for (auto _ : state) {
        // Every sentence is 122 characters at one a frame: move on before it is typed out.
        if (++frame % 100 == 0) g.pressAll();
        g.engine.runFrame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithConversationsTyping)->Arg(10)->Arg(100);

void BM_PressOnGrownQueue(benchmark::State& state) {
    Game g(conversations(1, 20));
    DialogoManager* d = g.talks.front();
    // A press and the frame after it: the frame also retires the typing routine the press stopped.
    for (int i = 0; i < state.range(0); ++i) {
        d->StartDilogue();
        g.engine.runFrame(1.0 / 60.0);
    }
    for (auto _ : state) {
        d->StartDilogue();
        g.engine.runFrame(1.0 / 60.0);
    }
    state.counters["queue"] = static_cast<double>(d->sentenciasEnCola());
}
BENCHMARK(BM_PressOnGrownQueue)->Arg(0)->Arg(10000);

}  // namespace
}  // namespace umbral

BENCHMARK_MAIN();
