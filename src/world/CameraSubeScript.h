// The camera rises ("sube") while the boy stands in the area.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class CameraSubeScript : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animator;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
