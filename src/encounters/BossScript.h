// The enemy ship's lasers: from 4 s after its first frame it rolls every 0.8 s; a 5 fires the
// horizontal laser, a 3 the diagonal one, and after a shot no laser fires for 2 s.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class BossScript : public Component {
public:
    static ClassInfo describe();

private:
    bool Activador = false;

public:
    ObjectRef LaserD;
    ObjectRef LaserH;
    int numero = 0;  // the last roll

private:
    bool BoolLaser = true;

public:
    void onFrame() override;

    // Delayed calls, by name.
    void ActvadorVoid() { Activador = true; }
    void Probabilidad();
    void ActiveBool() { BoolLaser = true; }

    /// What a roll of 0..5 fires: the laser's object, or none.
    [[nodiscard]] ObjectRef laserDe(int tirada) const;
    [[nodiscard]] bool activador() const { return Activador; }
    [[nodiscard]] bool boolLaser() const { return BoolLaser; }

private:
    bool repitiendo_ = false;  // the repeating roll has been started
};

}  // namespace umbral
