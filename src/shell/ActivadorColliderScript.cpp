/*
 * Turns a contact whose tag equals Tag into up to two effects: showing objeto, and a delayed scene
 * load with a death recorded. The death goes through the reference looked up in onStart; when that
 * lookup found nothing, the load is still scheduled but no death is counted. Leaving the trigger
 * clears on and does not cancel a scheduled load.
 */
#include "shell/ActivadorColliderScript.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo ActivadorColliderScript::describe() {
    return Describe<ActivadorColliderScript>("ActivadorColliderScript")
        .field("Tag", &ActivadorColliderScript::Tag)
        .field("on", &ActivadorColliderScript::on)
        .field("ActivarObjeto", &ActivadorColliderScript::ActivarObjeto)
        .field("objeto", &ActivadorColliderScript::objeto)
        .field("ChangeScene", &ActivadorColliderScript::ChangeScene)
        .field("ChangeTime", &ActivadorColliderScript::ChangeTime)
        .field("NullAllButtons", &ActivadorColliderScript::NullAllButtons)
        .field("muere", &ActivadorColliderScript::muere)
        .method("CargaScena", &ActivadorColliderScript::CargaScena)
        .loads("Scena_5_2_3", "ChangeScene")
        .done();
}

void ActivadorColliderScript::onStart() {
    if (SceneObject* o = engine().findWithTag("On").get()) verificar = o->getRef<VerificarScene>();
}

void ActivadorColliderScript::onTriggerEnter(const Contact& other) {
    if (other.tag != Tag) return;
    on = true;
    if (ActivarObjeto) objeto.setActive(true);
    if (!ChangeScene) return;
    invoke("CargaScena", ChangeTime);
    NullAllButtons.setActive(true);
    // Set on the first counted entry and not reset in this class, so coming back in schedules the
    // load again without adding another death.
    if (!muere) {
        muere = true;
        if (auto* v = verificar.get()) {
            ++v->numeroMuertesEd;
            v->Guardar();
        }
    }
}

void ActivadorColliderScript::onTriggerExit(const Contact& other) {
    if (other.tag == Tag) on = false;
}

void ActivadorColliderScript::CargaScena() { engine().loadScene("Scena_5_2_3"); }

}  // namespace umbral
