// At the end of the story: shows the dialogue of the ending that the committed points select.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class VerificarScene;

class EleccionFinales : public Component {
public:
    static ClassInfo describe();

    ObjectRef DialogoFinal_0;
    ObjectRef DialogoFinal_1;
    ObjectRef DialogoFinal_2;

    void onStart() override;

private:
    Ref<VerificarScene> verificarScene;
};

}  // namespace umbral
