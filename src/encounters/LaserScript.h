// On each enemy laser: once shown, the laser goes out again 1.9 s later.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class LaserScript : public Component {
public:
    static ClassInfo describe();

    void onFrame() override;
    void ActivateObjeto();
};

}  // namespace umbral
