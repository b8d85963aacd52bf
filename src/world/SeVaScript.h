// While active, makes the boy walk off to the left by himself.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class PlayerMove;

class SeVaScript : public Component {
public:
    static ClassInfo describe();

    ObjectRef Xall;
    Ref<PlayerMove> PlayerMove_;

    void onFrame() override;
};

}  // namespace umbral
