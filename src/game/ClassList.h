// The one list of every component class that scene data can name.
#pragma once

namespace umbral {
class Registry;
/// Registers the engine's parts, then every game class, base classes before the classes
/// built on them.
void registerAllClasses(Registry& registry);
}  // namespace umbral
