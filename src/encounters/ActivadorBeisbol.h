// Starts or ends the batting game when its object becomes active: the start swaps the walking
// boy for the batting boy and starts the pitching; the end opens the closing dialogue, stops
// the pitching and gives the walking boy back 0.5 s later. Either removes itself after 1 s.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class LanzaBola;

class ActivadorBeisbol : public Component {
public:
    static ClassInfo describe();

    ObjectRef Player;
    ObjectRef BotonHit;
    ObjectRef Negro;
    ObjectRef Bate;
    ObjectRef PlayerBate;
    ObjectRef BotonPausa;
    ObjectRef Indicador;
    Ref<LanzaBola> _LanzaBola;
    ObjectRef Dialogo;
    bool Activador_ = false;  // this one starts the game; otherwise it ends it

    void onStart() override;

    // Delayed call, by name.
    void PlayerBate_();
};

}  // namespace umbral
