#include "inventory/Slot.h"

#include "Describe.h"
#include "Engine.h"
#include "inventory/Etiquetas.h"
#include "inventory/Inventory.h"

namespace umbral {

ClassInfo Slot::describe() {
    return Describe<Slot>("Slot").field("i", &Slot::i).method("DropItem", &Slot::DropItem).done();
}

void Slot::onStart() { inventory = refConEtiqueta<Inventory>(engine(), "Player"); }

// Freed in the first frame with no child: an item destroyed this frame is still a child until
// the end of the frame, so a pick-up in the same frame still sees the slot held.
void Slot::onFrame() {
    if (!object().children().empty()) return;
    auto* inv = inventory.get();
    if (!inv || i < 0 || static_cast<size_t>(i) >= inv->isFull.size()) return;
    inv->isFull[static_cast<size_t>(i)] = false;
}

void Slot::DropItem() {
    for (const ObjectRef& c : object().children()) engine().destroy(c);
}

}  // namespace umbral
