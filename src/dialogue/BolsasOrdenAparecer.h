// The bag conversations: shown while the boy is outside the area, hidden for good once the
// signal is given.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class BolsasOrdenAparecer : public Component {
public:
    static ClassInfo describe();

    bool bolsa1 = false;  // kept for the scene data; nothing reads them
    bool bolsa2 = false;
    bool bolsa3 = false;
    bool bolsa4 = false;
    bool senal = false;
    ObjectRef DialogosBolsas;

    void SeñalOn();

    void onFrame() override;
    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
