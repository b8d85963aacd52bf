/*
 * Declares the one call that adds the dialogue classes to a Registry.
 */
#pragma once

namespace umbral {
class Registry;
void registerDialogueClasses(Registry& registry);
}  // namespace umbral
