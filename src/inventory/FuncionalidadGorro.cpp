/*
 * Sets the player's gorro flag and asks the bag to close in the same call, leaving only the
 * dialogue to a delayed call.
 */
#include "inventory/FuncionalidadGorro.h"

#include "Describe.h"
#include "inventory/Inventory.h"
#include "world/PlayerMove.h"

namespace umbral {

ClassInfo FuncionalidadGorro::describe() {
    return Describe<FuncionalidadGorro>("FuncionalidadGorro")
        .field("playerMove", &FuncionalidadGorro::playerMove)
        .field("inventory", &FuncionalidadGorro::inventory)
        .field("dialogo", &FuncionalidadGorro::dialogo)
        .method("UseGorro", &FuncionalidadGorro::UseGorro)
        .method("UseGorroInterno", &FuncionalidadGorro::UseGorroInterno)
        .done();
}

void FuncionalidadGorro::UseGorro() {
    // The bag panel goes down about 0.5 s after the close request, so at 1.0 s the dialogue
    // appears with it gone.
    invoke("UseGorroInterno", 1.0);
    if (auto* inv = inventory.get()) inv->CloseInventoryButton();
    if (auto* p = playerMove.get()) p->gorro = true;
}

void FuncionalidadGorro::UseGorroInterno() { dialogo.setActive(true); }

}  // namespace umbral
