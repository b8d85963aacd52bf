// Registers the engine's own component classes (sprite, sound source, collider, ...).
#pragma once

namespace umbral {
class Registry;
void registerPlatformParts(Registry& registry);
}  // namespace umbral
