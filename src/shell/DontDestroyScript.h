// Keeps its object across scene loads (one survivor); optionally hides it outside the menu.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class DontDestroyScript : public Component {
public:
    static ClassInfo describe();

    // The survivor ("inst") is engine().instance<DontDestroyScript>().
    bool DesactivaEnMenu = false;

    void onCreate() override;
    void onFrame() override;
};

}  // namespace umbral
