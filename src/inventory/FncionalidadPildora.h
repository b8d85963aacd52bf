// The pill zone: the right pill or the wrong one starts its dialogue here; a pill used
// elsewhere starts the "not here" dialogue.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class FncionalidadPildora : public Component {
public:
    static ClassInfo describe();

    bool poderusarPildora = false;   // the boy is inside
    bool pildoraIncorrecta = false;  // kept for the scene data; nothing reads it
    ObjectRef dialogo;
    ObjectRef dialogoPildoraMala;
    ObjectRef dialogoNO;

    void UseItem();
    void UseItemPildoraIncorrecta();
    void NoPoderUsarObjeto();

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
