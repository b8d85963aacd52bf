/*
 * Declares the call that registers the shell's component classes with a Registry.
 */
#pragma once

namespace umbral {
class Registry;
void registerShellClasses(Registry& registry);
}  // namespace umbral
