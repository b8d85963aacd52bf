// The key: used inside its zone it shows the zone's object and is spent; anywhere else the
// zone shows its cannot-use panel and the key stays.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class Enpared;
class Inventory;

class LlaveScript : public Component {
public:
    static ClassInfo describe();

private:
    Ref<Inventory> inventory;
    Ref<Enpared> _Enpared;   // on "enParedTag"
    Ref<Enpared> _Enpared2;  // on "enParedTag2", only in "Scena_5_4"

public:
    bool UnObjeto = true;
    bool DosObjetos = false;

    void UseItem();

    void onStart() override;

private:
    void probar(const Ref<Enpared>& zona);
};

}  // namespace umbral
