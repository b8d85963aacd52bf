// The state classes, in registration order: base classes before the classes built on them.
#include "state/Classes.h"

#include "Registry.h"
// includes: game state, menu, endings
#include "state/VerificarScene.h"
#include "state/SumarColeccionable.h"
#include "state/Scena14Copia.h"
#include "state/PanelGuardadoScript.h"
#include "state/VariablesGuardadoGeneral.h"
#include "state/FinalesScript.h"
#include "state/EleccionFinales.h"
#include "state/ManagerStats.h"

namespace umbral {

void registerStateClasses(Registry& r) {
    // classes: game state, menu, endings
    r.add<VerificarScene>();
    r.add<SumarColeccionable>();
    r.add<Scena14Copia>();
    r.add<PanelGuardadoScript>();
    r.add<VariablesGuardadoGeneral>();
    r.add<FinalesScript>();
    r.add<EleccionFinales>();
    r.add<ManagerStats>();
}

}  // namespace umbral
