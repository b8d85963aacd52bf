// A figure that looks ("ve") while the boy is near.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class FuncionalidadDona : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animatorDona;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
