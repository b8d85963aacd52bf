/*
 * Matches a button press against a strike window reported by the pitcher. HitButton opens the
 * swing, and onFrame scores when poderHit and the pitcher's poderBatear are both true in the same
 * frame. Delayed calls close the swing again, and poderBatear is cleared every frame so that an
 * old report cannot count later.
 */
#include "encounters/PlayerBate.h"

#include <algorithm>

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"
#include "encounters/LanzaBola.h"

namespace umbral {

ClassInfo PlayerBate::describe() {
    return Describe<PlayerBate>("PlayerBate")
        .field("animator", &PlayerBate::animator)
        .field("hit", &PlayerBate::hit)
        .field("ButtonHit", &PlayerBate::ButtonHit)
        .field("_LanzaBola", &PlayerBate::_LanzaBola)
        .field("pelotaHit", &PlayerBate::pelotaHit)
        .field("HitEffect", &PlayerBate::HitEffect)
        .field("visor", &PlayerBate::visor)
        .field("poderHit", &PlayerBate::poderHit)
        .field("Puntucion", &PlayerBate::Puntucion)
        .field("animatorCamera", &PlayerBate::animatorCamera)
        .field("Desactivador", &PlayerBate::Desactivador)
        .field("BateHit", &PlayerBate::BateHit)
        .field("nino", &PlayerBate::nino)
        .field("gente", &PlayerBate::gente)
        .method("HitButton", &PlayerBate::HitButton)
        .method("DesactiveHit", &PlayerBate::DesactiveHit)
        .method("DesactiveBotonHit", &PlayerBate::DesactiveBotonHit)
        .method("DesactivePoderHit", &PlayerBate::DesactivePoderHit)
        .done();
}

void PlayerBate::HitButton() {
    // Throws away a window reported before the press: to score, the pitcher must report it again
    // while poderHit lasts.
    if (auto* l = _LanzaBola.get()) l->poderBatear = false;
    hit = true;
    poderHit = true;
    invoke("DesactivePoderHit", 0.15);
}

void PlayerBate::onFrame() {
    Puntucion = std::clamp(Puntucion, 0, 15);

    auto* anim = animator.get();
    if (hit) {
        if (anim) anim->setBool("bataso", true);
        // Queued on every frame of the swing; the first call, 0.7 s after the first of those
        // frames, ends it.
        invoke("DesactiveHit", 0.7);
        invoke("DesactiveBotonHit", 1.2);
    } else {
        visor.setActive(true);
        pelotaHit.setActive(false);
        HitEffect.setActive(false);
        if (anim) anim->setBool("bataso", false);
    }

    auto* lanzador = _LanzaBola.get();
    auto* cam = animatorCamera.get();
    if (lanzador && lanzador->poderBatear && poderHit) {
        // These stay as set for the rest of the swing, since the branch above resets them only
        // once hit is false.
        visor.setActive(false);
        pelotaHit.setActive(true);
        HitEffect.setActive(true);
        if (cam) cam->setBool("shake", true);
        // Capped here too, so the score never reads 16 between two frames.
        Puntucion = std::min(Puntucion + 1, 15);
        if (auto* s = BateHit.get()) s->Play();
        if (const SceneObject* n = nino.get()) {
            const Vec3 p = n->position();
            // Uses the boy's x and y but fixes z at 0, whatever his own depth.
            engine().instantiate(gente, Vec3{p.x, p.y, 0.0f});
        }
    } else if (cam) {
        cam->setBool("shake", false);
    }

    // Must come after the scoring test, which needs the report that this line uses up.
    if (lanzador) lanzador->poderBatear = false;

    if (Puntucion <= 13) {
        if (cam) cam->setBool("shake", false);
        Desactivador.setActive(true);
        engine().destroy(ButtonHit);
    }
}

}  // namespace umbral
