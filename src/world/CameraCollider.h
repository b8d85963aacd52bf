// A camera object that is live while the boy stays in the area and goes off 0.1 s after he
// leaves ("PareCamera").
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class CameraCollider : public Component {
public:
    static ClassInfo describe();

    ObjectRef camera;

    void onTriggerStay(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
    void PareCamera();
};

}  // namespace umbral
