/*
 * Flips the figure's sprite while the boy is inside the trigger.
 */
#include "world/IAbasica.h"

#include "Describe.h"
#include "Engine.h"
#include "Sprite.h"

namespace umbral {

ClassInfo IAbasica::describe() { return Describe<IAbasica>("IAbasica").field("sprite", &IAbasica::sprite).done(); }

void IAbasica::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    if (auto* s = sprite.get()) s->flipX = true;
}

void IAbasica::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    // Sets a fixed value rather than toggling, so a sprite that began flipped ends up unflipped.
    if (auto* s = sprite.get()) s->flipX = false;
}

}  // namespace umbral
