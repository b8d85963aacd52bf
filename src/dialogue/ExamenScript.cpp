/*
 * Destroys one referenced object in onStart; that reference is its only setting.
 */
#include "dialogue/ExamenScript.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo ExamenScript::describe() {
    return Describe<ExamenScript>("ExamenScript").field("examen", &ExamenScript::examen).done();
}

void ExamenScript::onStart() { engine().destroy(examen); }

}  // namespace umbral
