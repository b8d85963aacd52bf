// Scenes still carry this component, but it has no fields and does nothing.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class AumentarSonido : public Component {
public:
    static ClassInfo describe();
};

}  // namespace umbral
