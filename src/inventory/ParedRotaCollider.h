// The broken-wall zone: the wall tools open it or start their dialogue here. It never closes
// the bag itself; the tool does.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class ParedRotaCollider : public Component {
public:
    static ClassInfo describe();

    ObjectRef ParedAbierta;
    ObjectRef DialogoDestornillador;
    ObjectRef DialogoPico;
    ObjectRef panelNoPoderUsar;
    bool enPared = false;  // the boy is inside

    void UsarItme();
    void UsarItmeDestornillador();
    void UsarItmePico();
    void NoPoderUsarItme();

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
