/*
 * Takes the item as soon as the object starts, either at once or after Timepo seconds. onStart
 * finds the bag first, because both ways of taking need it to pick a slot. They then hand the slot
 * to colocar, which marks it in the bag's isFull, puts the button under it and schedules this
 * object's removal.
 */
#include "inventory/Pickup.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"
#include "inventory/ContadorCuadros.h"
#include "inventory/Etiquetas.h"
#include "inventory/Inventory.h"

namespace umbral {

ClassInfo Pickup::describe() {
    return Describe<Pickup>("Pickup")
        .field("activarItem", &Pickup::activarItem)
        .field("objeto", &Pickup::objeto)
        .field("Efectos", &Pickup::Efectos)
        .field("pickupSonido", &Pickup::pickupSonido)
        .field("itemButton", &Pickup::itemButton)
        .field("aniamtorItemPickup", &Pickup::aniamtorItemPickup)
        .field("TiempoBool", &Pickup::TiempoBool)
        .field("Timepo", &Pickup::Timepo)
        .field("Contador", &Pickup::Contador)
        .field("Contador_2", &Pickup::Contador_2)
        .field("ContadorCuadros_", &Pickup::ContadorCuadros_)
        .field("SumarItem", &Pickup::SumarItem)
        .field("asignarSlot_1", &Pickup::asignarSlot_1)
        .method("RecogerItem", &Pickup::RecogerItem)
        .method("RecogerItemSinEfectos", &Pickup::RecogerItemSinEfectos)
        .method("DesactiveAniamtionPickup", &Pickup::DesactiveAniamtionPickup)
        .done();
}

void Pickup::onStart() {
    inventory = refConEtiqueta<Inventory>(engine(), "Player");
    // Counted before the item is taken, so it counts even if the bag turns out to be full.
    if (Contador_2)
        if (auto* c = ContadorCuadros_.get()) ++c->numeros;
    if (TiempoBool) {
        // The delayed path always plays the effects, whatever Efectos says.
        invoke("RecogerItem", Timepo);
        return;  // the delayed path never shows `objeto`
    }
    if (Efectos)
        RecogerItem();
    else
        RecogerItemSinEfectos();
    if (activarItem) objeto.setActive(true);
}

void Pickup::onFrame() {
    if (!Contador) return;
    // At a count of 4 SumarItem drops and is not raised again here; a RecogerItem that runs later
    // still plays its effects but adds nothing to the bag.
    if (auto* c = ContadorCuadros_.get(); c && c->numeros > 3) SumarItem = false;
}

void Pickup::RecogerItem() {
    // Sound and animation come before any check, so they also play when the bag is full or
    // missing.
    if (auto* s = pickupSonido.get()) s->Play();
    if (auto* a = aniamtorItemPickup.get()) a->setBool("ItemOn", true);
    invoke("DesactiveAniamtionPickup", 3.32);
    if (!SumarItem) return;
    auto* inv = inventory.get();
    if (!inv) return;
    int slot = -1;
    if (asignarSlot_1) {
        // Slot 0 whether it is held or not: the new button becomes a second child there.
        if (!inv->slots.empty() && !inv->isFull.empty()) slot = 0;
    } else {
        // With isFull at {true, false, false} this gives slot 1.
        slot = inv->primerLibre();
    }
    if (slot < 0) return;  // nothing enters and the pick-up stays
    colocar(slot);
}

void Pickup::RecogerItemSinEfectos() {
    auto* inv = inventory.get();
    if (!inv) return;
    // Ignores SumarItem and asignarSlot_1: the item goes to the lowest free slot or nowhere.
    const int slot = inv->primerLibre();
    if (slot >= 0) colocar(slot);
}

// A missing item template is a scene-data slip: the slot is still marked, and frees itself in
// the next frame because nothing was put under it.
void Pickup::colocar(int slot) {
    // Used without a check: both callers have made sure that the bag exists and that slot is a
    // valid index in isFull and slots.
    auto* inv = inventory.get();
    if (!itemButton) logLine(engine(), "Pickup on " + object().path() + ": no item button template");
    const auto k = static_cast<size_t>(slot);
    inv->isFull[k] = true;
    const ObjectRef donde = inv->slots[k];
    if (SceneObject* s = donde.get())
        engine().instantiate(itemButton, s->position(), donde);
    else
        logLine(engine(), "Pickup on " + object().path() + ": slot " + std::to_string(slot) + " has no object");
    // The 5 s wait outlasts the 3.32 s call that lowers "ItemOn", which has to run on this
    // component.
    engine().destroy(objectRef(), 5.0);
}

void Pickup::DesactiveAniamtionPickup() {
    if (auto* a = aniamtorItemPickup.get()) a->setBool("ItemOn", false);
}

}  // namespace umbral
