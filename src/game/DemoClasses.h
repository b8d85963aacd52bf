// The demo scene's two small classes.
#pragma once

namespace umbral {
class Registry;
void registerDemoClasses(Registry& registry);
}  // namespace umbral
