// The hat: works anywhere and is never spent. The boy wears it at once; its dialogue shows a
// second later.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class Inventory;
class PlayerMove;

class FuncionalidadGorro : public Component {
public:
    static ClassInfo describe();

    Ref<PlayerMove> playerMove;
    Ref<Inventory> inventory;
    ObjectRef dialogo;

    void UseGorro();
    void UseGorroInterno();
};

}  // namespace umbral
