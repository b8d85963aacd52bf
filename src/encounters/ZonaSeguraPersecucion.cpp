/*
 * Describes ZonaSeguraPersecucion to the engine, with zonaSegura as its one named field.
 */
#include "encounters/ZonaSeguraPersecucion.h"

#include "Describe.h"

namespace umbral {

ClassInfo ZonaSeguraPersecucion::describe() {
    return Describe<ZonaSeguraPersecucion>("ZonaSeguraPersecucion")
        .field("zonaSegura", &ZonaSeguraPersecucion::zonaSegura)
        .done();
}

}  // namespace umbral
