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

void TraduccionTextos::mostrar() {
    const VerificarScene* v = verificarScene.get();
    TextLabel* l = TextTraducir.get();
    if (!v || !l) return;
    if (v->Espanol) l->text = TextoEspañol;
    if (v->Ingles) l->text = TextoIngles;
    if (v->Portugues) l->text = TextoPortugues;
}

}  // namespace umbral
