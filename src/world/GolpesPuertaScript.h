// Knocking at a door: every 4 s (first after 1 s) a roll of 1 to 4; on 2, 3 or 4 the knocking
// picture `Puerta` shows for 2 s.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class GolpesPuertaScript : public Component {
public:
    static ClassInfo describe();

    ObjectRef Puerta;
    int numero = 0;  // the last roll

    void onStart() override;
    void TocToc();
    void DesactivePuerta();
};

}  // namespace umbral
