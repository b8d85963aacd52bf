// A zone of the boss arena: true while the boy is inside (the boss walks right).
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class DerechaScript : public Component {
public:
    static ClassInfo describe();

    bool MoverDerecha = false;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
