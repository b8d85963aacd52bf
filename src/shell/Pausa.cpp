/*
 * Opens and closes the pause, options and language panels, stops and restarts time, and leads back
 * to the menu. BotonPausa sets the time scale to 0; BotonVolver, BotonMenu and confirmarIdioma set
 * it back to 1. A language change takes three steps: a ButtonOpenPanel method shows a
 * confirmation, a ButtonSi method applies the language through VerificarScene_ and schedules
 * Reiniciar, and Reiniciar closes panels and loads the menu.
 */
#include "shell/Pausa.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo Pausa::describe() {
    return Describe<Pausa>("Pausa")
        .field("PanelPausa", &Pausa::PanelPausa)
        .field("PanelSubPausa", &Pausa::PanelSubPausa)
        .field("PanelOpciones", &Pausa::PanelOpciones)
        .field("PanelIdiomas", &Pausa::PanelIdiomas)
        .field("AnularBotones", &Pausa::AnularBotones)
        .field("AudioBoton", &Pausa::AudioBoton)
        .field("NegroTotal", &Pausa::NegroTotal)
        .field("NegroFade", &Pausa::NegroFade)
        .field("CanvasPauseMenu", &Pausa::CanvasPauseMenu)
        .field("PanelRiniciarEspanol", &Pausa::PanelRiniciarEspanol)
        .field("PanelRiniciarIngles", &Pausa::PanelRiniciarIngles)
        .field("PanelRiniciarPortugues", &Pausa::PanelRiniciarPortugues)
        .field("Persistente", &Pausa::Persistente)
        .field("VerificarScene_", &Pausa::VerificarScene_)
        .method("BotonPausa", &Pausa::BotonPausa)
        .method("BotonVolver", &Pausa::BotonVolver)
        .method("BotonMenu", &Pausa::BotonMenu)
        .method("BotonOpcionesOn", &Pausa::BotonOpcionesOn)
        .method("BotonOpcionesOff", &Pausa::BotonOpcionesOff)
        .method("BotonOpcionesOnMenu", &Pausa::BotonOpcionesOnMenu)
        .method("BotonOpcionesOffMenu", &Pausa::BotonOpcionesOffMenu)
        .method("BotonIdiomasON", &Pausa::BotonIdiomasON)
        .method("BotonIdiomasOFF", &Pausa::BotonIdiomasOFF)
        .method("ButtonOpenPanelEspanol", &Pausa::ButtonOpenPanelEspanol)
        .method("ButtonOpenPanelIngles", &Pausa::ButtonOpenPanelIngles)
        .method("ButtonOpenPanelPortugues", &Pausa::ButtonOpenPanelPortugues)
        .method("ButtonNo", &Pausa::ButtonNo)
        .method("ButtonSiEspanol", &Pausa::ButtonSiEspanol)
        .method("ButtonSiIngles", &Pausa::ButtonSiIngles)
        .method("ButtonSiPortugues", &Pausa::ButtonSiPortugues)
        .method("Reiniciar", &Pausa::Reiniciar)
        .done();
}

void Pausa::onCreate() {
    // A non-persistent instance neither claims the slot nor is destroyed because of it, so it can
    // exist beside the kept one.
    if (!Persistente) return;
    auto& inst = engine().instance<Pausa>();
    if (inst.get()) {
        engine().destroy(objectRef());
        return;
    }
    inst = selfRef<Pausa>();
    engine().keepAcrossLoads(objectRef());
}

void Pausa::onFrame() {
    // The black cover raised on the way to the menu drops on the menu's first frame.
    if (engine().activeSceneName() == "Scena_Menu") {
        NegroTotal.setActive(false);
        NegroFade.setActive(true);
    } else {
        // NegroTotal is left alone here, since BotonMenu and Reiniciar raise it while the old
        // scene may still be active.
        NegroFade.setActive(false);
    }
}

void Pausa::click() {
    if (auto* s = AudioBoton.get()) s->Play();
}

void Pausa::BotonPausa() {
    engine().time().setTimeScale(0);
    PanelPausa.setActive(true);
    click();
    AnularBotones.setActive(true);
}

void Pausa::BotonVolver() {
    engine().time().setTimeScale(1);
    PanelPausa.setActive(false);
    click();
    AnularBotones.setActive(false);
}

void Pausa::BotonMenu() {
    // The cover goes up before the load is requested, so the change of scene happens behind it;
    // onFrame takes it down again.
    NegroTotal.setActive(true);
    // BotonPausa left the scale at 0, so it is put back before the menu is loaded.
    engine().time().setTimeScale(1);
    engine().loadScene("Scena_Menu");
    click();
    PanelPausa.setActive(false);
    AnularBotones.setActive(false);
    CanvasPauseMenu.setActive(true);
}

// This pair swaps PanelSubPausa and PanelOpciones; the pair ending in Menu shows and hides
// PanelOpciones alone.
void Pausa::BotonOpcionesOn() {
    PanelOpciones.setActive(true);
    PanelSubPausa.setActive(false);
    click();
}

void Pausa::BotonOpcionesOff() {
    PanelSubPausa.setActive(true);
    PanelOpciones.setActive(false);
    click();
}

void Pausa::BotonOpcionesOnMenu() {
    PanelOpciones.setActive(true);
    click();
}

void Pausa::BotonOpcionesOffMenu() {
    PanelOpciones.setActive(false);
    click();
}

// PanelIdiomas and PanelOpciones replace each other, so leaving the languages lands on the
// options.
void Pausa::BotonIdiomasON() {
    PanelIdiomas.setActive(true);
    PanelOpciones.setActive(false);
    click();
}

void Pausa::BotonIdiomasOFF() {
    PanelOpciones.setActive(true);
    PanelIdiomas.setActive(false);
    click();
}

// Shared by the three language buttons: idioma picks the flag to test and panel the confirmation
// that goes with it. With Espanol already true, ButtonOpenPanelEspanol just plays the click; the
// same happens when VerificarScene_ is empty.
void Pausa::abrirConfirmacion(bool VerificarScene::*idioma, const ObjectRef& panel) {
    click();
    // Choosing the language already in use needs no confirmation.
    if (const VerificarScene* v = VerificarScene_.get(); v && !(v->*idioma)) panel.setActive(true);
}

void Pausa::ButtonOpenPanelEspanol() { abrirConfirmacion(&VerificarScene::Espanol, PanelRiniciarEspanol); }
void Pausa::ButtonOpenPanelIngles() { abrirConfirmacion(&VerificarScene::Ingles, PanelRiniciarIngles); }
void Pausa::ButtonOpenPanelPortugues() { abrirConfirmacion(&VerificarScene::Portugues, PanelRiniciarPortugues); }

// Closes all three confirmations, so it need not know which one is open; the language stays as it
// was.
void Pausa::ButtonNo() {
    click();
    PanelRiniciarEspanol.setActive(false);
    PanelRiniciarIngles.setActive(false);
    PanelRiniciarPortugues.setActive(false);
}

// cambio is the VerificarScene method that applies the chosen language. If VerificarScene_ is
// empty no language changes, but the return to the menu is still scheduled.
void Pausa::confirmarIdioma(void (VerificarScene::*cambio)()) {
    click();
    if (VerificarScene* v = VerificarScene_.get()) (v->*cambio)();
    // Time has to run again, or the call back to the menu would never come.
    engine().time().setTimeScale(1);
    invoke("Reiniciar", 1.0);
}

void Pausa::ButtonSiEspanol() { confirmarIdioma(&VerificarScene::BotonEspanol); }
void Pausa::ButtonSiIngles() { confirmarIdioma(&VerificarScene::BotonIngles); }
void Pausa::ButtonSiPortugues() { confirmarIdioma(&VerificarScene::BotonPortugues); }

// Reached through the call scheduled in confirmarIdioma. The panels are closed by hand because a
// persistent instance outlives the load and would carry them open into the menu.
void Pausa::Reiniciar() {
    PanelIdiomas.setActive(false);
    NegroTotal.setActive(true);
    PanelPausa.setActive(false);
    AnularBotones.setActive(false);
    CanvasPauseMenu.setActive(true);
    PanelRiniciarEspanol.setActive(false);
    PanelRiniciarIngles.setActive(false);
    PanelRiniciarPortugues.setActive(false);
    engine().loadScene("Scena_Menu");
}

}  // namespace umbral
