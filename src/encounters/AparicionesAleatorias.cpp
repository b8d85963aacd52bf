/*
 * Draws once at start and lets aparecer switch on the chosen figure together with its button. The
 * button's follow-up, MueveSombra or SustoPronch, then shows the second figure and hides the
 * button. No timer is involved: an apparition whose button is not used stays as it is.
 */
#include "encounters/AparicionesAleatorias.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo AparicionesAleatorias::describe() {
    return Describe<AparicionesAleatorias>("AparicionesAleatorias")
        .field("numero", &AparicionesAleatorias::numero)
        .field("Sombra", &AparicionesAleatorias::Sombra)
        .field("SombraWalk", &AparicionesAleatorias::SombraWalk)
        .field("ButtonSombra", &AparicionesAleatorias::ButtonSombra)
        .field("Pronch", &AparicionesAleatorias::Pronch)
        .field("PronchSusto", &AparicionesAleatorias::PronchSusto)
        .field("ButtonPronch", &AparicionesAleatorias::ButtonPronch)
        .method("MueveSombra", &AparicionesAleatorias::MueveSombra)
        .method("SustoPronch", &AparicionesAleatorias::SustoPronch)
        .done();
}

// 0, 1 or 2, each one start in three.
void AparicionesAleatorias::onStart() { aparecer(engine().random().range(0, 3)); }

// Taking the roll as an argument keeps chance out of the choice, so a given outcome can be
// produced directly. A 0, or a number outside the range, is still stored in numero but shows
// nothing.
void AparicionesAleatorias::aparecer(int tirada) {
    numero = tirada;
    if (numero == 1) {
        Sombra.setActive(true);
        ButtonSombra.setActive(true);
    } else if (numero == 2) {
        Pronch.setActive(true);
        ButtonPronch.setActive(true);
    }
}

// Only the walking shadow is switched on here; Sombra itself is not hidden, unlike Pronch in
// SustoPronch.
void AparicionesAleatorias::MueveSombra() {
    SombraWalk.setActive(true);
    ButtonSombra.setActive(false);
}

void AparicionesAleatorias::SustoPronch() {
    // The calm figure goes as the scare figure comes, so the two are not left on together.
    Pronch.setActive(false);
    PronchSusto.setActive(true);
    ButtonPronch.setActive(false);
}

}  // namespace umbral
