/*
 * Runs two kinds of trigger, told apart by ParedBool, and the boy's death that follows from one of
 * them. The ledge path works through poderSaltoPared_: entering sets it and books two delayed
 * calls, leaving clears it, and each call looks at it again when it falls due. The boss is steered
 * by writing his flags directly, one pair on entry and the reverse on exit. The death itself is a
 * chain of delayed calls ending in a scene load.
 */
#include "encounters/SaltarScript.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"
#include "encounters/PronchJefe.h"
#include "world/PlayerMove.h"

namespace umbral {

ClassInfo SaltarScript::describe() {
    return Describe<SaltarScript>("SaltarScript")
        .field("SaltarBool", &SaltarScript::SaltarBool)
        .field("ParedBool", &SaltarScript::ParedBool)
        .field("SalirPronch", &SaltarScript::SalirPronch)
        .field("PlayerMove_", &SaltarScript::PlayerMove_)
        .field("animatorCamera", &SaltarScript::animatorCamera)
        .field("animatorFade", &SaltarScript::animatorFade)
        .field("animatorPlayer", &SaltarScript::animatorPlayer)
        .field("SangreEnPantalla", &SaltarScript::SangreEnPantalla)
        .field("poderSaltoPared", &SaltarScript::poderSaltoPared_)
        .field("PronchJefe_", &SaltarScript::PronchJefe_)
        .field("ActivadoresTentaculos", &SaltarScript::ActivadoresTentaculos)
        .field("warps", &SaltarScript::warps)
        .field("audioHit", &SaltarScript::audioHit)
        .field("ObjectHit", &SaltarScript::ObjectHit)
        .method("DesactivadorTentaculoFunsion", &SaltarScript::DesactivadorTentaculoFunsion)
        .method("MuteSoudHit", &SaltarScript::MuteSoudHit)
        .method("DesmuteSoudHit", &SaltarScript::DesmuteSoudHit)
        .method("Active", &SaltarScript::Active)
        .method("Desactive", &SaltarScript::Desactive)
        .method("ActiveSaltoPared", &SaltarScript::ActiveSaltoPared)
        .method("DesactiveWarps", &SaltarScript::DesactiveWarps)
        .method("ActiveFadeNego", &SaltarScript::ActiveFadeNego)
        .method("ChangeScene", &SaltarScript::ChangeScene)
        .method("ActivadorTentaculoFunsion", &SaltarScript::ActivadorTentaculoFunsion)
        .done();
}

// The ledge and the tentacles need the boss; the jump trigger does not.
void SaltarScript::onStart() {
    if (ParedBool && !PronchJefe_)
        logLine(engine(), "SaltarScript on " + object().path() + ": a ledge without PronchJefe_ cannot hold the boss");
}

void SaltarScript::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    // The jump trigger returns here, so it touches neither the ledge flag nor the boss.
    if (!ParedBool) {
        SaltarBool = true;
        invoke("Desactive", 1.0);
        return;
    }
    poderSaltoPared_ = true;
    // Both times count from stepping on, so 1.5 s pass between losing the warps at 29 s and the
    // deadline at 30.5 s.
    invoke("ActiveSaltoPared", 30.5);
    invoke("DesactiveWarps", 29.0);
    // Without a boss the hold is skipped, but the two calls above still run.
    if (PronchJefe* jefe = PronchJefe_.get()) {
        jefe->poderSaltar_3 = false;
        jefe->TpCentro = true;
    }
}

void SaltarScript::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    // Placed before the split so that both kinds bring the warps back, which undoes
    // DesactiveWarps.
    warps.setActive(true);
    if (!ParedBool) {
        SaltarBool = false;
        return;
    }
    poderSaltoPared_ = false;
    if (PronchJefe* jefe = PronchJefe_.get()) {
        jefe->TpCentro = false;
        jefe->poderSaltar_3 = true;
    }
}

void SaltarScript::Desactive() { objectRef().setActive(false); }

void SaltarScript::DesactiveWarps() {
    if (poderSaltoPared_) warps.setActive(false);
}

// A check from an earlier visit kills a boy who is back on the ledge when it falls due:
// leaving the ledge cancels nothing.
void SaltarScript::ActiveSaltoPared() {
    if (!poderSaltoPared_) return;
    SalirPronch.setActive(true);
    // The boy may be missing: each use below checks for null, and the rest of the sequence goes on
    // without him.
    PlayerMove* boy = PlayerMove_.get();
    if (boy) boy->movBool = false;
    if (auto* cam = animatorCamera.get()) cam->setBool("shakeGrande", true);
    if (auto* anim = animatorPlayer.get()) anim->setBool("run", false);
    // This animator is reached through PlayerMove_, while "run" was cleared through
    // animatorPlayer; they are separate references, each with its own null check.
    if (boy)
        if (auto* anim = boy->animator.get()) anim->setBool("muerto", true);
    SangreEnPantalla.setActive(true);
    // The fade starts 1 s after the death and the scene changes at 2.5 s, which leaves the fade
    // 1.5 s to show.
    invoke("ActiveFadeNego", 1.0);
    invoke("ChangeScene", 2.5);
}

void SaltarScript::ActiveFadeNego() {
    if (auto* fade = animatorFade.get()) fade->setBool("fadepuertas", true);
}

void SaltarScript::ChangeScene() { engine().loadScene("Scena_18"); }

void SaltarScript::DesactivadorTentaculoFunsion() {
    PronchJefe* jefe = PronchJefe_.get();
    // A count of 4 changes nothing; from 5 on, the activators go off and come back 2 s later.
    if (!jefe || jefe->contadorDaño <= 4) return;
    ActivadoresTentaculos.setActive(false);
    invoke("ActivadorTentaculoFunsion", 2.0);
}

void SaltarScript::ActivadorTentaculoFunsion() { ActivadoresTentaculos.setActive(true); }

// Muting leaves the source playing: the mixer holds its channel at volume 0, so DesmuteSoudHit
// makes the clip heard again from wherever it has got to.
void SaltarScript::MuteSoudHit() {
    if (auto* s = audioHit.get()) s->mute = true;
    ObjectHit.setActive(false);
}

void SaltarScript::DesmuteSoudHit() {
    if (auto* s = audioHit.get()) s->mute = false;
    ObjectHit.setActive(true);
}

void SaltarScript::Active() { objectRef().setActive(true); }

}  // namespace umbral
