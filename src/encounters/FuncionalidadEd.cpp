/*
 * Advances a life timer each frame, latches the turn-back flags from the two activators, then
 * moves Ed. A turn-back creeps at 0.75 units a second and clears the walking flags, so the
 * ordinary walk further down is skipped in that frame. The ordinary walk takes its speed from the
 * slow zone and arms the turn-back object of the opposite side. Timeout and ResetED share one
 * parking routine.
 */
#include "encounters/FuncionalidadEd.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "Sprite.h"
#include "encounters/AcelerarEdScript.h"
#include "shell/ActivadorColliderScript.h"

namespace umbral {

ClassInfo FuncionalidadEd::describe() {
    return Describe<FuncionalidadEd>("FuncionalidadEd")
        .field("animatorEd", &FuncionalidadEd::animatorEd)
        .field("Sprite", &FuncionalidadEd::Sprite)
        .field("MoverDerecha", &FuncionalidadEd::MoverDerecha)
        .field("MoverHizquierda", &FuncionalidadEd::MoverHizquierda)
        .field("regresarDerecha", &FuncionalidadEd::regresarDerecha)
        .field("regresarHizquierda", &FuncionalidadEd::regresarHizquierda)
        .field("AcelerarEdScript_", &FuncionalidadEd::AcelerarEdScript_)
        .field("numeroContador", &FuncionalidadEd::numeroContador)
        .field("RegresarD", &FuncionalidadEd::RegresarD)
        .field("RegresarH", &FuncionalidadEd::RegresarH)
        .field("ActivadorD_", &FuncionalidadEd::ActivadorD_)
        .field("ActivadorH_", &FuncionalidadEd::ActivadorH_)
        .field("tentaculo_D", &FuncionalidadEd::tentaculo_D)
        .field("tentaculo_H", &FuncionalidadEd::tentaculo_H)
        .field("animatorCamera", &FuncionalidadEd::animatorCamera)
        .field("FlechaIndicadoraD", &FuncionalidadEd::FlechaIndicadoraD)
        .field("FlechaIndicadoraH", &FuncionalidadEd::FlechaIndicadoraH)
        .method("ResetEd", &FuncionalidadEd::ResetEd)
        .method("ResetED", &FuncionalidadEd::ResetED)
        .done();
}

// Zeroes the timer so that the next activation gets a full 26 s. The direction flags are left as
// they are.
void FuncionalidadEd::aparcar() {
    numeroContador = 0.0f;
    object().setPosition(kAparcado);
    object().setActive(false);
    RegresarD.setActive(false);
    RegresarH.setActive(false);
    tentaculo_D.setActive(false);
    tentaculo_H.setActive(false);
}

// A positive dx goes right. The object moves even when there is no sprite to flip.
void FuncionalidadEd::mover(float dx, bool volteado) {
    object().translate(dx, 0.0f);
    if (auto* s = Sprite.get()) s->flipX = volteado;
}

void FuncionalidadEd::onFrame() {
    const float dt = engine().time().delta();

    // After 26 s of activity Ed goes back to his place; the rest of this frame still runs.
    numeroContador += 0.5f * dt;
    // The timer gains 0.5 a second, so 13 stands for 26 s; the strict test fires on the first
    // frame beyond it.
    if (numeroContador > 13.0f) aparcar();

    // Only a raised flag is copied, so an activator that switches off later does not end the
    // return.
    if (auto* a = ActivadorD_.get(); a && a->on) regresarDerecha = true;
    if (auto* a = ActivadorH_.get(); a && a->on) regresarHizquierda = true;

    auto* cam = animatorCamera.get();
    auto* anim = animatorEd.get();
    if (regresarDerecha) {
        if (cam) {
            cam->setBool("shake2", false);
            cam->setBool("shake", true);
        }
        if (anim) anim->setBool("walk", true);
        mover(0.75f * dt, false);
        // Without this the walk below would also run and add its own shift to the return. It is
        // repeated each frame, so a walking side set later is dropped too.
        MoverDerecha = MoverHizquierda = false;
        tentaculo_D.setActive(true);
        tentaculo_H.setActive(false);
    }
    // Tested separately from the right side: with both flags set the two shifts cancel out, and
    // this branch decides the sprite's side and the tentacle shown.
    if (regresarHizquierda) {
        if (cam) {
            cam->setBool("shake2", false);
            cam->setBool("shake", true);
        }
        if (anim) anim->setBool("walk", true);
        mover(-0.75f * dt, true);
        MoverDerecha = MoverHizquierda = false;
        tentaculo_D.setActive(false);
        tentaculo_H.setActive(true);
    }

    // Outside the slow zone (Acelerar) Ed rushes; a missing zone counts as outside.
    const auto* zona = AcelerarEdScript_.get();
    if (!zona && !avisado_) {
        avisado_ = true;
        logLine(engine(), "FuncionalidadEd on " + object().path() + ": no AcelerarEdScript_");
    }
    // For a frame of 0.02 s this gives a step of 0.6 units when rushing and 0.0086 when creeping.
    const float velocidad = (zona == nullptr || zona->Acelerar) ? 30.0f : 0.43f;
    // Right wins if both walking flags are set. Walking right arms RegresarH and disarms
    // RegresarD; walking left does the reverse.
    if (MoverDerecha) {
        if (anim) anim->setBool("walk", true);
        RegresarH.setActive(true);
        RegresarD.setActive(false);
        mover(velocidad * dt, false);
    } else if (MoverHizquierda) {
        if (anim) anim->setBool("walk", true);
        RegresarD.setActive(true);
        RegresarH.setActive(false);
        mover(-velocidad * dt, true);
    }
}

// ResetEd() schedules this 1.2 s ahead. The two names differ only in the case of the last letter,
// so the string must be kept exactly.
void FuncionalidadEd::ResetED() {
    aparcar();
    FlechaIndicadoraD.setActive(false);
    FlechaIndicadoraH.setActive(false);
}

}  // namespace umbral
