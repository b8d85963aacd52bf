// A notice that goes away by itself: `tiempo` seconds of game time after it shows (every time it
// shows), its object hides again. The bag's "cannot use it here" panel carries one, so a player
// who walks off without pressing OK does not take the notice through a door and over the next
// conversation.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class AvisoTemporal : public Component {
public:
    static ClassInfo describe();

    float tiempo = 3.0f;  // seconds shown; the pause stops the count

    void onActiveChanged(bool active) override;
    void onFrame() override;

    [[nodiscard]] float mostrado() const { return mostrado_; }

private:
    float mostrado_ = 0.0f;  // seconds shown since it last appeared
};

}  // namespace umbral
