// Puts a dropped item back into the scene, just beside the boy.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class Spawn : public Component {
public:
    static ClassInfo describe();

    ObjectRef item;  // template of the item as it lies in the scene

    void SpawnDroppedItemDerecha();
    void SpawnDroppedItemHizquierda();

    void onStart() override;

private:
    ObjectRef player;  // the object tagged "Player"; its position is read at each drop
    void soltar(float dx);
};

}  // namespace umbral
