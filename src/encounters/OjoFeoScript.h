// The second eye. If the boy reaches the safe zone first the story moves on to
// "EntreScena_1y2" 3 s later; if the eye touches him first he goes back to "Scena_1".
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class SoundSource;
class ZonaSeguraPersecucion;

class OjoFeoScript : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animator;     // flag "shockfijo"
    Ref<AnimationController> animatorOjo;  // flag "run"
    Ref<SoundSource> audioPum;
    ObjectRef sonidoImpactofinal;
    Ref<SoundSource> sonidoPersecucionNiebla;
    Ref<SoundSource> audioPersecucion;
    ObjectRef objetoEliminar;
    Ref<ZonaSeguraPersecucion> zonaSeguraPersecucion;

    void onFrame() override;
    void onTriggerEnter(const Contact& other) override;

    void AudioPumSond();
    // Delayed calls, by name.
    void VolverEmpezar();
    void NextScene();
};

}  // namespace umbral
