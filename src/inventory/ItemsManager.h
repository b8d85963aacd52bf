// A general-purpose zone: shows its hint while the boy stands in it, and in the pill scene
// tracks whether he may swallow a pill here.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class ItemsManager : public Component {
public:
    static ClassInfo describe();

    ObjectRef cartaPanel;
    ObjectRef interrogante;
    bool Pildara = false;  // this zone belongs to the pill scene
    bool poderUsarPildora = false;
    bool usoPildora = false;
    ObjectRef DialogoRespectivo;
    ObjectRef DialogoNoPoderUsar;
    ObjectRef ImagenIndicativa;

    void NoPoderUsarItem();
    void PoderUsarItem();
    void PoderUsarItemDelete();
    void OpenCarta();
    void DeleteThis();

    void onFrame() override;
    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
