/*
 * Picks an ending once, at start, by comparing the three committed point counts of the game state,
 * then logs the choice and activates the matching dialogue object. If the game state is not found,
 * no dialogue is activated. The other two dialogues are left as they are, not hidden.
 */
#include "state/EleccionFinales.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo EleccionFinales::describe() {
    return Describe<EleccionFinales>("EleccionFinales")
        .field("DialogoFinal_0", &EleccionFinales::DialogoFinal_0)
        .field("DialogoFinal_1", &EleccionFinales::DialogoFinal_1)
        .field("DialogoFinal_2", &EleccionFinales::DialogoFinal_2)
        .done();
}

void EleccionFinales::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) verificarScene = on->getRef<VerificarScene>();
    const VerificarScene* v = verificarScene.get();
    if (!v) return;
    const int a = v->final_0, b = v->final_1, c = v->final_2;
    // Strict comparisons, so a winner must beat both others: 1, 4, 4 fails all three tests and
    // falls through to the first ending.
    if (a > b && a > c) {
        logLine(engine(), "--Final_0--");
        DialogoFinal_0.setActive(true);
    } else if (b > a && b > c) {
        logLine(engine(), "--Final_1--");
        DialogoFinal_1.setActive(true);
    } else if (c > a && c > b) {
        logLine(engine(), "--Final_2--");
        DialogoFinal_2.setActive(true);
    } else {
        // Every tie for the highest count goes to the first ending.
        logLine(engine(), "--empate-- Final_0");
        DialogoFinal_0.setActive(true);
    }
}

}  // namespace umbral
