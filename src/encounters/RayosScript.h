// Lightning over the shooter: a first flash 3 s in, then from 10 s a roll every 8 s that
// flashes on a 2 or a 4. Each flash is double: on 0-0.5 s and 0.8-1.2 s, with thunder.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SoundSource;

class RayosScript : public Component {
public:
    static ClassInfo describe();

    int numero = 0;  // the last roll
    ObjectRef RayoOject;
    Ref<SoundSource> RayoAudio;

    void onStart() override;

    void SaleRayo();
    // Delayed calls, by name.
    void InvokeVoid() { invokeEvery("SaleRayo", 0.0, 8.0); }
    void AccioRayo();
    void DesactiveRayo() { RayoOject.setActive(false); }
    void ActiveRayo() { RayoOject.setActive(true); }
};

}  // namespace umbral
