// The dialogue classes, in registration order: base classes before the classes built on them.
#include "dialogue/Classes.h"

#include "Registry.h"
// includes: dialogue box, choices, story events
// includes: extras gallery and credits

namespace umbral {

void registerDialogueClasses(Registry& r) {
    (void)r;
    // classes: dialogue box, choices, story events
    // classes: extras gallery and credits
}

}  // namespace umbral
