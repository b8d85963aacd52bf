/*
 * Moves its object in onStep, either at a constant horizontal speed or up and down from keys and
 * button flags. The button methods only set flags and the stairs sound; the next step turns those
 * flags into movement. The first "enemy" contact starts the crash, which runs on through the
 * backward drift in onStep and two delayed calls, one ending the shake and one changing scene.
 */
#include "world/BicicletaMov.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo BicicletaMov::describe() {
    return Describe<BicicletaMov>("BicicletaMov")
        .field("mov", &BicicletaMov::mov)
        .field("bici", &BicicletaMov::bici)
        .field("arriba", &BicicletaMov::arriba)
        .field("abajo", &BicicletaMov::abajo)
        .field("carroVelocity", &BicicletaMov::carroVelocity)
        .field("animator", &BicicletaMov::animator)
        .field("ImagenFade", &BicicletaMov::ImagenFade)
        .field("particulas", &BicicletaMov::particulas)
        .field("animatorShake", &BicicletaMov::animatorShake)
        .field("morirRetro", &BicicletaMov::morirRetro)
        .field("SonidoBici", &BicicletaMov::SonidoBici)
        .field("Escaleras", &BicicletaMov::Escaleras)
        .field("animatorEscaleras", &BicicletaMov::animatorEscaleras)
        .field("SonidoEscaleras", &BicicletaMov::SonidoEscaleras)
        .field("speedPlayer", &BicicletaMov::speedPlayer)
        .field("muere", &BicicletaMov::muere)
        .field("VerificarScene_", &BicicletaMov::VerificarScene_)
        .method("ArribaTrue", &BicicletaMov::ArribaTrue)
        .method("ArribaFalse", &BicicletaMov::ArribaFalse)
        .method("AbajoTrue", &BicicletaMov::AbajoTrue)
        .method("AbajoFalse", &BicicletaMov::AbajoFalse)
        .method("NullShake", &BicicletaMov::NullShake)
        .method("CargarScena", &BicicletaMov::CargarScena)
        .done();
}

void BicicletaMov::onStart() {
    // When no object is tagged "On", VerificarScene_ keeps whatever value it already had.
    if (SceneObject* on = engine().findWithTag("On").get()) VerificarScene_ = on->getRef<VerificarScene>();
}

void BicicletaMov::onStep() {
    const float dt = engine().time().delta();
    SceneObject& self = object();
    // The drift comes before the mov test, so it goes on even with movement disabled. The crash
    // leaves mov alone, so a plain mover at carroVelocity 1.0 then advances at 1.0 - 0.4 = 0.6
    // units per second.
    if (morirRetro) self.translate(-0.4f * dt, 0.0f);
    if (mov) {
        // A plain mover returns here, so it reads no input and leaves the stairs animator
        // untouched.
        if (!bici) {
            self.translate(carroVelocity * dt, 0.0f);
            return;
        }
        const Input& in = engine().input();
        bool moving = true;
        if (in.key("w") || arriba)
            self.translate(0.0f, speedPlayer * dt);  // up wins when both are held
        else if (in.key("s") || abajo)
            self.translate(0.0f, -speedPlayer * dt);
        else
            moving = false;
        // moving is false when neither direction is held, so the climb animation stops on that
        // same step.
        if (Escaleras)
            if (auto* a = animatorEscaleras.get()) a->setBool("mov", moving);
    } else if (Escaleras) {
        // Clearing mov in the middle of a climb would otherwise leave the animation and sound
        // running, since the branch above no longer runs.
        if (auto* a = animatorEscaleras.get()) a->setBool("mov", false);
        if (auto* s = SonidoEscaleras.get()) s->Stop();
    }
}

void BicicletaMov::onTriggerEnter(const Contact& other) {
    // muere is set once and not cleared here, so touching several obstacles before the scene
    // changes counts one death and schedules one load.
    if (other.tag != "enemy" || muere) return;
    muere = true;
    morirRetro = true;
    engine().destroy(SonidoBici);
    if (auto* a = animatorShake.get()) a->setBool("die", true);
    // The shake ends at 0.5 s and the scene loads at 2.0 s, which leaves 1.5 s of fall and fade
    // without shake.
    invoke("NullShake", 0.5);
    ImagenFade.setActive(true);
    particulas.setActive(true);
    if (auto* a = animator.get()) a->setBool("caer", true);
    invoke("CargarScena", 2.0);
    if (auto* v = VerificarScene_.get()) {
        // Counted before Guardar so that the save already holds the new total.
        ++v->numeroMuertesBici;
        v->Guardar();
    } else {
        // A ride scene without the game state still plays; the death just is not recorded.
        logLine(engine(), "BicicletaMov: no game state tagged \"On\"; the crash is not counted");
    }
}

// Both directions share the one SonidoEscaleras source; outside the stairs these four methods
// change just their flag.
void BicicletaMov::ArribaTrue() {
    arriba = true;
    if (Escaleras)
        if (auto* s = SonidoEscaleras.get()) s->Play();
}

void BicicletaMov::ArribaFalse() {
    arriba = false;
    if (Escaleras)
        if (auto* s = SonidoEscaleras.get()) s->Stop();
}

void BicicletaMov::AbajoTrue() {
    abajo = true;
    if (Escaleras)
        if (auto* s = SonidoEscaleras.get()) s->Play();
}

void BicicletaMov::AbajoFalse() {
    abajo = false;
    if (Escaleras)
        if (auto* s = SonidoEscaleras.get()) s->Stop();
}

void BicicletaMov::NullShake() {
    if (auto* a = animatorShake.get()) a->setBool("die", false);
}

void BicicletaMov::CargarScena() { engine().loadScene("Scena_4"); }

}  // namespace umbral
