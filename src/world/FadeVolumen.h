// Brings a sound up to `volumen`, 0.0006 a frame; it never lowers it.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SoundSource;

class FadeVolumen : public Component {
public:
    static ClassInfo describe();

    Ref<SoundSource> Audio;
    float volumen = 0.0f;  // the target, 0 to 1

    void onFrame() override;
};

}  // namespace umbral
