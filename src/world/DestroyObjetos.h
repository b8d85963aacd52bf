// The bicycle ride's finish line: the boy (tag "Player") stops, the buttons are covered, and
// after the long ("fadeInverse", 4 s) or short ("scena", 1.9 s) transition `nombreScena` loads.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class BicicletaMov;

class DestroyObjetos : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animator;
    ObjectRef BotonesAnulasAll;
    bool largo = false;
    bool corto = false;
    std::string nombreScena;

private:
    Ref<BicicletaMov> BicicletaMov_;

public:
    void onStart() override;
    void onTriggerEnter(const Contact& other) override;
    void CargarScenaScuela();
};

}  // namespace umbral
