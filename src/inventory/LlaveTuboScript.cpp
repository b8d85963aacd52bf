/*
 * Gives LlaveTuboScript a description that holds only its name.
 */
#include "inventory/LlaveTuboScript.h"

#include "Describe.h"

namespace umbral {

ClassInfo LlaveTuboScript::describe() { return Describe<LlaveTuboScript>("LlaveTuboScript").done(); }

}  // namespace umbral
