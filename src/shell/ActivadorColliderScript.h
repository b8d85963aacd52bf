// The scene-change trigger: fires when a collider with the configured tag enters, can show an
// object, and can schedule the load of the chase scene, counting one death per scene run.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class VerificarScene;

class ActivadorColliderScript : public Component {
public:
    static ClassInfo describe();

    std::string Tag;
    bool on = false;  // a collider with `Tag` is inside
    bool ActivarObjeto = false;
    ObjectRef objeto;
    bool ChangeScene = false;
    float ChangeTime = 0.0f;
    ObjectRef NullAllButtons;

    void onStart() override;
    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

    void CargaScena();

private:
    bool muere = false;
    Ref<VerificarScene> verificar;
};

}  // namespace umbral
