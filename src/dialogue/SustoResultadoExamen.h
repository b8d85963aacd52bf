// The exam-result scare: static on the screen, scare sounds, a "shock" on the animator, and the
// corridor turns bloody half a second later.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class SustoResultadoExamen : public Component {
public:
    static ClassInfo describe();

    ObjectRef cartaExtamen;   // the exam letter
    ObjectRef pasilloSangre;  // the bloody corridor
    ObjectRef pasilloNormal;  // the normal corridor
    ObjectRef efectoTelevisor;
    Ref<AnimationController> animator;  // flag "shock"
    ObjectRef sonds;
    ObjectRef sondsDelete;

    void Accion();
    void OffAnimation();
    void ApareceObjetos();
};

}  // namespace umbral
