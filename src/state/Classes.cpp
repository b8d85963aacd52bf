// The state classes, in registration order: base classes before the classes built on them.
#include "state/Classes.h"

#include "Registry.h"
// includes: game state, menu, endings

namespace umbral {

void registerStateClasses(Registry& r) {
    (void)r;
    // classes: game state, menu, endings
}

}  // namespace umbral
