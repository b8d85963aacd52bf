/*
 * Runs the first language choice: three buttons share one routine that plays the click, marks the
 * choice, sets the language flags, raises the fade and schedules the menu load. The flags live in
 * the VerificarScene found once at start through the object tagged "On"; without it a press still
 * leads to the menu but stores no language.
 */
#include "shell/IdiomasInicio.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo IdiomasInicio::describe() {
    return Describe<IdiomasInicio>("IdiomasInicio")
        .field("AudioBoton", &IdiomasInicio::AudioBoton)
        .field("SlectIngles", &IdiomasInicio::SlectIngles)
        .field("SlectEspanol", &IdiomasInicio::SlectEspanol)
        .field("SlectPortugues", &IdiomasInicio::SlectPortugues)
        .field("fadeNegro", &IdiomasInicio::fadeNegro)
        .method("Btn_Ingles", &IdiomasInicio::Btn_Ingles)
        .method("Btn_Espanol", &IdiomasInicio::Btn_Espanol)
        .method("Btn_Portugues", &IdiomasInicio::Btn_Portugues)
        .method("Go_SceneMenu", &IdiomasInicio::Go_SceneMenu)
        .done();
}

void IdiomasInicio::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) verificarScene = on->getRef<VerificarScene>();
}

void IdiomasInicio::elegir(const ObjectRef& resalte, bool VerificarScene::*idioma) {
    if (auto* s = AudioBoton.get()) s->Play();
    resalte.setActive(true);
    VerificarScene* v = verificarScene.get();
    if (v) {
        v->InicioJuego = true;
        // Cleared together before one is set, so exactly one of the three is true afterwards:
        // Btn_Espanol leaves Ingles false, Espanol true and Portugues false.
        v->Ingles = v->Espanol = v->Portugues = false;
        v->*idioma = true;
    }
    fadeNegro.setActive(true);
    // The load is delayed so the highlight and the fade can be seen first.
    invoke("Go_SceneMenu", 0.6);
    if (v) v->Guardar();
}

void IdiomasInicio::Btn_Ingles() { elegir(SlectIngles, &VerificarScene::Ingles); }
void IdiomasInicio::Btn_Espanol() { elegir(SlectEspanol, &VerificarScene::Espanol); }
void IdiomasInicio::Btn_Portugues() { elegir(SlectPortugues, &VerificarScene::Portugues); }
void IdiomasInicio::Go_SceneMenu() { engine().loadScene("Scena_Menu"); }

}  // namespace umbral
