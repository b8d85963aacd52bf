// The end music: comes through every scene load from its creation, and in "Scena_22" fades
// out and is gone 12 s after that scene began.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SoundSource;

class MusicaFinalCreditos : public Component {
public:
    static ClassInfo describe();

    Ref<SoundSource> MusicaEnd;

    void onCreate() override;
    void onFrame() override;
};

}  // namespace umbral
