// Empties a given slot of the bag when it starts (the story takes an item away).
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class Slot;

class EliminarItemScript : public Component {
public:
    static ClassInfo describe();

    Ref<Slot> Slot_;

    void onStart() override;
};

}  // namespace umbral
