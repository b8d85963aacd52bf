/*
 * Moves its object upward each frame until a timer set at start clears Stop.
 */
#include "world/SubeAgua.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo SubeAgua::describe() {
    return Describe<SubeAgua>("SubeAgua")
        .field("Stop", &SubeAgua::Stop)
        .field("Speed", &SubeAgua::Speed)
        .method("StopWater", &SubeAgua::StopWater)
        .done();
}

void SubeAgua::onStart() { invoke("StopWater", 50.0); }

void SubeAgua::onFrame() {
    // At the default Speed the whole climb is 0.002 * 50 = 0.1 units.
    if (Stop) object().translate(0.0f, Speed * engine().time().delta());
}

void SubeAgua::StopWater() { Stop = false; }

}  // namespace umbral
