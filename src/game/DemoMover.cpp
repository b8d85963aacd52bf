/*
 * Scales speed by the step's delta: at speed 2, a 0.02 s step moves 0.04 units.
 */
#include "game/DemoMover.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo DemoMover::describe() { return Describe<DemoMover>("DemoMover").field("speed", &DemoMover::speed).done(); }

void DemoMover::onStep() { object().translate(speed * engine().time().delta(), 0.0f); }

}  // namespace umbral
