/*
 * Hands one registry to each module in turn. A new module needs its include and its call here,
 * placed after any module whose classes it derives from.
 */
#include "game/ClassList.h"

#include "PlatformParts.h"
#include "Registry.h"
#include "dialogue/Classes.h"
#include "encounters/Classes.h"
#include "game/DemoClasses.h"
#include "inventory/Classes.h"
#include "shell/Classes.h"
#include "state/Classes.h"
#include "world/Classes.h"

namespace umbral {

void registerAllClasses(Registry& r) {
    registerPlatformParts(r);
    registerStateClasses(r);
    registerShellClasses(r);
    registerInventoryClasses(r);
    registerWorldClasses(r);
    registerDialogueClasses(r);
    registerEncountersClasses(r);
    registerDemoClasses(r);
}

}  // namespace umbral
