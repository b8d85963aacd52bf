/*
 * Registers TaponScript by name, with no fields or methods listed.
 */
#include "inventory/TaponScript.h"

#include "Describe.h"

namespace umbral {

ClassInfo TaponScript::describe() { return Describe<TaponScript>("TaponScript").done(); }

}  // namespace umbral
