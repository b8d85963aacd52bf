// A locker the boy hides in from the chasing creature: inside, he is held still and the
// creature's areas are off; leaving switches them back on and the locker resets a moment later.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class Collider;
class PlayerMove;

class CasilleroFuncionalidad : public Component {
public:
    static ClassInfo describe();

    ObjectRef Player;
    ObjectRef target;                         // the spot inside the locker
    Ref<AnimationController> PlayerAnimador;  // "null" while inside
    ObjectRef Interrogante;
    ObjectRef ButtonInteractiveEntra;
    ObjectRef ButtonInteractiveSalir;
    ObjectRef AbreCasillero;
    ObjectRef saleCasillero;
    Ref<PlayerMove> PlayerMove_;
    Ref<Collider> collider_;                    // the locker's own area
    Ref<AnimationController> animatorPantalla;  // "on" while hiding
    Ref<Collider> collider_ED;
    Ref<Collider> collRegresarD;
    Ref<Collider> collRegresarH;

    void EntrarCasillero();
    void SaleCasillero();
    void PreSalir();
    void Reiniciar();
    void ActiveCollider();

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
