// The mother cleaning ("limpia") while the boy is close.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class MamaScript2 : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animator;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
