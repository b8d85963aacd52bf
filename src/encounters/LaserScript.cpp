#include "encounters/LaserScript.h"

#include "Describe.h"
#include "SceneObject.h"

namespace umbral {

ClassInfo LaserScript::describe() {
    return Describe<LaserScript>("LaserScript").method("ActivateObjeto", &LaserScript::ActivateObjeto).done();
}

// Rescheduled every frame while shown: the first call, 1.9 s after the laser appeared, hides it.
void LaserScript::onFrame() { invoke("ActivateObjeto", 1.9); }

void LaserScript::ActivateObjeto() { object().setActive(false); }

}  // namespace umbral
