// The television's switch-off button: a click, the no-signal picture and the sound go at once,
// the set itself a second later.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SoundSource;

class FuncionApgaraTelevisor : public Component {
public:
    static ClassInfo describe();

    Ref<SoundSource> AudioOffTV;
    ObjectRef efectoSinseñal;
    ObjectRef objetoSonido;

    void DestroyObjeto();
};

}  // namespace umbral
