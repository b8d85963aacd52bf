#include "world/SeVaScript.h"

#include "Describe.h"
#include "world/PlayerMove.h"

namespace umbral {

ClassInfo SeVaScript::describe() {
    return Describe<SeVaScript>("SeVaScript")
        .field("Xall", &SeVaScript::Xall)
        .field("PlayerMove_", &SeVaScript::PlayerMove_)
        .done();
}

// Pressing left again every frame also restarts the selected footsteps every frame.
void SeVaScript::onFrame() {
    auto* p = PlayerMove_.get();
    if (p) p->movBool = true;
    Xall.setActive(true);
    if (p) p->IzqTrue();
}

}  // namespace umbral
