// A strike zone of the boss: Pega while the boy is within reach; a damage-dealing zone
// (ColliderSolo) costs the boy one point for 10 s, or two for good from the boss's fourth hit on.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class PronchJefe;

class HitDañoScript : public Component {
public:
    static ClassInfo describe();

    bool Pega = false;
    bool ColliderSolo = false;  // this zone deals damage
    bool DañoPlayer = false;
    Ref<PronchJefe> PronchJefe_;
    bool UsarParaPoderSaltar = false;  // this zone blocks the jump while the boy is inside

    void onStart() override;
    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

    // Delayed calls.
    void DecrementoDañoPlayer();
    void activePoderSaltar();
};

}  // namespace umbral
