/*
 * Keeps the first live instance across scene loads, destroys later ones as they are created, and
 * can switch its object off outside the menu.
 */
#include "shell/DontDestroyScript.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo DontDestroyScript::describe() {
    return Describe<DontDestroyScript>("DontDestroyScript")
        .field("DesactivaEnMenu", &DontDestroyScript::DesactivaEnMenu)
        .done();
}

void DontDestroyScript::onCreate() {
    auto& inst = engine().instance<DontDestroyScript>();
    if (inst.get()) {
        engine().destroy(objectRef());
        return;
    }
    // Filling the slot is what makes the next copy take the branch above.
    inst = selfRef<DontDestroyScript>();
    engine().keepAcrossLoads(objectRef());
}

void DontDestroyScript::onFrame() {
    if (DesactivaEnMenu && engine().activeSceneName() != "Scena_Menu") objectRef().setActive(false);
}

}  // namespace umbral
