// The camera shakes ("shake2") while the boy stands in the area.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class CameraAnimationsScript : public Component {
public:
    static ClassInfo describe();

    bool cameraShake = false;
    Ref<AnimationController> animator;

    void onFrame() override;
    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
