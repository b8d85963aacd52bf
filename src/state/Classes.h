/*
 * Declares the call that registers the state classes; a forward declaration of Registry suffices.
 */
#pragma once

namespace umbral {
class Registry;
void registerStateClasses(Registry& registry);
}  // namespace umbral
