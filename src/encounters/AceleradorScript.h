// A zone of the boss arena that speeds the boss up (A) or shakes the camera a little (M)
// while the boy is inside.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class AceleradorScript : public Component {
public:
    static ClassInfo describe();

    bool A = false;  // this zone drives Acelera
    bool Acelera = false;
    bool M = false;  // this zone drives MoverCamera
    bool MoverCamera = false;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

private:
    void marcar(bool dentro);
};

}  // namespace umbral
