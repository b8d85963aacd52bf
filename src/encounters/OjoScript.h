// The first eye: idle from 2 s, running right from 3 s; when it reaches the boy it shows obj4
// and removes itself and obj1 to obj3.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class OjoScript : public Component {
public:
    static ClassInfo describe();

private:
    bool On = false;  // running

public:
    Ref<AnimationController> animator;  // flags "idle" and "run"
    ObjectRef obj1;
    ObjectRef obj2;
    ObjectRef obj3;
    ObjectRef obj4;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& other) override;

    // Delayed calls, by name.
    void Funcion() { On = true; }
    void Funcion2();

    [[nodiscard]] bool corriendo() const { return On; }
};

}  // namespace umbral
