/*
 * Works in three stages on each physics step: choose the speed from the boy's run flag, jump to a
 * point beside him if the leash zone asks for it, then walk as the side zones direct. References
 * are resolved anew each step, and a missing one just drops its part.
 */
#include "encounters/GhostMove.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "Sprite.h"
#include "encounters/DireccionesGhostD.h"
#include "encounters/DireccionesGhostI.h"
#include "encounters/Signal_TP.h"
#include "world/PlayerMove.h"

namespace umbral {

ClassInfo GhostMove::describe() {
    return Describe<GhostMove>("GhostMove")
        .field("speed", &GhostMove::speed)
        .field("SpriteGhost", &GhostMove::SpriteGhost)
        .field("AnimatorGhost", &GhostMove::AnimatorGhost)
        .field("DireccionesGhostD_", &GhostMove::DireccionesGhostD_)
        .field("DireccionesGhostI_", &GhostMove::DireccionesGhostI_)
        .field("Signal_TP_", &GhostMove::Signal_TP_)
        .field("Tp_D", &GhostMove::Tp_D)
        .field("Tp_I", &GhostMove::Tp_I)
        .field("PlayerMove_", &GhostMove::PlayerMove_)
        .done();
}

void GhostMove::onStep() {
    const PlayerMove* nino = PlayerMove_.get();
    // A missing boy counts as walking, so the speed falls back to 0.6.
    speed = (nino && nino->run) ? 1.2f : 0.6f;

    if (const auto* tp = Signal_TP_.get(); tp && tp->On_TP) {
        // The boy faces left when his sprite is flipped.
        const Sprite* s = nino ? nino->sprite.get() : nullptr;
        // Without a boy or his sprite the right-facing point is used.
        const ObjectRef& punto = (s && s->flipX) ? Tp_I : Tp_D;
        // The jump comes before the walk, so a shift in the same step starts from the new place.
        if (const SceneObject* p = punto.get()) object().setPosition(p->position());
    }

    auto* anim = AnimatorGhost.get();
    auto* sprite = SpriteGhost.get();
    const auto* der = DireccionesGhostD_.get();
    const auto* izq = DireccionesGhostI_.get();
    const float paso = speed * engine().time().delta();
    // The right zone is asked first and wins if both report.
    if (der && der->MovDerecha) {
        object().translate(paso, 0.0f);
        if (anim) anim->setBool("Mov", true);
        if (sprite) sprite->flipX = false;
    } else if (izq && izq->MovIzquierda) {
        object().translate(-paso, 0.0f);
        if (anim) anim->setBool("Mov", true);
        if (sprite) sprite->flipX = true;
    } else if (anim) {
        // Only the animation stops; flipX is kept, so the ghost goes on facing the way it last
        // walked.
        anim->setBool("Mov", false);
    }
}

}  // namespace umbral
