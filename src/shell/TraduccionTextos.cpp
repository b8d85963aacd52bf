#include "shell/TraduccionTextos.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo TraduccionTextos::describe() {
    return Describe<TraduccionTextos>("TraduccionTextos")
        .field("TextoEspañol", &TraduccionTextos::TextoEspañol)
        .field("TextoIngles", &TraduccionTextos::TextoIngles)
        .translationOf("TextoEspañol", "en")
        .field("TextoPortugues", &TraduccionTextos::TextoPortugues)
        .translationOf("TextoEspañol", "pt")
        .field("TextTraducir", &TraduccionTextos::TextTraducir)
        .done();
}

void TraduccionTextos::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) verificarScene = on->getRef<VerificarScene>();
}

void TraduccionTextos::onFrame() { mostrar(); }

void TraduccionTextos::onActiveChanged(bool active) {
    if (!active) return;
    // Switched on by a timer or a button after this frame's pass: the frame would be drawn with
    // the label's stored text. Its start comes only with the next frame, so find the state now.
    if (!verificarScene.get()) onStart();
    mostrar();
}

void TraduccionTextos::mostrar() {
    const VerificarScene* v = verificarScene.get();
    TextLabel* l = TextTraducir.get();
    if (!v || !l) return;
    if (v->Espanol) l->text = TextoEspañol;
    if (v->Ingles) l->text = TextoIngles;
    if (v->Portugues) l->text = TextoPortugues;
}

}  // namespace umbral
