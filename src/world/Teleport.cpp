/*
 * Moves a traveller to another place behind a fade. The trigger shows the enter button or, with
 * teleportAutomatic, calls Entrar itself. Entrar locks the buttons, releases the held ones and
 * schedules the rest by name: the jump at 1.17 s, the buttons at 1.2 s, the door pose at 1.3 s and
 * the end of the fade at 3 s. Those delays depend on each other, so change them together.
 */
#include "world/Teleport.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"
#include "Sprite.h"
#include "world/PlayerMove.h"

namespace umbral {

ClassInfo Teleport::describe() {
    return Describe<Teleport>("Teleport")
        .field("AparecerInterrogante", &Teleport::AparecerInterrogante)
        .field("sonidoEntrar", &Teleport::sonidoEntrar)
        .field("EntrarSonido", &Teleport::EntrarSonido)
        .field("teleportAutomatic", &Teleport::teleportAutomatic)
        .field("usar_Destroy", &Teleport::usar_Destroy)
        .field("target", &Teleport::target)
        .field("BotonEntrar", &Teleport::BotonEntrar)
        .field("Interrogante", &Teleport::Interrogante)
        .field("Viejero", &Teleport::Viejero)
        .field("animator", &Teleport::animator)
        .field("AnularBotones", &Teleport::AnularBotones)
        .field("sprite", &Teleport::sprite)
        .field("flipXBOOL", &Teleport::flipXBOOL)
        .field("MirarHizquierda", &Teleport::MirarHizquierda)
        .field("PasandoPuerta", &Teleport::PasandoPuerta)
        .field("animatorPlayer", &Teleport::animatorPlayer)
        .method("Entrar", &Teleport::Entrar)
        .method("EntrarNoUsar", &Teleport::EntrarNoUsar)
        .method("PuertaAnimatorFalse", &Teleport::PuertaAnimatorFalse)
        .method("NullFade", &Teleport::NullFade)
        .method("QuitarAnularBotones", &Teleport::QuitarAnularBotones)
        .done();
}

void Teleport::onStart() {
    // If no tagged object is found, PlayerMove_ keeps its previous value; Entrar checks it before
    // use.
    if (SceneObject* p = engine().findWithTag("Player").get()) PlayerMove_ = p->getRef<PlayerMove>();
}

void Teleport::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    if (teleportAutomatic) Entrar();
    if (AparecerInterrogante) Interrogante.setActive(true);
    BotonEntrar.setActive(true);
}

void Teleport::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    Interrogante.setActive(false);
    BotonEntrar.setActive(false);
}

// The door leaves movBool alone: the buttons come back after 1.2 s while the fade runs on.
void Teleport::Entrar() {
    Interrogante.setActive(false);
    AnularBotones.setActive(true);
    // The target stays inactive during the jump and is switched on again by NullFade.
    target.setActive(false);
    if (PasandoPuerta) {
        if (auto* a = animatorPlayer.get()) a->setBool("puerta", true);
        invoke("PuertaAnimatorFalse", 1.3);
    }
    // 3.2 s lies after the last scheduled step at 3 s; an earlier destroy would take this object
    // away before NullFade ends the fade and restores the target.
    if (usar_Destroy) engine().destroy(objectRef(), 3.2);
    if (sonidoEntrar)
        if (auto* s = EntrarSonido.get()) s->Play();
    if (auto* p = PlayerMove_.get()) {
        // Releasing both sides matters when both are held: DerFalse returns early because Izqbool
        // is still true, and IzqFalse then stops the footsteps. Without this he would keep walking
        // after the jump.
        p->DerFalse();
        p->IzqFalse();
    }
    if (auto* a = animator.get()) a->setBool("fadepuertas", true);
    invoke("EntrarNoUsar", 1.17);
    // Just after the jump at 1.17 s, so the buttons return once he has been moved.
    invoke("QuitarAnularBotones", 1.2);
    invoke("NullFade", 3.0);
}

void Teleport::EntrarNoUsar() {
    SceneObject* destino = target.get();
    SceneObject* viajero = Viejero.get();
    // Giving up here cancels only the jump and the flip; the other scheduled steps still run, so
    // the fade ends and the buttons return.
    if (!destino || !viajero) {
        logLine(engine(), "Teleport on " + object().path() + ": no destination or no traveller");
        return;
    }
    // A destination without its landing marker is a scene-data slip: land on the destination
    // itself rather than leave the boy behind the fade.
    if (destino->children().empty()) {
        logLine(engine(), "Teleport on " + object().path() + ": destination has no landing marker");
        viajero->setPosition(destino->position());
    } else if (SceneObject* marca = destino->children().front().get()) {
        // Only the first child counts as the marker, so the order of the target's children
        // matters.
        viajero->setPosition(marca->position());
    }
    // MirarHizquierda is applied only when flipXBOOL is set; otherwise he keeps the direction he
    // faced. True means left, the same sense PlayerMove uses for flipX.
    if (flipXBOOL)
        if (auto* s = sprite.get()) s->flipX = MirarHizquierda;
}

void Teleport::QuitarAnularBotones() { AnularBotones.setActive(false); }

void Teleport::PuertaAnimatorFalse() {
    if (auto* a = animatorPlayer.get()) a->setBool("puerta", false);
}

void Teleport::NullFade() {
    if (auto* a = animator.get()) a->setBool("fadepuertas", false);
    target.setActive(true);
}

}  // namespace umbral
