// A sound object that is on only while the boy stands in the area.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class ActiveSond : public Component {
public:
    static ClassInfo describe();

    ObjectRef sonido;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
