// Holds the boy's script for the scene data; no behaviour of its own.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "world/PlayerMove.h"

namespace umbral {

class DetectorScenas : public Component {
public:
    static ClassInfo describe();

    Ref<PlayerMove> playerMove;
};

}  // namespace umbral
