// A zone that shakes the camera and shows a screen effect while Ed is inside.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class EfectosCameraEd : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animatorCamera;  // flag "shake2"
    ObjectRef EfectoPantalla;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

private:
    void efecto(bool on);
};

}  // namespace umbral
