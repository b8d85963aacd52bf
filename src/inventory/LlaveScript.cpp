#include "inventory/LlaveScript.h"

#include "Describe.h"
#include "Engine.h"
#include "inventory/Enpared.h"
#include "inventory/Etiquetas.h"
#include "inventory/Inventory.h"

namespace umbral {

ClassInfo LlaveScript::describe() {
    return Describe<LlaveScript>("LlaveScript")
        .field("UnObjeto", &LlaveScript::UnObjeto)
        .field("DosObjetos", &LlaveScript::DosObjetos)
        .method("UseItem", &LlaveScript::UseItem)
        .done();
}

void LlaveScript::onStart() {
    _Enpared = refConEtiqueta<Enpared>(engine(), "enParedTag");
    if (engine().activeSceneName() == "Scena_5_4") _Enpared2 = refConEtiqueta<Enpared>(engine(), "enParedTag2");
    inventory = refConEtiqueta<Inventory>(engine(), "Player");
    if (UnObjeto && !_Enpared) logLine(engine(), "LlaveScript: no use zone tagged enParedTag in this scene");
    if (DosObjetos && !_Enpared2) logLine(engine(), "LlaveScript: no second use zone (enParedTag2) in this scene");
}

// The two checks are independent: with both flags a use inside the first zone is followed by
// the second zone's cannot-use panel unless the boy stands in both.
void LlaveScript::UseItem() {
    if (UnObjeto) probar(_Enpared);
    if (DosObjetos) probar(_Enpared2);
}

// Without its zone the key cannot be used anywhere: it stays, and the bag still closes so the
// player is not left looking at an item that does nothing.
void LlaveScript::probar(const Ref<Enpared>& zona) {
    Enpared* z = zona.get();
    if (!z) {
        if (auto* inv = inventory.get()) inv->CloseInventoryButton();
        return;
    }
    if (z->enPared) {
        z->UsarItem();
        engine().destroy(objectRef());
        if (auto* inv = inventory.get()) inv->CloseInventoryButton();
    } else {
        z->NoPoderUsarItme();
    }
}

}  // namespace umbral
