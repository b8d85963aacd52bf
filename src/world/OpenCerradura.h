// The padlock's close-up panel, opened and closed behind a screen fade ("fadepuertas"):
//   0 s     covers on, fade starts
//   1.24 s  "Open" / "Close": the panel and its buttons swap with the inventory button
//   3 s     "NullFade": the input cover goes and the fade ends
// Closing also turns every wheel back to 0. The panel opens by itself the first time its
// object is active.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class CerraduraScript;

class OpenCerradura : public Component {
public:
    static ClassInfo describe();

    ObjectRef PanelCerradura;
    ObjectRef BotonDerecha;
    ObjectRef BotonHizquierda;
    ObjectRef BotonInteractive;
    ObjectRef NullInventory;
    Ref<AnimationController> animatorNegro;
    ObjectRef Xall;
    ObjectRef NullConfirmar;
    Ref<CerraduraScript> _CerraduraScript_1;
    Ref<CerraduraScript> _CerraduraScript_2;
    Ref<CerraduraScript> _CerraduraScript_3;
    Ref<CerraduraScript> _CerraduraScript_4;
    ObjectRef BotonInventario;

    void onStart() override;
    void OPEN_();
    void CLOSE_();
    void Open();
    void Close();
    void NullFade();

private:
    void startFade(const char* step);
};

}  // namespace umbral
