// Ithan talks ("habla") while the boy stands by him.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class IthanScript : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animator;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
