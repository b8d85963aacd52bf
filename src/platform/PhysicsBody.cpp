/*
 * Hands each body to the engine's physics on creation and takes it out again on removal, while
 * describe() lists the fields scene data can set.
 */
#include "PhysicsBody.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo PhysicsBody::describe() {
    return Describe<PhysicsBody>("PhysicsBody")
        .field("type", &PhysicsBody::type)
        .field("velocity", &PhysicsBody::velocity)
        .field("gravityScale", &PhysicsBody::gravityScale)
        .done();
}

void PhysicsBody::onCreate() { engine().physics().addBody(this); }
void PhysicsBody::onRemove() { engine().physics().removeBody(this); }

}  // namespace umbral
