// A button that opens a panel and blocks the rest of the screen's touches.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "SoundSource.h"

namespace umbral {

class PanelGuardadoScript : public Component {
public:
    static ClassInfo describe();

    ObjectRef Objeto;
    ObjectRef NullAllScreen;
    Ref<SoundSource> AudioButton;

    void AccionBoton();
};

}  // namespace umbral
