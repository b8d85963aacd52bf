/*
 * Looks up the bag, the four spots and the counter by tag at start, then uses those references
 * each time the camera is used. UsarCamara picks at most one spot by its EnElCuadro flag, and a
 * missing object drops its own part without stopping the rest.
 */
#include "world/CamaraScript.h"

#include <string>

#include "Describe.h"
#include "Engine.h"
#include "inventory/ContadorCuadros.h"
#include "inventory/Inventory.h"
#include "world/EnCuadro.h"

namespace umbral {

ClassInfo CamaraScript::describe() {
    return Describe<CamaraScript>("CamaraScript").method("UsarCamara", &CamaraScript::UsarCamara).done();
}

void CamaraScript::onStart() {
    if (SceneObject* p = engine().findWithTag("Player").get()) inventory_ = p->getRef<Inventory>();
    for (size_t i = 0; i < spots_.size(); ++i) {
        // Tags count from 1 and the array from 0: spots_[0] is "cuadro_1" and spots_[3] is
        // "cuadro_4".
        const std::string tag = "cuadro_" + std::to_string(i + 1);
        if (SceneObject* o = engine().findWithTag(tag).get()) spots_[i] = o->getRef<EnCuadro>();
        if (!spots_[i]) logLine(engine(), "CamaraScript: no framed spot tagged \"" + tag + "\"");
    }
    if (SceneObject* o = engine().findWithTag("contador").get()) contador_ = o->getRef<ContadorCuadros>();
    // Without a counter the photos are still taken; they just do not count.
    if (!contador_) logLine(engine(), "CamaraScript: no photo counter tagged \"contador\"");
}

void CamaraScript::UsarCamara() {
    EnCuadro* taken = nullptr;
    // Unfound spots are skipped. If both the second and third flags are set, the second is taken
    // and the counter rises by one.
    for (const auto& ref : spots_)
        if (auto* s = ref.get(); s && s->EnElCuadro) {
            taken = s;
            break;
        }
    if (taken) {
        if (auto* c = contador_.get()) ++c->numeros;
        taken->Encuadro1();
    } else if (auto* first = spots_[0].get()) {
        // When "cuadro_1" was not found there is no reply at all, but the bag still closes.
        first->NoCuadro();
    }
    if (auto* inv = inventory_.get()) inv->CloseInventoryButton();
}

}  // namespace umbral
