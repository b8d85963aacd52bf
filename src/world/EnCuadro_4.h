// Framed spot 4 of the photo puzzle (object tagged "cuadro_4"; in-frame flag EnElCuadro4).
#pragma once

#include "world/EnCuadro.h"

namespace umbral {

class EnCuadro_4 : public EnCuadro {
public:
    static ClassInfo describe();
};

}  // namespace umbral
