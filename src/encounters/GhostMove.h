// The ghost companion: it walks after the boy at his pace (twice as fast while he runs),
// steered by its two side zones, and jumps beside him when he leaves its leash zone.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class Sprite;
class DireccionesGhostD;
class DireccionesGhostI;
class Signal_TP;
class PlayerMove;

class GhostMove : public Component {
public:
    static ClassInfo describe();

    float speed = 0.6f;  // overwritten every physics step
    Ref<Sprite> SpriteGhost;
    Ref<AnimationController> AnimatorGhost;  // flag "Mov"
    Ref<DireccionesGhostD> DireccionesGhostD_;
    Ref<DireccionesGhostI> DireccionesGhostI_;
    Ref<Signal_TP> Signal_TP_;
    ObjectRef Tp_D;  // where it jumps while the boy faces right
    ObjectRef Tp_I;  // ... and left
    Ref<PlayerMove> PlayerMove_;

    void onStep() override;
};

}  // namespace umbral
