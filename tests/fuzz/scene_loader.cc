// Fuzz target: any bytes as a scene file. A bad file must give a LoadError, never a crash,
// and leave no object behind. The shipped pieces are there to be included, overridden and
// added to.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Engine.h"
#include "Registry.h"
#include "game/ClassList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const umbral::Registry* registry = [] {
        auto* r = new umbral::Registry();
        umbral::registerAllClasses(*r);
        return r;
    }();
    umbral::EngineOptions o;
    o.dataDir = UMBRAL_SOURCE_DIR "/data";
    o.saveDir = "/nonexistent";
    umbral::Engine engine(*registry, o);
    try {
        engine.loadSceneText("Fuzz", std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const umbral::LoadError&) {
        if (engine.objectCount() != 0) std::abort();
        return 0;
    }
    // A scene that loads must also run.
    for (int i = 0; i < 3; ++i) engine.runFrame(1.0 / 60.0);
    return 0;
}
