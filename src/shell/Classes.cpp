// The shell classes, in registration order: base classes before the classes built on them.
#include "shell/Classes.h"

#include "Registry.h"
// includes: scene loading, languages, pause

namespace umbral {

void registerShellClasses(Registry& r) {
    (void)r;
    // classes: scene loading, languages, pause
}

}  // namespace umbral
