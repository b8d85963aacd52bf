/*
 * Calls DropItem on the referenced slot when the component starts, or does nothing if Slot_ yields
 * null.
 */
#include "inventory/EliminarItemScript.h"

#include "Describe.h"
#include "inventory/Slot.h"

namespace umbral {

ClassInfo EliminarItemScript::describe() {
    return Describe<EliminarItemScript>("EliminarItemScript").field("Slot_", &EliminarItemScript::Slot_).done();
}

void EliminarItemScript::onStart() {
    if (auto* s = Slot_.get()) s->DropItem();
}

}  // namespace umbral
