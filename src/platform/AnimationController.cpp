#include "AnimationController.h"

#include "Describe.h"

namespace umbral {

ClassInfo AnimationController::describe() {
    return Describe<AnimationController>("AnimationController").field("flags", &AnimationController::flags).done();
}

}  // namespace umbral
