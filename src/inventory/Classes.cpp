// The inventory classes, in registration order: base classes before the classes built on them.
#include "inventory/Classes.h"

#include "Registry.h"
// includes: inventory and item uses

namespace umbral {

void registerInventoryClasses(Registry& r) {
    (void)r;
    // classes: inventory and item uses
}

}  // namespace umbral
