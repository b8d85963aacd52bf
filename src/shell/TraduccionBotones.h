// The fixed menu and pause texts, rewritten every frame in the selected language. One instance
// survives scene loads; later copies remove themselves.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "TextLabel.h"

namespace umbral {

class VerificarScene;

class TraduccionBotones : public Component {
public:
    static ClassInfo describe();

    // The survivor ("inst") is engine().instance<TraduccionBotones>().
    Ref<VerificarScene> VerificarScene_;
    Ref<TextLabel> NuevaPartida;
    Ref<TextLabel> ContiduarPartida;
    Ref<TextLabel> Opciones;
    Ref<TextLabel> Pausa;
    Ref<TextLabel> VolverAlJuego;
    Ref<TextLabel> Opciones2;
    Ref<TextLabel> MenuPrincipal;
    Ref<TextLabel> Opciones3;
    Ref<TextLabel> Idiomas;
    Ref<TextLabel> Atras;
    Ref<TextLabel> Opciones3_menu;
    Ref<TextLabel> Idiomas_menu;
    Ref<TextLabel> Atras_menu;
    Ref<TextLabel> Idiomas2_menu;
    Ref<TextLabel> Atras2_menu;
    Ref<TextLabel> Idiomas2;
    Ref<TextLabel> Atras2;
    Ref<TextLabel> Seguro;
    Ref<TextLabel> Si;
    Ref<TextLabel> No;

    void onCreate() override;
    void onFrame() override;
};

}  // namespace umbral
