// Framed spot 3 of the photo puzzle (object tagged "cuadro_3"; in-frame flag EnElCuadro3).
#pragma once

#include "world/EnCuadro.h"

namespace umbral {

class EnCuadro_3 : public EnCuadro {
public:
    static ClassInfo describe();
};

}  // namespace umbral
