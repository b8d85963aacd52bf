#include "dialogue/MusicaFinalCreditos.h"

#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"

namespace umbral {

ClassInfo MusicaFinalCreditos::describe() {
    return Describe<MusicaFinalCreditos>("MusicaFinalCreditos")
        .field("MusicaEnd", &MusicaFinalCreditos::MusicaEnd)
        .done();
}

void MusicaFinalCreditos::onCreate() { engine().keepAcrossLoads(objectRef()); }

void MusicaFinalCreditos::onFrame() {
    if (engine().activeSceneName() != "Scena_22") return;
    if (auto* s = MusicaEnd.get()) s->setVolume(s->volume - 0.2f * engine().time().delta());
    // Asked again every frame; the first request, 12 s after the scene began, is the one.
    engine().destroy(objectRef(), 12.0);
}

}  // namespace umbral
