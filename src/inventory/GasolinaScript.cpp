/*
 * Describes GasolinaScript by name alone, with no fields or methods registered.
 */
#include "inventory/GasolinaScript.h"

#include "Describe.h"

namespace umbral {

ClassInfo GasolinaScript::describe() { return Describe<GasolinaScript>("GasolinaScript").done(); }

}  // namespace umbral
