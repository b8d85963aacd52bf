/*
 * Declares inventory registration with Registry only forward-declared, keeping its header out.
 */
#pragma once

namespace umbral {
class Registry;
void registerInventoryClasses(Registry& registry);
}  // namespace umbral
