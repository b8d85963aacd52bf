// Despite its name, raises a sound by 0.003 a frame while `Activo`, for the first 4 s: every
// frame schedules "StopUp" 4 s ahead, and the first one to fall due ends the rise.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SoundSource;

class DisminuirSonido : public Component {
public:
    static ClassInfo describe();

    Ref<SoundSource> sonidoDisminuir;
    bool Activo = false;

    void onFrame() override;
    void StopUp();
};

}  // namespace umbral
