/*
 * Registers TelaScript by name, with no fields or methods listed.
 */
#include "inventory/TelaScript.h"

#include "Describe.h"

namespace umbral {

ClassInfo TelaScript::describe() { return Describe<TelaScript>("TelaScript").done(); }

}  // namespace umbral
