// The shock sequence: at 8.45 s the disturbing part ends (its objects are destroyed) and the
// city comes back with a thump ("PostScena"); the script's own object goes at 10 s.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SoundSource;

class ShockEffect : public Component {
public:
    static ClassInfo describe();

    Ref<SoundSource> Pum;
    ObjectRef Director1;
    ObjectRef Director2;
    ObjectRef efectoRetorcido;
    ObjectRef Dialogo;
    ObjectRef AudioCiudad;
    ObjectRef AudioPerturbador;

    void onStart() override;
    void PostScena();
};

}  // namespace umbral
