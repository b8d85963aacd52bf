// A marker that stair scenes attach to the boy; it has no behaviour of its own.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class EscalerasPlayer : public Component {
public:
    static ClassInfo describe();
};

}  // namespace umbral
