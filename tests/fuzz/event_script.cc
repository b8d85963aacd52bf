// Fuzz target: any bytes as a window event script. A bad line must give a ScriptError naming
// the file and the line; what parses comes in frame order with the arguments its verb takes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frontend/EventScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using umbral::LiveEvent;
    try {
        const auto events =
            umbral::parseEventScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
        for (size_t i = 0; i < events.size(); ++i) {
            const LiveEvent& e = events[i];
            if (i > 0 && events[i - 1].frame > e.frame) std::abort();  // played in frame order
            if (e.verb == LiveEvent::Verb::Axis && !(e.value >= -1.0f && e.value <= 1.0f)) std::abort();
            if (e.verb == LiveEvent::Verb::Dump && e.path.empty()) std::abort();
        }
    } catch (const umbral::ScriptError& e) {
        if (std::string(e.what()).rfind("fuzz.txt:", 0) != 0) std::abort();
    }
    return 0;
}
