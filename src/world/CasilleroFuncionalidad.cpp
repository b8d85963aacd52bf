/*
 * Runs a hiding sequence as a chain of steps: the trigger offers the entry button, EntrarCasillero
 * locks the boy inside, and PreSalir later offers the exit button. SaleCasillero then starts the
 * way out, and two delayed calls finish it, Reiniciar giving movement back and ActiveCollider
 * making the locker usable again. What EntrarCasillero switches off is restored across those three
 * methods, so a change to one side needs its match on the other.
 */
#include "world/CasilleroFuncionalidad.h"

#include "AnimationController.h"
#include "Collider.h"
#include "Describe.h"
#include "Engine.h"
#include "Sprite.h"
#include "world/PlayerMove.h"

namespace umbral {

namespace {

// Both helpers skip an empty reference, so a locker with some parts left unset still runs the
// remaining steps.
void encender(const Ref<Collider>& c, bool on) {
    if (auto* p = c.get()) p->enabled = on;
}
void flag(const Ref<AnimationController>& a, const char* name, bool v) {
    if (auto* p = a.get()) p->setBool(name, v);
}

}  // namespace

ClassInfo CasilleroFuncionalidad::describe() {
    return Describe<CasilleroFuncionalidad>("CasilleroFuncionalidad")
        .field("Player", &CasilleroFuncionalidad::Player)
        .field("target", &CasilleroFuncionalidad::target)
        .field("PlayerAnimador", &CasilleroFuncionalidad::PlayerAnimador)
        .field("Interrogante", &CasilleroFuncionalidad::Interrogante)
        .field("ButtonInteractiveEntra", &CasilleroFuncionalidad::ButtonInteractiveEntra)
        .field("ButtonInteractiveSalir", &CasilleroFuncionalidad::ButtonInteractiveSalir)
        .field("AbreCasillero", &CasilleroFuncionalidad::AbreCasillero)
        .field("saleCasillero", &CasilleroFuncionalidad::saleCasillero)
        .field("PlayerMove_", &CasilleroFuncionalidad::PlayerMove_)
        .field("collider_", &CasilleroFuncionalidad::collider_)
        .field("animatorPantalla", &CasilleroFuncionalidad::animatorPantalla)
        .field("collider_ED", &CasilleroFuncionalidad::collider_ED)
        .field("collRegresarD", &CasilleroFuncionalidad::collRegresarD)
        .field("collRegresarH", &CasilleroFuncionalidad::collRegresarH)
        .method("EntrarCasillero", &CasilleroFuncionalidad::EntrarCasillero)
        .method("SaleCasillero", &CasilleroFuncionalidad::SaleCasillero)
        .method("PreSalir", &CasilleroFuncionalidad::PreSalir)
        .method("Reiniciar", &CasilleroFuncionalidad::Reiniciar)
        .method("ActiveCollider", &CasilleroFuncionalidad::ActiveCollider)
        .done();
}

void CasilleroFuncionalidad::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    Interrogante.setActive(true);
    ButtonInteractiveEntra.setActive(true);
}

void CasilleroFuncionalidad::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    Interrogante.setActive(false);
    ButtonInteractiveEntra.setActive(false);
}

void CasilleroFuncionalidad::EntrarCasillero() {
    // Switched off before anything else, so the creature's areas are already disabled when the boy
    // is moved inside.
    encender(collider_ED, false);
    encender(collRegresarD, false);
    encender(collRegresarH, false);
    AbreCasillero.setActive(true);
    if (auto* p = PlayerMove_.get()) p->movBool = false;
    ButtonInteractiveEntra.setActive(false);
    // The exit button appears 1.5 s after entering, so that button cannot cut the entry short.
    invoke("PreSalir", 1.5);
    // Switching our own area off makes the boy "leave" it, which hides the hint and the button.
    encender(collider_, false);
    // The move needs both the boy and the inside spot; if either is missing he stays where he is,
    // but the rest of the hiding state still applies.
    if (SceneObject* boy = Player.get())
        if (SceneObject* dentro = target.get()) boy->setPosition(dentro->position());
    flag(PlayerAnimador, "null", true);
    flag(animatorPantalla, "on", true);
}

void CasilleroFuncionalidad::PreSalir() { ButtonInteractiveSalir.setActive(true); }

// He comes out where he stands; the locker's own area stays off until "ActiveCollider".
void CasilleroFuncionalidad::SaleCasillero() {
    // The creature's areas come back at once, while the boy stays held for another second until
    // Reiniciar.
    encender(collRegresarD, true);
    encender(collRegresarH, true);
    encender(collider_ED, true);
    AbreCasillero.setActive(false);
    if (auto* p = PlayerMove_.get())
        if (auto* s = p->sprite.get()) s->flipX = false;
    saleCasillero.setActive(true);
    ButtonInteractiveSalir.setActive(false);
    // Movement returns at 1.0 s and the locker's area at 1.5 s, which gives him half a second to
    // walk off before the area can offer entry again. Leaving 4 s after entering, he moves at 5 s
    // and the locker works at 5.5 s.
    invoke("Reiniciar", 1.0);
    invoke("ActiveCollider", 1.5);
    flag(animatorPantalla, "on", false);
}

void CasilleroFuncionalidad::Reiniciar() {
    // AbreCasillero is already off by the normal way out; switching it off again also covers a
    // direct call to this method.
    AbreCasillero.setActive(false);
    saleCasillero.setActive(false);
    // Undoes the hold from EntrarCasillero; without this call he would stay unable to move, with
    // "null" still set on his animator.
    if (auto* p = PlayerMove_.get()) p->movBool = true;
    flag(PlayerAnimador, "null", false);
}

// Last step of the cycle: until it runs, the disabled area cannot show the hint or the entry
// button.
void CasilleroFuncionalidad::ActiveCollider() { encender(collider_, true); }

}  // namespace umbral
