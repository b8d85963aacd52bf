/*
 * Finds the ship by its tag at start and, on contact, raises the ship's Destroy flag; acting on
 * that flag is left to MoveNave.
 */
#include "encounters/AsteroideScript.h"

#include "Describe.h"
#include "Engine.h"
#include "encounters/MoveNave.h"

namespace umbral {

ClassInfo AsteroideScript::describe() {
    return Describe<AsteroideScript>("AsteroideScript")
        .field("_MoveNave", &AsteroideScript::_MoveNave)
        .field("Destroy", &AsteroideScript::Destroy)
        .field("destroyChoque", &AsteroideScript::destroyChoque)
        .done();
}

void AsteroideScript::onStart() {
    if (SceneObject* nave = engine().findWithTag("Player").get()) _MoveNave = nave->getRef<MoveNave>();
    // Destroy governs this object's own removal, both by age and on hitting the ship. With it
    // false the obstacle survives the hit, which still marks the ship.
    if (Destroy) engine().destroy(objectRef(), 10.0);
}

void AsteroideScript::onTriggerEnter(const Contact& other) {
    if (other.tag == "Player") {
        if (auto* nave = _MoveNave.get()) nave->Destroy = true;
        if (Destroy) engine().destroy(objectRef());
    }
    // Depends on destroyChoque alone, so an obstacle with Destroy false can still end at the edge.
    if (destroyChoque && other.tag == "Finish") engine().destroy(objectRef());
}

}  // namespace umbral
