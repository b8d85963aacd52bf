/*
 * Shows the zone's hint objects while the player is inside and offers single actions that show or
 * hide one object each. With Pildara set it also keeps poderUsarPildora in step with the player's
 * presence and watches usoPildora, which other code raises to report a swallowed pill. The action
 * methods do not check where the player is; that is left to the caller.
 */
#include "inventory/ItemsManager.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo ItemsManager::describe() {
    return Describe<ItemsManager>("ItemsManager")
        .field("cartaPanel", &ItemsManager::cartaPanel)
        .field("interrogante", &ItemsManager::interrogante)
        .field("Pildara", &ItemsManager::Pildara)
        .field("poderUsarPildora", &ItemsManager::poderUsarPildora)
        .field("usoPildora", &ItemsManager::usoPildora)
        .field("DialogoRespectivo", &ItemsManager::DialogoRespectivo)
        .field("DialogoNoPoderUsar", &ItemsManager::DialogoNoPoderUsar)
        .field("ImagenIndicativa", &ItemsManager::ImagenIndicativa)
        .method("NoPoderUsarItem", &ItemsManager::NoPoderUsarItem)
        .method("PoderUsarItem", &ItemsManager::PoderUsarItem)
        .method("PoderUsarItemDelete", &ItemsManager::PoderUsarItemDelete)
        .method("OpenCarta", &ItemsManager::OpenCarta)
        .method("DeleteThis", &ItemsManager::DeleteThis)
        .done();
}

void ItemsManager::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    ImagenIndicativa.setActive(true);
    interrogante.setActive(true);
    // Zones without Pildara leave the pill flag as the scene data set it.
    if (Pildara) poderUsarPildora = true;
}

void ItemsManager::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    ImagenIndicativa.setActive(false);
    interrogante.setActive(false);
    if (Pildara) poderUsarPildora = false;
}

void ItemsManager::onFrame() {
    if (Pildara && usoPildora) {
        // Cleared before the dialogue is shown, so one use starts it once and not on every frame.
        usoPildora = false;
        DialogoRespectivo.setActive(true);
    }
}

void ItemsManager::NoPoderUsarItem() { DialogoNoPoderUsar.setActive(true); }
// Shares its image with the trigger handlers, so leaving the zone hides it too.
void ItemsManager::PoderUsarItem() { ImagenIndicativa.setActive(true); }
void ItemsManager::PoderUsarItemDelete() { ImagenIndicativa.setActive(false); }
void ItemsManager::OpenCarta() { cartaPanel.setActive(true); }
void ItemsManager::DeleteThis() { engine().destroy(objectRef()); }

}  // namespace umbral
