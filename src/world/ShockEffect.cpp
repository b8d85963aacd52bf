/*
 * Schedules the whole sequence in onStart and needs no per-frame work; PostScena is the single
 * step with code of its own.
 */
#include "world/ShockEffect.h"

#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"

namespace umbral {

ClassInfo ShockEffect::describe() {
    return Describe<ShockEffect>("ShockEffect")
        .field("Pum", &ShockEffect::Pum)
        .field("Director1", &ShockEffect::Director1)
        .field("Director2", &ShockEffect::Director2)
        .field("efectoRetorcido", &ShockEffect::efectoRetorcido)
        .field("Dialogo", &ShockEffect::Dialogo)
        .field("AudioCiudad", &ShockEffect::AudioCiudad)
        .field("AudioPerturbador", &ShockEffect::AudioPerturbador)
        .method("PostScena", &ShockEffect::PostScena)
        .done();
}

void ShockEffect::onStart() {
    // One constant drives PostScena and the four destroys, so the change of scene stays in step
    // when the time is tuned.
    constexpr double kShockEnd = 8.45;
    invoke("PostScena", kShockEnd);
    engine().destroy(Director1, kShockEnd);
    engine().destroy(Director2, kShockEnd);
    engine().destroy(efectoRetorcido, kShockEnd);
    engine().destroy(AudioPerturbador, kShockEnd);
    // Must stay later than kShockEnd, because PostScena belongs to this object; the margin is 10 -
    // 8.45 = 1.55 s.
    engine().destroy(objectRef(), 10.0);
}

void ShockEffect::PostScena() {
    Dialogo.setActive(true);
    AudioCiudad.setActive(true);
    if (auto* s = Pum.get()) s->Play();
}

}  // namespace umbral
