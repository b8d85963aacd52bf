/*
 * Rolls when the boy enters the zone and turns the roll into one of Ed's two entrances.
 * onTriggerEnter draws the number and hands it to aplicar, which places Ed, sets his direction,
 * shows him, and switches the zone off. What follows runs through delayed calls: the arrow at 0.5
 * s, both arrows off at 3 s, the zone back on at 30 s. The strings passed to invoke match the
 * method names listed in describe(), so a rename has to touch both.
 */
#include "encounters/ActivadoresED.h"

#include <string>

#include "Describe.h"
#include "Engine.h"
#include "encounters/FuncionalidadEd.h"

namespace umbral {

ClassInfo ActivadoresED::describe() {
    return Describe<ActivadoresED>("ActivadoresED")
        .field("numero", &ActivadoresED::numero)
        .field("ED_", &ActivadoresED::ED_)
        .field("FuncionalidadEd_", &ActivadoresED::FuncionalidadEd_)
        .field("FlechaIndicadoraD", &ActivadoresED::FlechaIndicadoraD)
        .field("FlechaIndicadoraH", &ActivadoresED::FlechaIndicadoraH)
        .method("NumeroRandom", &ActivadoresED::NumeroRandom)
        .method("actividorFlechaD", &ActivadoresED::actividorFlechaD)
        .method("actividorFlechaH", &ActivadoresED::actividorFlechaH)
        .method("ActiveSelf", &ActivadoresED::ActiveSelf)
        .method("DesactiveFlechas", &ActivadoresED::DesactiveFlechas)
        .done();
}

// The upper bound is excluded, as in onTriggerEnter. This overwrites the value ultimaTirada()
// returns but never reaches aplicar, so Ed stays where he is.
void ActivadoresED::NumeroRandom() { numero = engine().random().range(0, 3); }

void ActivadoresED::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    numero = engine().random().range(0, 3);  // 0 to 2
    logLine(engine(), "ActivadoresED " + object().path() + ": " + std::to_string(numero));
    aplicar(numero);
}

void ActivadoresED::aplicar(int tirada) {
    auto* ed = FuncionalidadEd_.get();
    // Side and direction are opposites: a 1 puts Ed at x = -80.4 and sends him right, a 2 puts him
    // at x = 9.6 and sends him left. Both flags are written each time because the previous
    // entrance may have left the other one set.
    if (tirada == 1) {
        if (SceneObject* o = ED_.get()) o->setPosition(kEntradaIzquierda);
        if (ed) {
            ed->MoverDerecha = true;
            ed->MoverHizquierda = false;
        }
        invoke("actividorFlechaH", 0.5);
    } else if (tirada == 2) {
        if (SceneObject* o = ED_.get()) o->setPosition(kEntradaDerecha);
        if (ed) {
            ed->MoverDerecha = false;
            ed->MoverHizquierda = true;
        }
        invoke("actividorFlechaD", 0.5);
    } else {
        return;  // stays armed
    }
    // Ed is shown only after his position and direction are set, so he does not appear at the
    // place of his last run.
    ED_.setActive(true);
    // The zone rests; its own delayed call wakes it while it is off.
    objectRef().setActive(false);
    invoke("ActiveSelf", 30.0);
    // The arrow came on at 0.5 s, so it stays up for about 2.5 s.
    invoke("DesactiveFlechas", 3.0);
}

void ActivadoresED::DesactiveFlechas() {
    // Hides both sides, which spares this call from knowing which roll scheduled it.
    FlechaIndicadoraD.setActive(false);
    FlechaIndicadoraH.setActive(false);
}

}  // namespace umbral
