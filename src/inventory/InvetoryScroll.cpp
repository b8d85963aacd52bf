/*
 * Keeps the strip's position as two counters that always add up to 4 and turns them into animator
 * flags. The scroll methods move the counters and swap the flags of the step being left for those
 * of the new one. onFrame then clamps the counters, applies a pending reset, shows or hides the
 * arrows and raises the current flags again.
 */
#include "inventory/InvetoryScroll.h"

#include <algorithm>

#include "AnimationController.h"
#include "Describe.h"
#include "SoundSource.h"

namespace umbral {

namespace {

// Index k holds the flag of step k + 1 in both tables.
constexpr const char* kDerecha[] = {"1derecha", "2derecha", "3derecha", "4derecha"};
constexpr const char* kHizquierda[] = {"1hizquierda", "2hizquierda", "3hizquierda", "4hizquierda"};

}  // namespace

ClassInfo InvetoryScroll::describe() {
    return Describe<InvetoryScroll>("InvetoryScroll")
        .field("animator", &InvetoryScroll::animator)
        .field("resetPosition", &InvetoryScroll::resetPosition)
        .field("botonDerecha", &InvetoryScroll::botonDerecha)
        .field("botonHizquierda", &InvetoryScroll::botonHizquierda)
        .field("audioTransicion", &InvetoryScroll::audioTransicion)
        .field("PanelNoPoderUsar", &InvetoryScroll::PanelNoPoderUsar)
        .method("DerechaScroll", &InvetoryScroll::DerechaScroll)
        .method("HizquierdaScroll", &InvetoryScroll::HizquierdaScroll)
        .method("ResetPositionButton", &InvetoryScroll::ResetPositionButton)
        .method("NullReset", &InvetoryScroll::NullReset)
        .method("NoPoderUsarItem", &InvetoryScroll::NoPoderUsarItem)
        .method("CloseNoPoderUsarItem", &InvetoryScroll::CloseNoPoderUsarItem)
        .done();
}

void InvetoryScroll::flag(const char* name, bool v) const {
    if (auto* a = animator.get()) a->setBool(name, v);
}

void InvetoryScroll::DerechaScroll() {
    if (auto* s = audioTransicion.get()) s->Play();
    // Position and remaining steps move in opposite directions, so their sum stays 4: from (1, 3)
    // a step right gives (2, 2).
    hizquierda = false;
    ++numerosDerecha;
    --numerosHizquierda;
    // Arriving at position n lowers the left flag of that step and every right flag below it.
    if (numerosDerecha >= 1 && numerosDerecha <= 4) {
        // The left flag being lowered was raised by onFrame at the previous position: at position
        // 1, with 3 steps remaining, it holds "2hizquierda", which arriving at 2 clears.
        flag(kHizquierda[numerosDerecha - 1], false);
        for (int k = 0; k < numerosDerecha - 1; ++k) flag(kDerecha[k], false);
        flag(kDerecha[numerosDerecha - 1], true);
    }
}

void InvetoryScroll::HizquierdaScroll() {
    if (auto* s = audioTransicion.get()) s->Play();
    hizquierda = true;
    --numerosDerecha;
    ++numerosHizquierda;
    // With m steps left to the right, step 5 - m is shown from the left.
    if (numerosHizquierda >= 1 && numerosHizquierda <= 4) {
        // Going left from position 2 leaves 3 steps, so paso is 2: "2derecha" and "3hizquierda" go
        // down and "2hizquierda" goes up.
        const int paso = 5 - numerosHizquierda;  // 1..4
        flag(kDerecha[paso - 1], false);
        // Step 4 is the last entry of the table, so there is no following left flag to lower.
        if (paso < 4) flag(kHizquierda[paso], false);
        flag(kHizquierda[paso - 1], true);
    }
}

void InvetoryScroll::onFrame() {
    // A scroll past either end is undone here: (5, -1) becomes (4, 0), and the scroll methods'
    // range checks have already kept it from indexing the tables.
    numerosDerecha = std::clamp(numerosDerecha, 0, 4);
    numerosHizquierda = std::clamp(numerosHizquierda, 0, 4);
    // Runs every frame until NullReset, so a scroll made during the reset is overwritten.
    if (resetPosition) {
        flag("1hizquierda", true);
        for (int k = 1; k < 4; ++k) flag(kHizquierda[k], false);
        for (const char* f : kDerecha) flag(f, false);
        numerosDerecha = 0;
        numerosHizquierda = 4;
        botonHizquierda.setActive(false);
    } else {
        botonHizquierda.setActive(numerosDerecha > 0 || numerosHizquierda < 4);
    }
    botonDerecha.setActive(!(numerosDerecha == 4 && numerosHizquierda == 0));
    // Position 2 holds "2derecha" and "3hizquierda" together; position 0 has only "1hizquierda"
    // and position 4 only "4derecha".
    if (numerosDerecha >= 1 && numerosDerecha <= 4) flag(kDerecha[numerosDerecha - 1], true);
    if (numerosHizquierda >= 1 && numerosHizquierda <= 4) flag(kHizquierda[4 - numerosHizquierda], true);
}

void InvetoryScroll::ResetPositionButton() {
    resetPosition = true;
    invoke("NullReset", 0.5);
}

void InvetoryScroll::NullReset() { resetPosition = false; }

void InvetoryScroll::NoPoderUsarItem() { PanelNoPoderUsar.setActive(true); }
void InvetoryScroll::CloseNoPoderUsarItem() { PanelNoPoderUsar.setActive(false); }

}  // namespace umbral
