/*
 * Records whether the player is inside the zone and shows one of three dialogue objects on
 * request. The use methods do not check the flag, so a caller must read poderusarPildora first and
 * then pick the matching method. Nothing here hides a dialogue again or closes the bag.
 */
#include "inventory/FncionalidadPildora.h"

#include "Describe.h"

namespace umbral {

ClassInfo FncionalidadPildora::describe() {
    return Describe<FncionalidadPildora>("FncionalidadPildora")
        .field("poderusarPildora", &FncionalidadPildora::poderusarPildora)
        .field("pildoraIncorrecta", &FncionalidadPildora::pildoraIncorrecta)
        .field("dialogo", &FncionalidadPildora::dialogo)
        .field("dialogoPildoraMala", &FncionalidadPildora::dialogoPildoraMala)
        .field("dialogoNO", &FncionalidadPildora::dialogoNO)
        .method("UseItem", &FncionalidadPildora::UseItem)
        .method("UseItemPildoraIncorrecta", &FncionalidadPildora::UseItemPildoraIncorrecta)
        .method("NoPoderUsarObjeto", &FncionalidadPildora::NoPoderUsarObjeto)
        .done();
}

void FncionalidadPildora::onTriggerEnter(const Contact& other) {
    // Contacts with other tags are ignored, so an object passing through cannot change the answer.
    if (other.tag == "Player") poderusarPildora = true;
}

void FncionalidadPildora::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") poderusarPildora = false;
}

void FncionalidadPildora::UseItem() { dialogo.setActive(true); }
void FncionalidadPildora::UseItemPildoraIncorrecta() { dialogoPildoraMala.setActive(true); }
void FncionalidadPildora::NoPoderUsarObjeto() { dialogoNO.setActive(true); }

}  // namespace umbral
