// Ed, the creature of the chase. An activator places him at one end and sets his walking
// side; he creeps inside the slow zone and rushes outside it, turns back for the rest of the
// scene once a turn-back trigger has seen the boy, and vanishes after 26 s of activity.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "Math.h"

namespace umbral {

class AnimationController;
class Sprite;
class AcelerarEdScript;
class ActivadorColliderScript;

class FuncionalidadEd : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animatorEd;  // flag "walk"
    Ref<umbral::Sprite> Sprite;           // the field keeps the scene data's name
    bool MoverDerecha = false;
    bool MoverHizquierda = false;
    bool regresarDerecha = false;     // set, never cleared, within the scene
    bool regresarHizquierda = false;  // set, never cleared, within the scene
    Ref<AcelerarEdScript> AcelerarEdScript_;
    float numeroContador = 0.0f;  // the life timer: 0.5 a second while active
    ObjectRef RegresarD;
    ObjectRef RegresarH;
    Ref<ActivadorColliderScript> ActivadorD_;
    Ref<ActivadorColliderScript> ActivadorH_;
    ObjectRef tentaculo_D;
    ObjectRef tentaculo_H;
    Ref<AnimationController> animatorCamera;  // flags "shake" and "shake2"
    ObjectRef FlechaIndicadoraD;
    ObjectRef FlechaIndicadoraH;

    /// Where Ed waits while he is away.
    static constexpr Vec3 kAparcado{-27.43f, -6.73f, 0.0f};

    void onFrame() override;

    void ResetEd() { invoke("ResetED", 1.2); }
    // Delayed call, by name.
    void ResetED();

private:
    void aparcar();
    void mover(float dx, bool volteado);
    bool avisado_ = false;  // a missing slow zone was logged once
};

}  // namespace umbral
