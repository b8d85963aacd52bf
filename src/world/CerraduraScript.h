// One digit wheel of the padlock. Its controller has a flag per digit, "rotar0" to "rotar9";
// the selected wheel (`mover`) turns with the turn button or the down-arrow key.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class CerraduraScript : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animator;
    int numeros = 0;     // the digit shown
    bool mover = false;  // the selected wheel

    void onFrame() override;
    void MoverNumeros();
    void ResetNumeros();
};

}  // namespace umbral
