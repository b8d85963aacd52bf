// The father pitching: a 61-frame cycle, the pitch animation at frame 60, the ball out of his
// hand 0.7 s later, and the strike window on frames 48 to 52 of the cycle.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class LanzaBola : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animator;  // flag "lanza"
    ObjectRef papa;                     // the pitch point
    ObjectRef Pelota;                   // the ball template
    float contador = 0.0f;              // frames into the cycle
    bool lanzar = false;
    bool poderBatear = false;  // the ball is in the strike window

    void onFrame() override;
    void Lanza();

private:
    bool avisado_ = false;  // a missing pitch point or ball was logged once
};

}  // namespace umbral
