/*
 * Makes the canvas's drawing order a scene-data field under the name "order".
 */
#include "Canvas.h"

#include "Describe.h"

namespace umbral {

ClassInfo Canvas::describe() { return Describe<Canvas>("Canvas").field("order", &Canvas::order).done(); }

}  // namespace umbral
