/*
 * Two methods answer the options panel and both close it; only CojerItem goes on to change the
 * item and its activator.
 */
#include "inventory/EleccionCojerItem.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo EleccionCojerItem::describe() {
    return Describe<EleccionCojerItem>("EleccionCojerItem")
        .field("panelOpciones", &EleccionCojerItem::panelOpciones)
        .field("objetoActivador", &EleccionCojerItem::objetoActivador)
        .field("ItemInGame", &EleccionCojerItem::ItemInGame)
        .field("DestroyObjetoOpcional", &EleccionCojerItem::DestroyObjetoOpcional)
        .field("ObjetoDestroy", &EleccionCojerItem::ObjetoDestroy)
        .method("CojerItem", &EleccionCojerItem::CojerItem)
        .method("DejarItem", &EleccionCojerItem::DejarItem)
        .done();
}

void EleccionCojerItem::CojerItem() {
    objetoActivador.setActive(true);
    panelOpciones.setActive(false);
    engine().destroy(ItemInGame);
    // The flag decides, so a filled ObjetoDestroy alone removes nothing.
    if (DestroyObjetoOpcional) engine().destroy(ObjetoDestroy);
}

// ItemInGame and objetoActivador are left untouched, so the item stays in the scene.
void EleccionCojerItem::DejarItem() { panelOpciones.setActive(false); }

}  // namespace umbral
