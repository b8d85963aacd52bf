// A zone of the boss arena: true while the boy is inside (the boss's sprite is flipped).
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class FlipDerecha : public Component {
public:
    static ClassInfo describe();

    bool XDerecha = false;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
