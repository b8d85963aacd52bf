/*
 * Shows one object and destroys two others in a single handler, registered by name in describe
 * along with the three references it works on; nothing here undoes either step.
 */
#include "state/VariablesGuardadoGeneral.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo VariablesGuardadoGeneral::describe() {
    return Describe<VariablesGuardadoGeneral>("VariablesGuardadoGeneral")
        .field("carga1", &VariablesGuardadoGeneral::carga1)
        .field("delete1", &VariablesGuardadoGeneral::delete1)
        .field("delete2", &VariablesGuardadoGeneral::delete2)
        .method("CargaCapitulo1", &VariablesGuardadoGeneral::CargaCapitulo1)
        .done();
}

void VariablesGuardadoGeneral::CargaCapitulo1() {
    carga1.setActive(true);
    engine().destroy(delete1);
    engine().destroy(delete2);
}

}  // namespace umbral
