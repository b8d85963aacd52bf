// A character who lies in agony ("agonisa") from the start.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class ScriptDesmallo : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animator;

    void onStart() override;
};

}  // namespace umbral
