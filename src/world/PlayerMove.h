// The boy. Two held touch buttons steer him; every physics step moves him, picks the animation
// flags of his plain, hat, bag and running variants, flips his sprite and shows the splash in
// water. Many other scripts hold him still, switch his variants or read his buttons through
// the public fields below.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class SoundSource;
class Sprite;

class PlayerMove : public Component {
public:
    static ClassInfo describe();

    bool movBool = true;       // movement allowed
    bool Derbool = false;      // right button held
    bool Izqbool = false;      // left button held
    bool hizquierda = true;    // moving left permitted (false inside a left wall)
    bool derecha = true;       // moving right permitted (false inside a right wall)
    bool gorro = false;        // wears the hat
    bool bolso = false;        // carries the bag
    bool run = false;          // running mode
    bool SonidoPasos = false;  // plain footsteps selected
    Ref<SoundSource> pasos;
    bool SonidoPasosRapido = false;  // fast footsteps selected
    Ref<SoundSource> pasosRapido;
    ObjectRef objetoNegarMovimiento;  // shown while movement is denied
    Ref<Sprite> sprite;
    Ref<AnimationController> animator;

private:
    bool agua = false;  // inside a water area

public:
    bool SonidoPasosAgua = false;  // water footsteps selected
    Ref<SoundSource> pasosAgua;
    ObjectRef EfectoAgua;  // splash while walking in water
    bool Mama = false;     // the mother walks beside him
    Ref<AnimationController> animatorMama;
    Ref<Sprite> spriteMama;

    // Held buttons: press and release.
    void DerTrue();
    void DerFalse();
    void IzqTrue();
    void IzqFalse();

    // Movers, run by the physics step; each adds its own 0.6 units per second.
    void DerechaMov();
    void HizquierdaMov();
    void DerechaMovGorro();
    void HizquierdaMovGorro();
    void DerechaMovBolso();
    void HizquierdaMovBolso();
    void CorrerDerechaMov();
    void CorrerHizquierdaMov();

    [[nodiscard]] bool enAgua() const { return agua; }

    void onStart() override;
    void onStep() override;
    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

private:
    void mover(bool permitido, float signo, const char* flag);
    void mostrarPuesto();  // the worn variants' flags, from gorro, bolso and run
    void pararPasos();
};

}  // namespace umbral
