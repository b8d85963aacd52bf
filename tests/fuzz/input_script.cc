// Fuzz target: any bytes as an input script. A bad line must give a ScriptError naming it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runner/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto events =
            umbral::parseInputScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
        for (size_t i = 1; i < events.size(); ++i)
            if (events[i - 1].frame > events[i].frame) std::abort();  // delivered in frame order
    } catch (const umbral::ScriptError& e) {
        if (std::string(e.what()).rfind("fuzz.txt:", 0) != 0) std::abort();
    }
    return 0;
}
