/*
 * Waits for Activador, then starts one repeating roll that switches on a laser when the number and
 * the cooldown allow it. BoolLaser is the cooldown: a shot clears it and ActiveBool sets it again.
 */
#include "encounters/BossScript.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo BossScript::describe() {
    return Describe<BossScript>("BossScript")
        .field("Activador", &BossScript::Activador)
        .field("LaserD", &BossScript::LaserD)
        .field("LaserH", &BossScript::LaserH)
        .field("numero", &BossScript::numero)
        .field("BoolLaser", &BossScript::BoolLaser)
        .method("ActvadorVoid", &BossScript::ActvadorVoid)
        .method("Probabilidad", &BossScript::Probabilidad)
        .method("ActiveBool", &BossScript::ActiveBool)
        .done();
}

void BossScript::onFrame() {
    // Rescheduled every frame: only the first call matters, the later ones set it again.
    invoke("ActvadorVoid", 4.0);
    // Activador stays true, so without repitiendo_ each later frame would start another repeating
    // roll.
    if (Activador && !repitiendo_) {
        repitiendo_ = true;
        invokeEvery("Probabilidad", 0.0, 0.8);
    }
}

ObjectRef BossScript::laserDe(int tirada) const {
    if (tirada == 5) return LaserH;
    if (tirada == 3) return LaserD;
    return {};
}

void BossScript::Probabilidad() {
    // During the cooldown nothing is drawn and numero keeps the shot's value. After a shot at 4.0
    // s the calls at 4.8 and 5.6 s do nothing, and the next roll is at 6.4 s.
    if (!BoolLaser) return;
    numero = engine().random().range(0, 6);  // 0 to 5: six outcomes
    // Two outcomes in six fire. The numbers must match those in laserDe; a new laser has to be
    // added in both places.
    if (numero != 5 && numero != 3) return;
    laserDe(numero).setActive(true);
    BoolLaser = false;
    invoke("ActiveBool", 2.0);
}

}  // namespace umbral
