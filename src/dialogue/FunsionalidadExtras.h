// The extras gallery: fourteen characters of the story in a ring (next after 14 is 1), each
// with its text, changed in the middle of a short black flash; a story panel; and the way
// back to the menu with the music fading out.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SoundSource;

class FunsionalidadExtras : public Component {
public:
    static ClassInfo describe();

    ObjectRef NegroTransition;
    ObjectRef NegroExit;
    ObjectRef Botnes_1;
    ObjectRef Botnes_2;
    int contador = 1;  // the character shown, 1 to 14
    Ref<SoundSource> AudioBotones;
    Ref<SoundSource> AudioBoton_1;
    Ref<SoundSource> AudioBoton_2;
    Ref<SoundSource> SonidoDisminuir;
    ObjectRef Will_1;
    ObjectRef Papa_2;
    ObjectRef Mama_3;
    ObjectRef Pronch_4;
    ObjectRef Ghosty_5;
    ObjectRef Nancy_6;
    ObjectRef PronchFEO_7;
    ObjectRef Doctor_8;
    ObjectRef Ed_9;
    ObjectRef Chuk_10;
    ObjectRef Ithan_11;
    ObjectRef Scott_12;
    ObjectRef Stuard_13;
    ObjectRef Maestra_14;
    ObjectRef Text_1;
    ObjectRef Text_2;
    ObjectRef Text_3;
    ObjectRef Text_4;
    ObjectRef Text_5;
    ObjectRef Text_6;
    ObjectRef Text_7;
    ObjectRef Text_8;
    ObjectRef Text_9;
    ObjectRef Text_10;
    ObjectRef Text_11;
    ObjectRef Text_12;
    ObjectRef Text_13;
    ObjectRef Text_14;
    ObjectRef luzBlanca;
    ObjectRef luzRoja;
    ObjectRef PanelHistorias;

    void onFrame() override;
    void ButtonDerecha();
    void ButtonHizquierda();
    void Exit();
    void OpenInformacion();
    void CloseInformacion();
    void AumentaContador();
    void DisminuyeContador();
    void DesactiveFadeNegro();
    void LoadScene();

private:
    bool exit = false;  // leaving for the menu
};

}  // namespace umbral
