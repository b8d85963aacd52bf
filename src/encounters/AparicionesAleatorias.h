// A chance apparition at the start of a scene: one start in three shows the shadow, one in
// three shows Pronch, and the rest show nothing. Each apparition has a button that plays it out.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AparicionesAleatorias : public Component {
public:
    static ClassInfo describe();

    int numero = 0;  // the roll
    ObjectRef Sombra;
    ObjectRef SombraWalk;
    ObjectRef ButtonSombra;
    ObjectRef Pronch;
    ObjectRef PronchSusto;
    ObjectRef ButtonPronch;

    void onStart() override;

    /// Shows what a roll of `tirada` calls for.
    void aparecer(int tirada);

    // Buttons and animation events.
    void MueveSombra();
    void SustoPronch();
};

}  // namespace umbral
