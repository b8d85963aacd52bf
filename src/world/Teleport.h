// A door. Standing in its area shows the enter button (an automatic door is used on arrival);
// using it fades the screen, blocks the touch buttons for a moment and moves the traveller to
// the marker under the destination.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class PlayerMove;
class SoundSource;
class Sprite;

class Teleport : public Component {
public:
    static ClassInfo describe();

    bool AparecerInterrogante = false;
    bool sonidoEntrar = false;
    Ref<SoundSource> EntrarSonido;
    bool teleportAutomatic = false;
    bool usar_Destroy = false;  // one-shot: destroyed 3.2 s after use
    ObjectRef target;           // destination; its first child is the landing spot
    ObjectRef BotonEntrar;
    ObjectRef Interrogante;
    ObjectRef Viejero;                  // the traveller
    Ref<AnimationController> animator;  // screen fade, "fadepuertas"
    ObjectRef AnularBotones;
    Ref<Sprite> sprite;  // the traveller's sprite
    bool flipXBOOL = false;
    bool MirarHizquierda = false;
    bool PasandoPuerta = false;
    Ref<AnimationController> animatorPlayer;  // "puerta"

    void Entrar();
    void EntrarNoUsar();
    void PuertaAnimatorFalse();
    void NullFade();
    void QuitarAnularBotones();

    void onStart() override;
    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

private:
    Ref<PlayerMove> PlayerMove_;  // the boy's, found at start through "Player"
};

}  // namespace umbral
