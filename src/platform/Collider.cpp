/*
 * Describes the collider's shape to scene data and ties its lifetime to the physics world. Physics
 * is handed this very object on creation, so it has to be withdrawn again before the memory goes.
 */
#include "Collider.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo Collider::describe() {
    return Describe<Collider>("Collider")
        .field("shape", &Collider::shape)
        .field("size", &Collider::size)
        .field("radius", &Collider::radius)
        .field("offset", &Collider::offset)
        .field("trigger", &Collider::trigger)
        .done();
}

void Collider::onCreate() { engine().physics().addCollider(this); }
void Collider::onRemove() { engine().physics().removeCollider(this); }

}  // namespace umbral
