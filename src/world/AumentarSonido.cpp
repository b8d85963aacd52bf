/*
 * Registers the component type by name, with no fields or methods.
 */
#include "world/AumentarSonido.h"

#include "Describe.h"

namespace umbral {

ClassInfo AumentarSonido::describe() { return Describe<AumentarSonido>("AumentarSonido").done(); }

}  // namespace umbral
