/*
 * Records whether the player is at the wall and shows one object for each request. The use methods
 * do not test enPared, so the tool has to read it before choosing between a use and
 * NoPoderUsarItme. Nothing here hides an object once it is shown.
 */
#include "inventory/ParedRotaCollider.h"

#include "Describe.h"

namespace umbral {

ClassInfo ParedRotaCollider::describe() {
    return Describe<ParedRotaCollider>("ParedRotaCollider")
        .field("ParedAbierta", &ParedRotaCollider::ParedAbierta)
        .field("DialogoDestornillador", &ParedRotaCollider::DialogoDestornillador)
        .field("DialogoPico", &ParedRotaCollider::DialogoPico)
        .field("panelNoPoderUsar", &ParedRotaCollider::panelNoPoderUsar)
        .field("enPared", &ParedRotaCollider::enPared)
        .method("UsarItme", &ParedRotaCollider::UsarItme)
        .method("UsarItmeDestornillador", &ParedRotaCollider::UsarItmeDestornillador)
        .method("UsarItmePico", &ParedRotaCollider::UsarItmePico)
        .method("NoPoderUsarItme", &ParedRotaCollider::NoPoderUsarItme)
        .done();
}

void ParedRotaCollider::onTriggerEnter(const Contact& other) {
    // Only the player's contact counts, so another object crossing the zone neither allows nor
    // blocks a tool.
    if (other.tag == "Player") enPared = true;
}

void ParedRotaCollider::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") enPared = false;
}

void ParedRotaCollider::UsarItme() { ParedAbierta.setActive(true); }
// The screwdriver and the pickaxe show only their dialogue object and leave ParedAbierta as it is;
// the plain tool shows it directly.
void ParedRotaCollider::UsarItmeDestornillador() { DialogoDestornillador.setActive(true); }
void ParedRotaCollider::UsarItmePico() { DialogoPico.setActive(true); }
void ParedRotaCollider::NoPoderUsarItme() { panelNoPoderUsar.setActive(true); }

}  // namespace umbral
