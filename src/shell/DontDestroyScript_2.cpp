/*
 * Lets the first instance claim the slot and outlive scene loads; an instance created while that
 * one lives destroys its own object and claims nothing.
 */
#include "shell/DontDestroyScript_2.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo DontDestroyScript_2::describe() { return Describe<DontDestroyScript_2>("DontDestroyScript_2").done(); }

void DontDestroyScript_2::onCreate() {
    auto& inst = engine().instance<DontDestroyScript_2>();
    if (inst.get()) {
        engine().destroy(objectRef());
        return;
    }
    inst = selfRef<DontDestroyScript_2>();
    engine().keepAcrossLoads(objectRef());
}

}  // namespace umbral
