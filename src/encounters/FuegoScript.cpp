/*
 * Runs the lever as a chain of delayed calls. The trigger callbacks offer or withdraw the button,
 * and OnFuego closes the lever and schedules the whole burn and recharge in one go. The steps
 * share poderUsar_, which gates the pull, while the lights, flames and colliders are switched by
 * the step that is due. The names passed to invoke are the ones registered in describe(), so both
 * must change together.
 */
#include "encounters/FuegoScript.h"

#include "AnimationController.h"
#include "Collider.h"
#include "Describe.h"

namespace umbral {

ClassInfo FuegoScript::describe() {
    return Describe<FuegoScript>("FuegoScript")
        .field("LuzRojaBool", &FuegoScript::LuzRojaBool)
        .field("animator", &FuegoScript::animator)
        .field("Luz", &FuegoScript::Luz)
        .field("Boton", &FuegoScript::Boton)
        .field("Interrogante", &FuegoScript::Interrogante)
        .field("LuzVerde", &FuegoScript::LuzVerde)
        .field("LuzRojo", &FuegoScript::LuzRojo)
        .field("Collider_", &FuegoScript::Collider_)
        .field("Collider_Fuego", &FuegoScript::Collider_Fuego)
        .field("poderUsar", &FuegoScript::poderUsar_)
        .method("OnFuego", &FuegoScript::OnFuego)
        .method("ActiveColliderFuego", &FuegoScript::ActiveColliderFuego)
        .method("EfectosCollider", &FuegoScript::EfectosCollider)
        .method("OffFuego", &FuegoScript::OffFuego)
        .method("OffFuego_2", &FuegoScript::OffFuego_2)
        .method("PoderUsarPalanca", &FuegoScript::PoderUsarPalanca)
        .method("DesactiveColliderFuego", &FuegoScript::DesactiveColliderFuego)
        .done();
}

void FuegoScript::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    Interrogante.setActive(true);
    poderUsar_ = true;
    Boton.setActive(true);
}

void FuegoScript::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    Interrogante.setActive(false);
    poderUsar_ = false;
    Boton.setActive(false);
}

void FuegoScript::OnFuego() {
    // Turns away a call made while the boy is outside or just after a pull. The flag is cleared
    // below, so a repeated press returns here before it can schedule a second chain.
    if (!poderUsar_) return;
    LuzRojaBool = true;
    if (auto* c = Collider_.get()) c->enabled = false;
    LuzVerde.setActive(false);
    LuzRojo.setActive(true);
    Boton.setActive(false);
    poderUsar_ = false;
    if (auto* a = animator.get()) a->setBool("on", true);
    invoke("EfectosCollider", 0.3);
    invoke("OffFuego", 2.9);
    invoke("OffFuego_2", 2.4);
    invoke("PoderUsarPalanca", 30.0);
    // The calls run by delay, not in the order written: flames on at 0.3 s, Collider_Fuego off at
    // 2.2 s, flames out at 2.4 s, animation reset at 2.9 s, lever ready at 30 s.
    invoke("DesactiveColliderFuego", 2.2);
}

void FuegoScript::EfectosCollider() { Luz.setActive(true); }

// The lever counts as usable again here, but its button stays hidden and its trigger area off
// until it is ready, so no pull can happen before then.
void FuegoScript::OffFuego() {
    poderUsar_ = true;
    if (auto* a = animator.get()) a->setBool("on", false);
}

void FuegoScript::OffFuego_2() { Luz.setActive(false); }

// Undoes what the pull changed: lights, Collider_Fuego and the lever's own collider. The button is
// left hidden, since onTriggerEnter is what shows it.
void FuegoScript::PoderUsarPalanca() {
    LuzRojaBool = false;
    poderUsar_ = true;
    LuzRojo.setActive(false);
    LuzVerde.setActive(true);
    Collider_Fuego.setActive(true);
    if (auto* c = Collider_.get()) c->enabled = true;
}

void FuegoScript::DesactiveColliderFuego() { Collider_Fuego.setActive(false); }

// OnFuego does not schedule this one; it is reachable by its registered name.
void FuegoScript::ActiveColliderFuego() { Collider_Fuego.setActive(true); }

}  // namespace umbral
