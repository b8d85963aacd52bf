// Rising water: climbs `Speed` units per second of frame time for 50 s after start, then stays.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class SubeAgua : public Component {
public:
    static ClassInfo describe();

    bool Stop = true;  // still rising (the name is the scene data's)
    float Speed = 0.002f;

    void onStart() override;
    void onFrame() override;
    void StopWater();
};

}  // namespace umbral
