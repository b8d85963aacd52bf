// Framed spot 1 of the photo puzzle (object tagged "cuadro_1"; in-frame flag EnElCuadro).
#pragma once

#include "world/EnCuadro.h"

namespace umbral {

class EnCuadro_1 : public EnCuadro {
public:
    static ClassInfo describe();
};

}  // namespace umbral
