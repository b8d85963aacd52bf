// A chase's safe zone: zonaSegura holds while the boy is inside.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class ZonaSeguraPersecucion : public Component {
public:
    static ClassInfo describe();

    bool zonaSegura = false;

    void onTriggerEnter(const Contact& other) override {
        if (other.tag == "Player") zonaSegura = true;
    }
    void onTriggerStay(const Contact& other) override {
        if (other.tag == "Player") zonaSegura = true;
    }
    void onTriggerExit(const Contact& other) override {
        if (other.tag == "Player") zonaSegura = false;
    }
};

}  // namespace umbral
