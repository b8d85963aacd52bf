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
void Inventory::onFrame() {
    if (!poderUsarInventario) return;
    invoke(OpenInventoryBool ? "AbrirInventarioInternamente" : "CerrarInventarioInternamente", 0.5);
}

void Inventory::AbrirInventarioInternamente() {
    botonDerecha.setActive(false);
    botonHizquierda.setActive(false);
    botonesInteractives.setActive(false);
    PanelInventory.setActive(true);
    buttonClose.setActive(true);
}

void Inventory::CerrarInventarioInternamente() {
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

// Item uses call this too; earlier fade and blocker timers are left running.
void Inventory::CloseInventoryButton() {
    if (auto* s = openBolso.get()) s->Play();
    if (!poderUsarInventario) return;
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
