/*
 * Records whether the player stands in the zone and carries out the two outcomes of using an item
 * there. Neither outcome tests enPared: the item scripts read it first and then call UsarItem or
 * NoPoderUsarItme. Both methods end by asking the bag to close.
 */
#include "inventory/Enpared.h"

#include "Describe.h"
#include "inventory/Inventory.h"

namespace umbral {

ClassInfo Enpared::describe() {
    return Describe<Enpared>("Enpared")
        .field("enPared", &Enpared::enPared)
        .field("ObjetoActivar", &Enpared::ObjetoActivar)
        .field("segundoObjeto", &Enpared::segundoObjeto)
        .field("ObjetoActivarDos", &Enpared::ObjetoActivarDos)
        .field("panelNoPoderUsar", &Enpared::panelNoPoderUsar)
        .field("inventory", &Enpared::inventory)
        .method("UsarItem", &Enpared::UsarItem)
        .method("NoPoderUsarItme", &Enpared::NoPoderUsarItme)
        .done();
}

void Enpared::onTriggerEnter(const Contact& other) {
    if (other.tag == "Player") enPared = true;
}

void Enpared::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") enPared = false;
}

void Enpared::UsarItem() {
    // With segundoObjeto off the second reference is never touched, so a zone with one object may
    // leave it unassigned.
    if (segundoObjeto) ObjetoActivarDos.setActive(true);
    ObjetoActivar.setActive(true);
    if (auto* inv = inventory.get()) inv->CloseInventoryButton();
}

void Enpared::NoPoderUsarItme() {
    panelNoPoderUsar.setActive(true);
    if (auto* inv = inventory.get()) inv->CloseInventoryButton();
}

}  // namespace umbral
