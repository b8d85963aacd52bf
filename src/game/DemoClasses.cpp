/*
 * Adds the two demo components to the registry that registerAllClasses passes in.
 */
#include "game/DemoClasses.h"

#include "Registry.h"
#include "game/DemoBeacon.h"
#include "game/DemoMover.h"

namespace umbral {

void registerDemoClasses(Registry& r) {
    r.add<DemoMover>();
    r.add<DemoBeacon>();
}

}  // namespace umbral
