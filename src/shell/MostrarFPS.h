// The frame-rate overlay: a smoothed frame time, drawn as "(60 fps)" at the top left when the
// player asked for it (the setting, or --fps).
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class MostrarFPS : public Component {
public:
    static ClassInfo describe();

    void onFrame() override;
    void onGui(Gui& gui) override;

private:
    float deltaTime = 0.0f;  // seconds, exponentially smoothed, ignoring the time scale
};

}  // namespace umbral
