// A wall or foreground that disappears while the boy is behind it.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class ActiveWallCamera : public Component {
public:
    static ClassInfo describe();

    ObjectRef objeto;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
