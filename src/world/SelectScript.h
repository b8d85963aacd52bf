// The padlock's controls: which wheel is selected (1 to 4, no wrap-around), turning it, and
// the check of the combination (`clave`, 7-2-9-4 unless the scene sets its own).
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class CerraduraScript;
class OpenCerradura;
class SoundSource;

class SelectScript : public Component {
public:
    static ClassInfo describe();

    int contador = 1;            // the selected wheel
    std::string clave = "7294";  // the code that opens it, one digit a wheel from the left
    ObjectRef select_1;
    ObjectRef select_2;
    ObjectRef select_3;
    ObjectRef select_4;
    Ref<CerraduraScript> _CerraduraScript_1;
    Ref<CerraduraScript> _CerraduraScript_2;
    Ref<CerraduraScript> _CerraduraScript_3;
    Ref<CerraduraScript> _CerraduraScript_4;
    Ref<AnimationController> animatorCandado;
    Ref<OpenCerradura> OpenCerradura_;
    ObjectRef AbrirDeUna;
    ObjectRef Noabre;
    ObjectRef DialogoAbrir;
    ObjectRef DialogoNextScene;
    Ref<SoundSource> AudioNumeros;
    Ref<SoundSource> AudioLados;
    Ref<SoundSource> AudioConfirmar;

    void onFrame() override;
    void Derecha();
    void Hizquierda();
    void MoverNumerosxd();
    void Confirmar();
    void AbrirCandado();
};

}  // namespace umbral
