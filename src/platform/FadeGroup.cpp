/*
 * Registers the opacity by name, so cloning an object copies it.
 */
#include "FadeGroup.h"

#include "Describe.h"

namespace umbral {

ClassInfo FadeGroup::describe() { return Describe<FadeGroup>("FadeGroup").field("alpha", &FadeGroup::alpha).done(); }

}  // namespace umbral
