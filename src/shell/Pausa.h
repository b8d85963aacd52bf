// The pause menu of the play scenes, which also serves the main menu's options and languages
// panels. The persistent instance survives scene loads; a non-persistent one belongs to its scene.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "SoundSource.h"

namespace umbral {

class VerificarScene;

class Pausa : public Component {
public:
    static ClassInfo describe();

    ObjectRef PanelPausa;
    ObjectRef PanelSubPausa;
    ObjectRef PanelOpciones;
    ObjectRef PanelIdiomas;
    ObjectRef AnularBotones;
    Ref<SoundSource> AudioBoton;
    ObjectRef NegroTotal;
    ObjectRef NegroFade;
    ObjectRef CanvasPauseMenu;
    ObjectRef PanelRiniciarEspanol;
    ObjectRef PanelRiniciarIngles;
    ObjectRef PanelRiniciarPortugues;
    bool Persistente = true;
    // The kept instance ("inst") is engine().instance<Pausa>().
    Ref<VerificarScene> VerificarScene_;

    void onCreate() override;
    void onFrame() override;

    void BotonPausa();
    void BotonVolver();
    void BotonMenu();
    void BotonOpcionesOn();
    void BotonOpcionesOff();
    void BotonOpcionesOnMenu();
    void BotonOpcionesOffMenu();
    void BotonIdiomasON();
    void BotonIdiomasOFF();
    void ButtonOpenPanelEspanol();
    void ButtonOpenPanelIngles();
    void ButtonOpenPanelPortugues();
    void ButtonNo();
    void ButtonSiEspanol();
    void ButtonSiIngles();
    void ButtonSiPortugues();
    void Reiniciar();

private:
    void click();
    void abrirConfirmacion(bool VerificarScene::*idioma, const ObjectRef& panel);
    void confirmarIdioma(void (VerificarScene::*cambio)());
};

}  // namespace umbral
