// A panel that fades in, by itself `tiempoAparición` seconds after start or when `Fade` is
// called, gaining `tiempoFade` opacity a second.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class FadeGroup;
class SoundSource;

class FadePanelScript : public Component {
public:
    static ClassInfo describe();

    bool ActiveEnStart = true;
    bool ActiveFade = false;
    float tiempoAparición = 0.0f;
    float tiempoFade = 0.4f;
    Ref<FadeGroup> cavGroup;
    bool AudioOn = false;
    Ref<SoundSource> AudioPlay;

    void onStart() override;
    void onFrame() override;
    void Fade();
};

}  // namespace umbral
