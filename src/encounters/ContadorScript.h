// The shooter's stage timer: `tiempo` seconds into the scene the enemy ship arrives with its
// title, the generators switch over, the score panel goes, and 3 s later the ship's gun shows.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class ContadorScript : public Component {
public:
    static ClassInfo describe();

    ObjectRef Boss;
    ObjectRef Laser;  // the player's gun
    ObjectRef Genrador_1;
    ObjectRef Genrador_2;
    ObjectRef PanelScore;
    ObjectRef BossText;
    float tiempo = 0.0f;

    void onStart() override;

    // Delayed calls, by name.
    void Ejecute();
    void Pistola() { Laser.setActive(true); }
    void DesactiveTextBoss() { BossText.setActive(false); }
};

}  // namespace umbral
