// Framed spot 2 of the photo puzzle (object tagged "cuadro_2"; in-frame flag EnElCuadro2).
#pragma once

#include "world/EnCuadro.h"

namespace umbral {

class EnCuadro_2 : public EnCuadro {
public:
    static ClassInfo describe();
};

}  // namespace umbral
