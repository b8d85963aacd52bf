// Hides its own object `Tiempo` seconds after start ("Desactive").
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class AutoDesactive : public Component {
public:
    static ClassInfo describe();

    float Tiempo = 0.0f;

    void onStart() override;
    void Desactive();
};

}  // namespace umbral
