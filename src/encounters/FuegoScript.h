// The fire lever of the boss arena. Ready (green light): the boy at the lever gets the button.
// A pull lights the flames from 0.3 s to 2.4 s and turns the light red; the lever is ready
// again 30 s after the pull.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class Collider;

class FuegoScript : public Component {
public:
    static ClassInfo describe();

    bool LuzRojaBool = false;  // recharging
    Ref<AnimationController> animator;
    ObjectRef Luz;  // the flames
    ObjectRef Boton;
    ObjectRef Interrogante;
    ObjectRef LuzVerde;
    ObjectRef LuzRojo;
    Ref<Collider> Collider_;
    ObjectRef Collider_Fuego;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

    // The lever button and animation events.
    void OnFuego();
    void ActiveColliderFuego();

    // Delayed calls.
    void EfectosCollider();
    void OffFuego();
    void OffFuego_2();
    void PoderUsarPalanca();
    void DesactiveColliderFuego();

    [[nodiscard]] bool poderUsar() const { return poderUsar_; }

private:
    bool poderUsar_ = false;  // the lever can be pulled now
};

}  // namespace umbral
