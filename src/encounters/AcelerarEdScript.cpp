/*
 * Registers the Acelerar flag, which the trigger handlers in the header keep current.
 */
#include "encounters/AcelerarEdScript.h"

#include "Describe.h"

namespace umbral {

ClassInfo AcelerarEdScript::describe() {
    return Describe<AcelerarEdScript>("AcelerarEdScript").field("Acelerar", &AcelerarEdScript::Acelerar).done();
}

}  // namespace umbral
