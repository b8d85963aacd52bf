#include "game/ClassList.h"

#include "PlatformParts.h"
#include "Registry.h"
#include "game/DemoClasses.h"

namespace umbral {

void registerAllClasses(Registry& r) {
    registerPlatformParts(r);
    registerDemoClasses(r);
}

}  // namespace umbral
