#include "world/DisminuirVolumenScript.h"

#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"

namespace umbral {

ClassInfo DisminuirVolumenScript::describe() {
    return Describe<DisminuirVolumenScript>("DisminuirVolumenScript")
        .field("AudioDisminuir", &DisminuirVolumenScript::AudioDisminuir)
        .field("Velocidad", &DisminuirVolumenScript::Velocidad)
        .done();
}

// Per frame on purpose: the scenes' values were tuned against the frame rate.
void DisminuirVolumenScript::onFrame() {
    if (auto* s = AudioDisminuir.get()) s->setVolume(s->volume - Velocidad);
}

}  // namespace umbral
