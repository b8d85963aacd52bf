// A zone of the boss arena: true while the boy is inside (the boss walks left).
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class HizquierdaScript : public Component {
public:
    static ClassInfo describe();

    bool MoverHizquierda = false;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
