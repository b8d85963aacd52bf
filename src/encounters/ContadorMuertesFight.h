// Fight deaths and the hints that follow them. A counting instance (DetectorMuertes) adds one
// to the game state's fight death counter at every start of its scene; a showing instance opens
// the hint panel with the first, second or third hint at exactly 3, 6 and 9 counted deaths.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class VerificarScene;

class ContadorMuertesFight : public Component {
public:
    static ClassInfo describe();

    bool DetectorMuertes = false;  // this instance counts instead of showing hints
    ObjectRef PanelConsejo;
    ObjectRef Consejo_1;
    ObjectRef Consejo_2;
    ObjectRef Consejo_3;

    void onStart() override;
    void onFrame() override;

private:
    Ref<VerificarScene> VerificarScene_;
};

}  // namespace umbral
