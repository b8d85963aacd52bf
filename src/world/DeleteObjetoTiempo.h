// Destroys its own object `tiempo` seconds after start.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class DeleteObjetoTiempo : public Component {
public:
    static ClassInfo describe();

    float tiempo = 0.0f;

    void onStart() override;
};

}  // namespace umbral
