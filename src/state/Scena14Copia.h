// Hides one object once both the copy of chapter 14 and the chapter after it were reached.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class VerificarScene;

class Scena14Copia : public Component {
public:
    static ClassInfo describe();

    ObjectRef ObjetoDesactivar_1;

    void onStart() override;
    void onFrame() override;

private:
    Ref<VerificarScene> verificarScene;
};

}  // namespace umbral
