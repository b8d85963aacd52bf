// The shooter's victory: once the three diamonds are broken, the destroyed enemy and the way
// on show, the lasers go out, and the fires, the generator and the ship's gun are removed.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class Collider;
class DiamantesVida;

class VidaDiamantesTotal : public Component {
public:
    static ClassInfo describe();

    Ref<DiamantesVida> DiamantesVida_1;
    Ref<DiamantesVida> DiamantesVida_2;
    Ref<DiamantesVida> DiamantesVida_3;
    ObjectRef naveDestruida;
    ObjectRef Laser1;
    ObjectRef Laser2;
    ObjectRef Fuego1;
    ObjectRef Fuego2;
    ObjectRef Generador;
    ObjectRef ButtonXall;
    ObjectRef PistlaLaser;
    Ref<Collider> colliderNave;
    Ref<Collider> colliderPlayer;

    void onFrame() override;

private:
    bool avisado_ = false;  // a diamond missing from the scene data was logged once
};

}  // namespace umbral
