/*
 * Finds the game state once at start, then copies its ghost choice onto the ghost object each
 * frame, so a choice changed during the scene takes effect without a reload.
 */
#include "encounters/Ghost_Activation.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo Ghost_Activation::describe() {
    return Describe<Ghost_Activation>("Ghost_Activation")
        .field("VerificarScene_", &Ghost_Activation::VerificarScene_)
        .field("Ghost", &Ghost_Activation::Ghost)
        .done();
}

void Ghost_Activation::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) VerificarScene_ = on->getRef<VerificarScene>();
}

void Ghost_Activation::onFrame() {
    const auto* vs = VerificarScene_.get();
    if (!vs) {
        // Without the game state nobody chose the ghost: it stays away.
        if (!avisado_) logLine(engine(), "Ghost_Activation on " + object().path() + ": no game state tagged On");
        // Limits the log to one line, while the hiding below is repeated each frame.
        avisado_ = true;
        Ghost.setActive(false);
        return;
    }
    Ghost.setActive(vs->ghost_ON);
}

}  // namespace umbral
