// Demo: walks its object to the right at a steady speed on every physics step.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class DemoMover : public Component {
public:
    static ClassInfo describe();

    float speed = 1.0f;  // units per second of game time

    void onStep() override;
};

}  // namespace umbral
