/*
 * Creates a copy of the item template 0.3 units to one side of the player, or nothing when the
 * player is gone.
 */
#include "inventory/Spawn.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo Spawn::describe() {
    return Describe<Spawn>("Spawn")
        .field("item", &Spawn::item)
        .method("SpawnDroppedItemDerecha", &Spawn::SpawnDroppedItemDerecha)
        .method("SpawnDroppedItemHizquierda", &Spawn::SpawnDroppedItemHizquierda)
        .done();
}

void Spawn::onStart() { player = engine().findWithTag("Player"); }

void Spawn::SpawnDroppedItemDerecha() { soltar(0.3f); }
void Spawn::SpawnDroppedItemHizquierda() { soltar(-0.3f); }

void Spawn::soltar(float dx) {
    SceneObject* p = player.get();
    if (!p) return;
    const Vec3 at = p->position();
    // A player at x = 2 gives 2.3 or 1.7; z becomes 0 whatever the player's own depth.
    engine().instantiate(item, Vec3{at.x + dx, at.y, 0.0f});
}

}  // namespace umbral
