/*
 * Flashes one object like lightning, driven by named delayed calls. onStart books the first flash
 * and the start of the repeating roll, and both lead to AccioRayo. The strings given to invoke
 * match names listed in describe, so a rename touches both.
 */
#include "encounters/RayosScript.h"

#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"

namespace umbral {

ClassInfo RayosScript::describe() {
    return Describe<RayosScript>("RayosScript")
        .field("numero", &RayosScript::numero)
        .field("RayoOject", &RayosScript::RayoOject)
        .field("RayoAudio", &RayosScript::RayoAudio)
        .method("InvokeVoid", &RayosScript::InvokeVoid)
        .method("SaleRayo", &RayosScript::SaleRayo)
        .method("AccioRayo", &RayosScript::AccioRayo)
        .method("DesactiveRayo", &RayosScript::DesactiveRayo)
        .method("ActiveRayo", &RayosScript::ActiveRayo)
        .done();
}

void RayosScript::onStart() {
    invoke("InvokeVoid", 10.0);
    invoke("AccioRayo", 3.0);
}

void RayosScript::SaleRayo() {
    numero = engine().random().range(1, 6);  // 1 to 5: five outcomes
    if (numero == 4 || numero == 2) AccioRayo();
}

void RayosScript::AccioRayo() {
    if (auto* a = RayoAudio.get()) a->Play();
    RayoOject.setActive(true);
    // The three delays count from this same moment, not from one another.
    invoke("DesactiveRayo", 0.5);
    invoke("ActiveRayo", 0.8);
    invoke("DesactiveRayo", 1.2);
}

}  // namespace umbral
