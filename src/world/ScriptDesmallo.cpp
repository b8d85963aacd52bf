/*
 * Sets a single animator flag once at start and does not clear it; without an animator nothing
 * happens.
 */
#include "world/ScriptDesmallo.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo ScriptDesmallo::describe() {
    return Describe<ScriptDesmallo>("ScriptDesmallo").field("animator", &ScriptDesmallo::animator).done();
}

void ScriptDesmallo::onStart() {
    if (auto* a = animator.get()) a->setBool("agonisa", true);
}

}  // namespace umbral
