/*
 * Moves a ball at constant velocity and queues its removal at the start.
 */
#include "encounters/PelotaScript.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo PelotaScript::describe() { return Describe<PelotaScript>("PelotaScript").done(); }

void PelotaScript::onStart() { engine().destroy(objectRef(), 2.0); }

void PelotaScript::onFrame() {
    const float dt = engine().time().delta();
    // Over 2 s this adds up to 3 units left and 0.3 down.
    object().translate(-1.5f * dt, -0.15f * dt);
}

}  // namespace umbral
