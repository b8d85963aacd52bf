// An activator zone of the chase: when the boy walks in it rolls 0 to 2. A 1 brings Ed from
// the left, a 2 from the right, each with the warning arrow of his side 0.5 s later; after
// showing Ed the zone rests for 30 s. A 0 leaves it armed.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "Math.h"

namespace umbral {

class FuncionalidadEd;

class ActivadoresED : public Component {
public:
    static ClassInfo describe();

private:
    int numero = 0;  // the last roll

public:
    ObjectRef ED_;
    Ref<FuncionalidadEd> FuncionalidadEd_;
    ObjectRef FlechaIndicadoraD;
    ObjectRef FlechaIndicadoraH;

    static constexpr Vec3 kEntradaIzquierda{-80.4f, -23.1272f, 0.0f};
    static constexpr Vec3 kEntradaDerecha{9.6f, -23.1272f, 0.0f};

    void onTriggerEnter(const Contact& other) override;

    /// Reached only by animation events: a roll with no effect of its own.
    void NumeroRandom();
    /// What the activator does with a roll (the rolled entry point, and the rest).
    void aplicar(int tirada);

    // Delayed calls, by name.
    void actividorFlechaD() { FlechaIndicadoraD.setActive(true); }
    void actividorFlechaH() { FlechaIndicadoraH.setActive(true); }
    void ActiveSelf() { objectRef().setActive(true); }
    void DesactiveFlechas();

    [[nodiscard]] int ultimaTirada() const { return numero; }
};

}  // namespace umbral
