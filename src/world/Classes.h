/*
 * Declares the one call that registers the world classes; Registry is only forward-declared
 * because it is passed by reference.
 */
#pragma once

namespace umbral {
class Registry;
void registerWorldClasses(Registry& registry);
}  // namespace umbral
