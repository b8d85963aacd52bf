// The world classes, in registration order: base classes before the classes built on them.
#include "world/Classes.h"

#include "Registry.h"
// includes: player, doors, locker
// includes: padlock, photo puzzle, bicycle, props, camera and sound cues, companions

namespace umbral {

void registerWorldClasses(Registry& r) {
    (void)r;
    // classes: player, doors, locker
    // classes: padlock, photo puzzle, bicycle, props, camera and sound cues, companions
}

}  // namespace umbral
