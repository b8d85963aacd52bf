/*
 * Uses a pill on the zone found at start. Both public methods go through usar(), and their flag
 * only chooses which zone method runs on success. The zone's poderusarPildora decides whether the
 * pill is spent or refused, and on either path the bag closes if an inventory was found.
 */
#include "inventory/PildoraScript.h"

#include "Describe.h"
#include "Engine.h"
#include "inventory/Etiquetas.h"
#include "inventory/FncionalidadPildora.h"
#include "inventory/Inventory.h"

namespace umbral {

ClassInfo PildoraScript::describe() {
    return Describe<PildoraScript>("PildoraScript")
        .method("UsePildora", &PildoraScript::UsePildora)
        .method("UsePildoraIncorrecta", &PildoraScript::UsePildoraIncorrecta)
        .done();
}

void PildoraScript::onStart() {
    fncionalidadPildora = refConEtiqueta<FncionalidadPildora>(engine(), "pildoraCorrecta");
    inventory = refConEtiqueta<Inventory>(engine(), "Player");
    if (!fncionalidadPildora) logLine(engine(), "PildoraScript: no pill zone tagged pildoraCorrecta in this scene");
}

void PildoraScript::UsePildora() { usar(true); }
void PildoraScript::UsePildoraIncorrecta() { usar(false); }

// Without a zone the pill stays and the bag closes.
void PildoraScript::usar(bool correcta) {
    auto* inv = inventory.get();
    FncionalidadPildora* zona = fncionalidadPildora.get();
    if (zona && zona->poderusarPildora) {
        // Destruction takes effect at the end of the frame, so the calls below still run while
        // this component exists.
        engine().destroy(objectRef());
        if (inv) inv->CloseInventoryButton();
        if (correcta)
            zona->UseItem();
        else
            zona->UseItemPildoraIncorrecta();
        return;
    }
    if (zona) zona->NoPoderUsarObjeto();
    if (inv) inv->CloseInventoryButton();
}

}  // namespace umbral
