/*
 * Handles a button press by activating two configured objects and then playing a sound, if a
 * source is set. Nothing here deactivates the objects again, so closing the panel is left to other
 * code.
 */
#include "state/PanelGuardadoScript.h"

#include "Describe.h"

namespace umbral {

ClassInfo PanelGuardadoScript::describe() {
    return Describe<PanelGuardadoScript>("PanelGuardadoScript")
        .field("Objeto", &PanelGuardadoScript::Objeto)
        .field("NullAllScreen", &PanelGuardadoScript::NullAllScreen)
        .field("AudioButton", &PanelGuardadoScript::AudioButton)
        .method("AccionBoton", &PanelGuardadoScript::AccionBoton)
        .done();
}

void PanelGuardadoScript::AccionBoton() {
    Objeto.setActive(true);
    NullAllScreen.setActive(true);
    if (auto* s = AudioButton.get()) s->Play();
}

}  // namespace umbral
