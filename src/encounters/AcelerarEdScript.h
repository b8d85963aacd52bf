// The chase's slow zone: Ed creeps while he is inside and rushes while he is out.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class AcelerarEdScript : public Component {
public:
    static ClassInfo describe();

    bool Acelerar = true;  // Ed is outside the zone

    void onTriggerEnter(const Contact& other) override {
        if (other.tag == "boss") Acelerar = false;
    }
    void onTriggerExit(const Contact& other) override {
        if (other.tag == "boss") Acelerar = true;
    }
};

}  // namespace umbral
