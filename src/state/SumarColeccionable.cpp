/*
 * Turns three flags into lasting progress: each frame, a set flag marks its collectible in the
 * VerificarScene found through the tag On and raises the count.
 */
#include "state/SumarColeccionable.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo SumarColeccionable::describe() {
    return Describe<SumarColeccionable>("SumarColeccionable")
        .field("collecionable_1_bool", &SumarColeccionable::collecionable_1_bool)
        .field("collecionable_2_bool", &SumarColeccionable::collecionable_2_bool)
        .field("collecionable_3_bool", &SumarColeccionable::collecionable_3_bool)
        .done();
}

void SumarColeccionable::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) verificarScene = on->getRef<VerificarScene>();
}

void SumarColeccionable::onFrame() {
    VerificarScene* v = verificarScene.get();
    if (!v) return;
    // The found mark guards the count: a flag held true for 100 frames adds 1, not 100, and a
    // collectible already marked as found adds nothing.
    auto contar = [v](bool flag, bool& encontrado) {
        if (flag && !encontrado) {
            encontrado = true;
            ++v->numeroColeccionables;
        }
    };
    contar(collecionable_1_bool, v->Coleccionable_1);
    contar(collecionable_2_bool, v->Coleccionable_2);
    contar(collecionable_3_bool, v->Coleccionable_3);
}

}  // namespace umbral
