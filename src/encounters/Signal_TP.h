// The ghost's leash: while the boy is outside this zone the ghost jumps beside him.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class Signal_TP : public Component {
public:
    static ClassInfo describe();

    bool On_TP = false;  // the boy is out of reach

    void onTriggerStay(const Contact& other) override {
        if (other.tag == "Player") On_TP = false;
    }
    void onTriggerExit(const Contact& other) override {
        if (other.tag == "Player") On_TP = true;
    }
};

}  // namespace umbral
