// Keeps its object across scene loads; one survivor of its own, apart from DontDestroyScript's.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class DontDestroyScript_2 : public Component {
public:
    static ClassInfo describe();

    // The survivor ("inst") is engine().instance<DontDestroyScript_2>().
    void onCreate() override;
};

}  // namespace umbral
