// An asteroid spawner. Its counter runs 0.5, 1.0 ... 59.5, 0 (120 frames a cycle) and it
// launches one asteroid per cycle, in the frame whose counter equals `num`; several spawners
// with different `num` spread their launches through the cycle. A spawner given an `Objetivo`
// (the ship) launches straight over it instead, so a ship that stands still is hit.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AparecerAsteroides : public Component {
public:
    static ClassInfo describe();

    ObjectRef Pos;        // spawn point
    ObjectRef Asteroide;  // the template
    ObjectRef Objetivo;   // when set, the launch takes this object's x (Pos still gives the height)

private:
    float contador = 0.0f;

public:
    int num = 0;

    void onFrame() override;
    void Lanza();

    [[nodiscard]] float cuenta() const { return contador; }

private:
    bool avisado_ = false;  // the missing spawn point or template was logged once
};

}  // namespace umbral
