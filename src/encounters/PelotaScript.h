// A pitched ball: it flies towards the boy and is gone 2 s after it was thrown.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class PelotaScript : public Component {
public:
    static ClassInfo describe();

    void onStart() override;
    void onFrame() override;
};

}  // namespace umbral
