// A fire zone of the boss arena: the boss walking in counts one hit on him; the boy walking in
// while the fire can burn him takes one damage point for 10 s.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class PronchJefe;

class DañoFuegoScript : public Component {
public:
    static ClassInfo describe();

    bool dañoON = false;           // the boss is inside
    bool dañoPlayerFuego = false;  // the boy was burned here
    Ref<PronchJefe> PronchJefe_;

    void onStart() override;
    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

    // Delayed calls.
    void DecrementoDañoPlayer();
    void activePoderSaltar();
};

}  // namespace umbral
