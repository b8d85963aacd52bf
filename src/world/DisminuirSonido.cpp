/*
 * Raises a sound's volume step by step in onFrame until the delayed StopUp clears Activo.
 */
#include "world/DisminuirSonido.h"

#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"

namespace umbral {

ClassInfo DisminuirSonido::describe() {
    return Describe<DisminuirSonido>("DisminuirSonido")
        .field("sonidoDisminuir", &DisminuirSonido::sonidoDisminuir)
        .field("Activo", &DisminuirSonido::Activo)
        .method("StopUp", &DisminuirSonido::StopUp)
        .done();
}

void DisminuirSonido::onFrame() {
    // The step is per frame, not per second: at 60 frames a second, 4 s would add about 0.72.
    if (Activo)
        if (auto* s = sonidoDisminuir.get()) s->setVolume(s->volume + 0.003f);
    invoke("StopUp", 4.0);
}

void DisminuirSonido::StopUp() { Activo = false; }

}  // namespace umbral
