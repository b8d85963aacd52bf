/*
 * Raises a fade group's opacity frame by frame once ActiveFade is true. Fade sets that flag,
 * either through the timed call made in onStart or when called directly, and is also the only
 * place that plays the sound.
 */
#include "dialogue/FadePanelScript.h"

#include "Describe.h"
#include "Engine.h"
#include "FadeGroup.h"
#include "SoundSource.h"

namespace umbral {

ClassInfo FadePanelScript::describe() {
    return Describe<FadePanelScript>("FadePanelScript")
        .field("ActiveEnStart", &FadePanelScript::ActiveEnStart)
        .field("ActiveFade", &FadePanelScript::ActiveFade)
        .field("tiempoAparición", &FadePanelScript::tiempoAparición)
        .field("tiempoFade", &FadePanelScript::tiempoFade)
        .field("cavGroup", &FadePanelScript::cavGroup)
        .field("AudioOn", &FadePanelScript::AudioOn)
        .field("AudioPlay", &FadePanelScript::AudioPlay)
        .method("Fade", &FadePanelScript::Fade)
        .done();
}

void FadePanelScript::onStart() {
    if (ActiveEnStart) invoke("Fade", tiempoAparición);
}

void FadePanelScript::onFrame() {
    if (!ActiveFade) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate: at 0.4 a second,
    // going from 0 to 1 takes 2.5 s.
    if (auto* g = cavGroup.get()) g->setAlpha(g->alpha + tiempoFade * engine().time().delta());
}

void FadePanelScript::Fade() {
    if (AudioOn)
        if (auto* s = AudioPlay.get()) s->Play();
    ActiveFade = true;
}

}  // namespace umbral
