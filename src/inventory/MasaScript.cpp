/*
 * Finds the wall zone and the bag once at start, then lets the wall's enPared flag decide whether
 * a use spends the tool. The wall shows the result, while this script destroys the tool and closes
 * the bag.
 */
#include "inventory/MasaScript.h"

#include "Describe.h"
#include "Engine.h"
#include "inventory/Etiquetas.h"
#include "inventory/Inventory.h"
#include "inventory/ParedRotaCollider.h"

namespace umbral {

ClassInfo MasaScript::describe() {
    return Describe<MasaScript>("MasaScript")
        .field("Destornillador", &MasaScript::Destornillador)
        .field("Pico", &MasaScript::Pico)
        .method("UseItem", &MasaScript::UseItem)
        .done();
}

void MasaScript::onStart() {
    // The first active object with this tag must itself carry the ParedRotaCollider; Enpared zones
    // are looked up by the same tag, and finding one of those instead leaves this reference
    // missing.
    paredRotaCollider = refConEtiqueta<ParedRotaCollider>(engine(), "enParedTag");
    inventory = refConEtiqueta<Inventory>(engine(), "Player");
    if (!paredRotaCollider) logLine(engine(), "MasaScript: no broken wall tagged enParedTag in this scene");
}

// The screwdriver wins over the pickaxe, the pickaxe over the plain tool. Without a wall the
// tool stays and the bag closes.
void MasaScript::UseItem() {
    auto* inv = inventory.get();
    ParedRotaCollider* pared = paredRotaCollider.get();
    if (pared && pared->enPared) {
        if (Destornillador)
            pared->UsarItmeDestornillador();
        else if (Pico)
            pared->UsarItmePico();
        else
            pared->UsarItme();
        engine().destroy(objectRef());
    } else if (pared) {
        pared->NoPoderUsarItme();
    }
    // Reached on every path, because no method of the wall closes the bag.
    if (inv) inv->CloseInventoryButton();
}

}  // namespace umbral
