// A pill: swallowed in the pill zone it starts the right or the wrong pill's dialogue and is
// spent; anywhere else the zone's "not here" dialogue shows.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class FncionalidadPildora;
class Inventory;

class PildoraScript : public Component {
public:
    static ClassInfo describe();

private:
    Ref<Inventory> inventory;
    Ref<FncionalidadPildora> fncionalidadPildora;  // on "pildoraCorrecta"

public:
    void UsePildora();
    void UsePildoraIncorrecta();

    void onStart() override;

private:
    void usar(bool correcta);
};

}  // namespace umbral
