// The lunch box: used in its zone it shows the zone's object (and is spent when configured so);
// in the photo scenes it can also leave the bag by itself once enough photos are counted.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class ContadorCuadros;
class Enpared;

class LoncheraScript : public Component {
public:
    static ClassInfo describe();

private:
    Ref<Enpared> _enpared;                  // on "enParedTag"
    Ref<ContadorCuadros> ContadorCuadros_;  // on "contador", only in the photo scenes

public:
    bool destroyToque = false;  // spent when used in its zone
    bool DestroyItem = false;   // leaves the bag once the photo counter passes 2

    void UsarObjeto();

    void onStart() override;
    void onFrame() override;
};

}  // namespace umbral
