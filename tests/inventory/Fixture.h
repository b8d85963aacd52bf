// A small bag scene for the inventory tests: the boy (tagged "Player") with his PlayerMove and
// the Inventory, three slots on an open panel, the play screen's buttons, the fade and notice
// controllers, and room for extra objects and templates.
#pragma once

#include <string>

#include "AnimationController.h"
#include "Harness.h"
#include "SoundSource.h"
#include "inventory/Inventory.h"
#include "world/PlayerMove.h"

namespace umbral::test {

// The arguments are pasted into the JSON as raw text, and their comma rules differ. extraObjects
// and templates follow an existing entry, so when not empty they start with a comma.
// inventoryFields comes after a comma already written, so it must hold at least one field and
// start without one.
inline std::string bagScene(const std::string& extraObjects = "", const std::string& templates = "",
                            const std::string& inventoryFields = R"("OpenInventoryBool": true)") {
    // inventoryFields is written after the defaults, so a field repeated there comes second. The
    // short isFull test relies on that later value being the one that counts.
    return R"({
  "objects": [
    {"name": "Boy", "tag": "Player", "components": [
      {"type": "Collider", "fields": {"size": [0.4, 0.8]}},
      {"type": "PlayerMove"},
      {"type": "Inventory", "fields": {
        "PanelInventory": "Canvas/Panel", "buttonClose": "Canvas/Cerrar", "animator": "Fade",
        "isFull": [false, false, false], "slots": ["Canvas/Panel/S0", "Canvas/Panel/S1", "Canvas/Panel/S2"],
        "botonDerecha": "Canvas/Der", "botonHizquierda": "Canvas/Izq", "botonesInteractives": "Canvas/Inter",
        "openBolso": "Bolso", "playerMove": "Boy", "NullAllScreen": "Canvas/Null", "aniamtorItemPickup": "Aviso", )" +
           inventoryFields + R"(}}
    ]},
    {"name": "Bolso", "components": [{"type": "SoundSource"}]},
    {"name": "PickSonido", "components": [{"type": "SoundSource"}]},
    {"name": "Fade", "components": [{"type": "AnimationController"}]},
    {"name": "Aviso", "components": [{"type": "AnimationController"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "children": [
        {"name": "S0", "components": [{"type": "Slot", "fields": {"i": 0}}]},
        {"name": "S1", "components": [{"type": "Slot", "fields": {"i": 1}}]},
        {"name": "S2", "components": [{"type": "Slot", "fields": {"i": 2}}]}]},
      {"name": "Cerrar"}, {"name": "Der"}, {"name": "Izq"}, {"name": "Inter"},
      {"name": "Null", "active": false}]})" +
           extraObjects + R"(
  ],
  "templates": [
    {"name": "Cosa", "components": [{"type": "TelaScript"}]})" +
           templates + R"(
  ]
})";
}

/// A pick-up object, switched off until the test switches it on.
inline std::string pickupObject(const std::string& name, const std::string& fields = "") {
    // The entry starts with its own comma, so calls can be joined with +. fields stands before
    // itemButton and must end with a comma: "Efectos": true, is right, and without the last comma
    // the JSON breaks.
    return R"(,
    {"name": ")" +
           name + R"(", "active": false, "components": [{"type": "Pickup", "fields": {)" + fields +
           R"("itemButton": "@templates/Cosa", "pickupSonido": "PickSonido", "aniamtorItemPickup": "Aviso"}}]})";
}

// Owns the running game and lets one frame pass before the test acts. The helpers dereference what
// they look up without checking, so paths and slot names must exist in the scene.
struct Bag {
    TestGame g;
    explicit Bag(const std::string& scene) : g(scene) { g.frames(1); }
    Inventory& inv() { return *g.get<Inventory>("Boy"); }
    PlayerMove& pm() { return *g.get<PlayerMove>("Boy"); }
    size_t kids(const std::string& slot) { return g.find("Canvas/Panel/" + slot).get()->children().size(); }
    bool on(const std::string& path) { return g.find(path).activeSelf(); }
    // Switching the object on is not enough by itself: the frame that follows lets its Pickup
    // start and try to place the item.
    void pick(const std::string& name) {
        g.find(name).setActive(true);
        g.frames(1);
    }
    // Steps whole frames, so it can stop slightly past t0 + s. Tests therefore check a little
    // before and a little after a deadline, and take t0 before the action that starts the timer.
    void hasta(double t0, double s) {
        while (g.engine().time().now() < t0 + s) g.frames(1);
    }
    double ahora() { return g.engine().time().now(); }
};

}  // namespace umbral::test
