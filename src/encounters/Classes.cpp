// The encounters classes, in registration order: base classes before the classes built on them.
#include "encounters/Classes.h"

#include "Registry.h"
// includes: boss fight and arena
// includes: shooter, chases, ghost, baseball, mirror

namespace umbral {

void registerEncountersClasses(Registry& r) {
    (void)r;
    // classes: boss fight and arena
    // classes: shooter, chases, ghost, baseball, mirror
}

}  // namespace umbral
