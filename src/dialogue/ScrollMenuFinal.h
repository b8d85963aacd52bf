// The closing screen: three panels paged with two buttons (clamped to panels 1 to 3, each
// change 0.3 s after the press under a 1 s black flash), touch blocked for the first 15 s,
// and the finish button that leads to the ghost reward ("Scena_21y22": all three collectibles
// and no ghost yet) or to the end of the play-through ("Scena_22").
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SoundSource;
class VerificarScene;

class ScrollMenuFinal : public Component {
public:
    static ClassInfo describe();

    int numeroScroll = 0;  // the panel shown, 0 to 2
    ObjectRef FadeNegro;
    ObjectRef Panel_1;
    ObjectRef Panel_2;
    ObjectRef Panel_3;
    ObjectRef BotonR;
    ObjectRef BotonL;
    ObjectRef NullScreem;
    ObjectRef FadeScreemFinal;
    Ref<SoundSource> AudioBoton;

private:
    Ref<VerificarScene> VerificarScene_;

public:
    void onStart() override;
    void onFrame() override;
    void BotonDerecha();
    void BotonHizquierda();
    void BotonFinalizarFinal();
    void DesactiveNullScreem();
    void ActivePanel_1();
    void ActivePanel_2();
    void ActivePanel_3();
    void DesactiveFade();
    void CargarScene();
};

}  // namespace umbral
