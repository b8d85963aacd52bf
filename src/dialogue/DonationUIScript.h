// The panel that asks whether the player wants to donate.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SoundSource;

class DonationUIScript : public Component {
public:
    static ClassInfo describe();

    ObjectRef panelQuieresDonar;
    Ref<SoundSource> audioButton;

    void ActivePanelQuieresDonar();
    void DesactivePanelQuieresDonar();
};

}  // namespace umbral
