/*
 * Drives the pitch by counting frames, not seconds, and only while lanzar is set. The counter
 * picks the animation flag and the strike window, and schedules Lanza, whose 0.7 s delay is in
 * real units of time.
 */
#include "encounters/LanzaBola.h"

#include <algorithm>

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo LanzaBola::describe() {
    return Describe<LanzaBola>("LanzaBola")
        .field("animator", &LanzaBola::animator)
        .field("papa", &LanzaBola::papa)
        .field("Pelota", &LanzaBola::Pelota)
        .field("contador", &LanzaBola::contador)
        .field("lanzar", &LanzaBola::lanzar)
        .field("poderBatear", &LanzaBola::poderBatear)
        .method("Lanza", &LanzaBola::Lanza)
        .done();
}

void LanzaBola::onFrame() {
    contador = std::clamp(contador, 0.0f, 61.0f);
    if (lanzar) contador += 1.0f;
    // Exact comparison works because the counter moves in whole steps, which a float holds exactly
    // when it starts from a whole number.
    if (contador == 61.0f) {
        contador = 0.0f;
        poderBatear = false;
        return;
    }
    auto* a = animator.get();
    if (contador == 30.0f && a) a->setBool("lanza", false);
    if (contador == 60.0f) {
        invoke("Lanza", 0.7);
        if (a) a->setBool("lanza", true);
    }
    poderBatear = contador >= 48.0f && contador <= 52.0f;
}

void LanzaBola::Lanza() {
    const SceneObject* p = papa.get();
    if (!p || !Pelota) {
        if (!avisado_) logLine(engine(), "LanzaBola on " + object().path() + ": no papa or Pelota");
        avisado_ = true;
        return;
    }
    const Vec3 pos = p->position();
    // The ball appears 0.3 to the left of the pitch point: at x = 2 it starts at 1.7.
    engine().instantiate(Pelota, Vec3{pos.x - 0.3f, pos.y, 0.0f});
}

}  // namespace umbral
