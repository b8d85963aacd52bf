// A collectible: while one of its flags is set (by the scene's animations or data), the game
// state records that collectible as found, once.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class VerificarScene;

class SumarColeccionable : public Component {
public:
    static ClassInfo describe();

    bool collecionable_1_bool = false;
    bool collecionable_2_bool = false;
    bool collecionable_3_bool = false;

    void onStart() override;
    void onFrame() override;

private:
    Ref<VerificarScene> verificarScene;
};

}  // namespace umbral
