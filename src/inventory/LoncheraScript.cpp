#include "inventory/LoncheraScript.h"

#include "Describe.h"
#include "Engine.h"
#include "inventory/ContadorCuadros.h"
#include "inventory/Enpared.h"
#include "inventory/Etiquetas.h"

namespace umbral {

ClassInfo LoncheraScript::describe() {
    return Describe<LoncheraScript>("LoncheraScript")
        .field("destroyToque", &LoncheraScript::destroyToque)
        .field("DestroyItem", &LoncheraScript::DestroyItem)
        .method("UsarObjeto", &LoncheraScript::UsarObjeto)
        .done();
}

void LoncheraScript::onStart() {
    _enpared = refConEtiqueta<Enpared>(engine(), "enParedTag");
    const std::string& escena = engine().activeSceneName();
    if (escena == "Scena_11y12" || escena == "Scena_5_2_4")
        ContadorCuadros_ = refConEtiqueta<ContadorCuadros>(engine(), "contador");
    if (!_enpared) logLine(engine(), "LoncheraScript: no use zone tagged enParedTag in this scene");
    // Elsewhere DestroyItem has no counter to watch and simply does nothing.
    if (DestroyItem && !ContadorCuadros_)
        logLine(engine(), "LoncheraScript: DestroyItem set but no photo counter here");
}

void LoncheraScript::onFrame() {
    if (!DestroyItem) return;
    if (auto* c = ContadorCuadros_.get(); c && c->numeros > 2) engine().destroy(objectRef());
}

// Without a zone the use has nothing to act on and leaves everything as it was.
void LoncheraScript::UsarObjeto() {
    Enpared* z = _enpared.get();
    if (!z) return;
    if (z->enPared) {
        if (destroyToque) engine().destroy(objectRef());
        z->UsarItem();
    } else {
        z->NoPoderUsarItme();
    }
}

}  // namespace umbral
