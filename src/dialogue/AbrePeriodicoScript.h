// The mother opens the newspaper: the prop is hidden and her animation takes over.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class AbrePeriodicoScript : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animatorMama;
    ObjectRef Periodico;

    void onStart() override;
};

}  // namespace umbral
