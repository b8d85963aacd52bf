/*
 * Raises a sound's volume a little each frame while it is below a target.
 */
#include "world/FadeVolumen.h"

#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"

namespace umbral {

ClassInfo FadeVolumen::describe() {
    return Describe<FadeVolumen>("FadeVolumen")
        .field("Audio", &FadeVolumen::Audio)
        .field("volumen", &FadeVolumen::volumen)
        .done();
}

void FadeVolumen::onFrame() {
    // From 0 to 0.6 takes about 1000 frames; the last step may pass the target by less than
    // 0.0006.
    if (auto* s = Audio.get(); s && s->volume < volumen) s->setVolume(s->volume + 0.0006f);
}

}  // namespace umbral
