// The mother who walks ahead: she waits, turned to the boy, while he stands in her area, and
// walks right again 1 s after he has left it.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class PhysicsBody;
class Sprite;

class MamaScript : public Component {
public:
    static ClassInfo describe();

    bool MovBool = true;  // she may walk
    float runSpeed = 0.0f;
    Ref<AnimationController> animator;
    Ref<PhysicsBody> rb2D;
    Ref<Sprite> sprite;

    void moverDerecha();
    void Detenerse();
    void onTriggerStay(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
