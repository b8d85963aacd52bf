// A general use zone: an item used while the boy stands here shows the zone's object(s);
// anywhere else the zone shows its cannot-use panel. Either way the bag closes.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class Inventory;

class Enpared : public Component {
public:
    static ClassInfo describe();

    bool enPared = false;  // the boy is inside
    ObjectRef ObjetoActivar;
    bool segundoObjeto = false;
    ObjectRef ObjetoActivarDos;
    ObjectRef panelNoPoderUsar;
    Ref<Inventory> inventory;

    void UsarItem();
    void NoPoderUsarItme();

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
