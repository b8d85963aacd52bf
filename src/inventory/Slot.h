// One slot of the bag. An item held here is a child object of the slot; the slot marks itself
// free in the first frame in which it has no child.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class Inventory;

class Slot : public Component {
public:
    static ClassInfo describe();

private:
    Ref<Inventory> inventory;  // found at start on the object tagged "Player"

public:
    int i = 0;  // this slot's index in the inventory's lists

    void DropItem();

    [[nodiscard]] const Ref<Inventory>& inventario() const { return inventory; }

    void onStart() override;
    void onFrame() override;
};

}  // namespace umbral
