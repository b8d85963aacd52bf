/*
 * Declares the single entry point for registering the encounters classes; a forward declaration of
 * Registry is enough for the reference.
 */
#pragma once

namespace umbral {
class Registry;
void registerEncountersClasses(Registry& registry);
}  // namespace umbral
