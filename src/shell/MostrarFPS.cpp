#include "shell/MostrarFPS.h"

#include <cmath>
#include <cstdio>

#include "Describe.h"
#include "Engine.h"
#include "Gui.h"

namespace umbral {

ClassInfo MostrarFPS::describe() {
    return Describe<MostrarFPS>("MostrarFPS").field("deltaTime", &MostrarFPS::deltaTime).done();
}

void MostrarFPS::onFrame() { deltaTime += (engine().time().unscaledDelta() - deltaTime) * 0.1f; }

void MostrarFPS::onGui(Gui& gui) {
    // Only for a player who asked for it (the Options panel, or --fps).
    if (!engine().settings().fpsShown()) return;
    const int w = engine().screen().width;
    const int h = engine().screen().height;
    // Printed as a double so a zero frame time reads "inf" instead of overflowing an integer.
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f fps)", std::round(1.0 / static_cast<double>(deltaTime)));
    gui.label(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h * 2 / 100), text, h * 4 / 100,
              TextAlign::UpperLeft, Color{1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace umbral
