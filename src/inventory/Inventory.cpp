#include "inventory/Inventory.h"

#include <algorithm>
#include <string>

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"
#include "world/PlayerMove.h"

namespace umbral {

ClassInfo Inventory::describe() {
    return Describe<Inventory>("Inventory")
        .field("poderUsarInventario", &Inventory::poderUsarInventario)
        .field("PanelInventory", &Inventory::PanelInventory)
        .field("OpenInventoryBool", &Inventory::OpenInventoryBool)
        .field("buttonClose", &Inventory::buttonClose)
        .field("animator", &Inventory::animator)
        .field("isFull", &Inventory::isFull)
        .field("slots", &Inventory::slots)
        .field("botonDerecha", &Inventory::botonDerecha)
        .field("botonHizquierda", &Inventory::botonHizquierda)
        .field("botonesInteractives", &Inventory::botonesInteractives)
        .field("openBolso", &Inventory::openBolso)
        .field("playerMove", &Inventory::playerMove)
        .field("NullAllScreen", &Inventory::NullAllScreen)
        .field("aniamtorItemPickup", &Inventory::aniamtorItemPickup)
        .method("OpenInventoryButton", &Inventory::OpenInventoryButton)
        .method("CloseInventoryButton", &Inventory::CloseInventoryButton)
        .method("AbrirInventarioInternamente", &Inventory::AbrirInventarioInternamente)
        .method("CerrarInventarioInternamente", &Inventory::CerrarInventarioInternamente)
        .method("NullFade", &Inventory::NullFade)
        .method("DesactiveNullAllScreen", &Inventory::DesactiveNullAllScreen)
        .done();
}

// A scene whose occupancy list is shorter than its slot list would leave the last slots
// without a flag: give them one (free) so pick-ups and slots can use them, and say so once.
void Inventory::onStart() {
    if (isFull.size() < slots.size()) {
        logLine(engine(), "Inventory on " + object().path() + ": isFull has " + std::to_string(isFull.size()) +
                              " entries for " + std::to_string(slots.size()) + " slots; the missing ones start free");
        isFull.resize(slots.size(), false);
    }
}

// The panel follows the request half a second late, re-applied every frame while usable.
// A dialogue that locks the bag while it is closing (an item whose use opens a conversation at
// once) still lets that close finish, once: the open panel would hide the conversation's button
// and nothing could ever end the lock.
void Inventory::onFrame() {
    if (poderUsarInventario) {
        const bool abrir = OpenInventoryBool;
        invoke(abrir ? "AbrirInventarioInternamente" : "CerrarInventarioInternamente", 0.5);
        if (!abrir) cierrePendiente_ = true;
        return;
    }
    if (!OpenInventoryBool && !cierrePendiente_ && PanelInventory.activeSelf()) {
        invoke("CerrarInventarioInternamente", 0.5);
        cierrePendiente_ = true;
    }
}

void Inventory::AbrirInventarioInternamente() {
    botonDerecha.setActive(false);
    botonHizquierda.setActive(false);
    botonesInteractives.setActive(false);
    PanelInventory.setActive(true);
    buttonClose.setActive(true);
}

void Inventory::CerrarInventarioInternamente() {
    cierrePendiente_ = false;
    botonDerecha.setActive(true);
    botonHizquierda.setActive(true);
    botonesInteractives.setActive(true);
    PanelInventory.setActive(false);
    buttonClose.setActive(false);
}

void Inventory::OpenInventoryButton() {
    if (auto* p = playerMove.get(); p && (p->Derbool || p->Izqbool)) return;
    if (auto* s = openBolso.get()) s->Play();
    if (!poderUsarInventario) return;
    NullAllScreen.setActive(true);
    invoke("DesactiveNullAllScreen", 1.31);
    OpenInventoryBool = true;
    if (auto* a = animator.get()) a->setBool("fade", true);
    invoke("NullFade", 1.3);
}

// Item uses call this too; earlier fade and blocker timers are left running. A locked bag whose
// panel is open still closes: a dialogue holds the bag shut, never open over its own button.
void Inventory::CloseInventoryButton() {
    if (auto* s = openBolso.get()) s->Play();
    if (!poderUsarInventario && !PanelInventory.activeSelf()) return;
    if (auto* a = aniamtorItemPickup.get()) a->setBool("ItemOn", false);
    NullAllScreen.setActive(true);
    invoke("DesactiveNullAllScreen", 1.31);
    OpenInventoryBool = false;
    if (auto* a = animator.get()) a->setBool("fade", true);
    invoke("NullFade", 1.3);
}

void Inventory::NullFade() {
    if (auto* a = animator.get()) a->setBool("fade", false);
}

void Inventory::DesactiveNullAllScreen() { NullAllScreen.setActive(false); }

int Inventory::primerLibre() const {
    const size_t n = std::min(isFull.size(), slots.size());
    for (size_t k = 0; k < n; ++k)
        if (!isFull[k]) return static_cast<int>(k);
    return -1;
}

}  // namespace umbral
