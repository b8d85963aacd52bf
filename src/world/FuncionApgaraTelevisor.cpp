/*
 * Switches the television off in a single call, DestroyObjeto, which starts the click and hands
 * three objects to the engine for destruction.
 */
#include "world/FuncionApgaraTelevisor.h"

#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"

namespace umbral {

ClassInfo FuncionApgaraTelevisor::describe() {
    return Describe<FuncionApgaraTelevisor>("FuncionApgaraTelevisor")
        .field("AudioOffTV", &FuncionApgaraTelevisor::AudioOffTV)
        .field("efectoSinseñal", &FuncionApgaraTelevisor::efectoSinseñal)
        .field("objetoSonido", &FuncionApgaraTelevisor::objetoSonido)
        .method("DestroyObjeto", &FuncionApgaraTelevisor::DestroyObjeto)
        .done();
}

void FuncionApgaraTelevisor::DestroyObjeto() {
    if (auto* s = AudioOffTV.get()) s->Play();
    // Only this object gets a delay, so it outlasts the picture and the sound by a second.
    engine().destroy(objectRef(), 1.0);
    engine().destroy(efectoSinseñal);
    engine().destroy(objetoSonido);
}

}  // namespace umbral
