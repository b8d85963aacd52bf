// A clickable object that opens one of two scenes through the loading screen.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

// The choice of scene, stored in the scene data as its number.
enum class Escenas { Escena1 = 0, Escena2 = 1 };

class CambiarScena : public Component {
public:
    static ClassInfo describe();

    int cargarEscena = static_cast<int>(Escenas::Escena1);  // an Escenas value

    /// Bound to the object's button click.
    void Click();
};

}  // namespace umbral
