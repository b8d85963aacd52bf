#include "encounters/AparecerAsteroides.h"

#include <algorithm>

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo AparecerAsteroides::describe() {
    return Describe<AparecerAsteroides>("AparecerAsteroides")
        .field("Pos", &AparecerAsteroides::Pos)
        .field("Asteroide", &AparecerAsteroides::Asteroide)
        .field("Objetivo", &AparecerAsteroides::Objetivo)
        .field("contador", &AparecerAsteroides::contador)
        .field("num", &AparecerAsteroides::num)
        .method("Lanza", &AparecerAsteroides::Lanza)
        .done();
}

void AparecerAsteroides::onFrame() {
    // Halves are exact in a float, so the equality tests below can hold. That requires a starting
    // value that is a multiple of 0.5 below 60.
    contador = std::clamp(contador, 0.0f, 60.0f) + 0.5f;
    if (contador == 60.0f) contador = 0.0f;
    // The wrap comes first, so 60 is never seen here: num = 0 launches on the wrap, while a
    // negative num or one of 60 and above never launches.
    if (contador == static_cast<float>(num)) Lanza();
}

void AparecerAsteroides::Lanza() {
    SceneObject* pos = Pos.get();
    if (!pos || !Asteroide) {
        // A spawner without its point or template launches nothing; say so once.
        if (!avisado_) logLine(engine(), "AparecerAsteroides on " + object().path() + ": no Pos or Asteroide");
        avisado_ = true;
        return;
    }
    const Vec3 p = pos->position();
    // Aimed: right over the target, so no spot of the band is safe for long.
    if (SceneObject* objetivo = Objetivo.get()) {
        engine().instantiate(Asteroide, Vec3{objetivo->position().x, p.y, 0.0f});
        return;
    }
    engine().instantiate(Asteroide, Vec3{p.x - 0.3f, p.y, 0.0f});
}

}  // namespace umbral
