// A wall tool (screwdriver, pickaxe or the plain tool): used at the broken wall it opens it or
// starts its dialogue and is spent; anywhere else the wall's cannot-use panel shows.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class Inventory;
class ParedRotaCollider;

class MasaScript : public Component {
public:
    static ClassInfo describe();

private:
    Ref<Inventory> inventory;
    Ref<ParedRotaCollider> paredRotaCollider;  // on "enParedTag"

public:
    bool Destornillador = false;
    bool Pico = false;

    void UseItem();

    void onStart() override;
};

}  // namespace umbral
