// Demo: a trigger area that lights a lamp while the "Player" is inside, counts the visits,
// and puts the lamp out 1 s after he leaves (a delayed call, "Apagar").
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class DemoBeacon : public Component {
public:
    static ClassInfo describe();

    ObjectRef lampara;  // the lamp
    int visitas = 0;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
    void Apagar();
};

}  // namespace umbral
