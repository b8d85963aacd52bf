// One of the enemy ship's three diamonds. While the ship's beam (a "Player" collider) stays on
// it, its life drains one point a frame; at 0 the broken diamond shows and this one goes. The
// victory check keeps reading the last life after the object is gone: see ultimaVida().
#pragma once

#include <array>
#include <optional>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;

class DiamantesVida : public Component {
public:
    static ClassInfo describe();

    bool diamante_1 = false;
    bool diamante_2 = false;
    bool diamante_3 = false;
    int vida_1 = 200;
    int vida_2 = 200;
    int vida_3 = 200;

private:
    bool bajarVida_1 = false;
    bool bajarVida_2 = false;
    bool bajarVida_3 = false;

public:
    ObjectRef DiamanteRoto_1;
    ObjectRef DiamanteRoto_2;
    ObjectRef DiamanteRoto_3;
    Ref<AnimationController> animatorNave;  // flag "hit"
    ObjectRef disparo;

    void onFrame() override;
    void onTriggerStay(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

    /// The lives (vida_1..3) of the diamond behind `ref`: read from the live component, or
    /// the values it had when it broke. Nullopt for a diamond never seen.
    [[nodiscard]] static std::optional<std::array<int, 3>> ultimaVida(Engine& engine, const Ref<DiamantesVida>& ref);
};

}  // namespace umbral
