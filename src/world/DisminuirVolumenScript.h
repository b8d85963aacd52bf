// Lowers a sound by `Velocidad` every frame for as long as it lives.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SoundSource;

class DisminuirVolumenScript : public Component {
public:
    static ClassInfo describe();

    Ref<SoundSource> AudioDisminuir;
    float Velocidad = 0.0f;  // volume taken off per frame

    void onFrame() override;
};

}  // namespace umbral
