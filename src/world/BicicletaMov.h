// The bicycle ride's rider, steered up and down with held buttons or "w"/"s"; an obstacle
// ("enemy") makes him fall: shake, the death counted and saved, "Scena_4" 2 s later. The same
// script also drives plain horizontal movers (`bici` off) and the stairs climb (`Escaleras`).
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class SoundSource;
class VerificarScene;

class BicicletaMov : public Component {
public:
    static ClassInfo describe();

    bool mov = true;    // movement enabled; the finish line clears it
    bool bici = false;  // steered; otherwise a plain mover at `carroVelocity`

private:
    bool arriba = false;
    bool abajo = false;

public:
    float carroVelocity = 1.0f;
    Ref<AnimationController> animator;  // "caer"
    ObjectRef ImagenFade;
    ObjectRef particulas;
    Ref<AnimationController> animatorShake;  // "die"

private:
    bool morirRetro = false;  // drifting backwards after the crash

public:
    ObjectRef SonidoBici;
    bool Escaleras = false;
    Ref<AnimationController> animatorEscaleras;  // "mov"
    Ref<SoundSource> SonidoEscaleras;
    float speedPlayer = 0.6f;

private:
    bool muere = false;
    Ref<VerificarScene> VerificarScene_;

public:
    void onStart() override;
    void onStep() override;
    void onTriggerEnter(const Contact& other) override;
    void ArribaTrue();
    void ArribaFalse();
    void AbajoTrue();
    void AbajoFalse();
    void NullShake();
    void CargarScena();
};

}  // namespace umbral
