/*
 * Pages three panels through an index that the buttons change and onFrame turns into delayed
 * ActivePanel calls. The buttons touch only the index, the sound and the flash, while the
 * ActivePanel methods own the visibility of panels and arrows. onStart looks up the game state
 * that CargarScene later consults to pick the next scene.
 */
#include "dialogue/ScrollMenuFinal.h"

#include <algorithm>

#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo ScrollMenuFinal::describe() {
    return Describe<ScrollMenuFinal>("ScrollMenuFinal")
        .field("numeroScroll", &ScrollMenuFinal::numeroScroll)
        .field("FadeNegro", &ScrollMenuFinal::FadeNegro)
        .field("Panel_1", &ScrollMenuFinal::Panel_1)
        .field("Panel_2", &ScrollMenuFinal::Panel_2)
        .field("Panel_3", &ScrollMenuFinal::Panel_3)
        .field("BotonR", &ScrollMenuFinal::BotonR)
        .field("BotonL", &ScrollMenuFinal::BotonL)
        .field("NullScreem", &ScrollMenuFinal::NullScreem)
        .field("FadeScreemFinal", &ScrollMenuFinal::FadeScreemFinal)
        .field("AudioBoton", &ScrollMenuFinal::AudioBoton)
        .field("VerificarScene_", &ScrollMenuFinal::VerificarScene_)
        .method("BotonDerecha", &ScrollMenuFinal::BotonDerecha)
        .method("BotonHizquierda", &ScrollMenuFinal::BotonHizquierda)
        .method("BotonFinalizarFinal", &ScrollMenuFinal::BotonFinalizarFinal)
        .method("DesactiveNullScreem", &ScrollMenuFinal::DesactiveNullScreem)
        .method("ActivePanel_1", &ScrollMenuFinal::ActivePanel_1)
        .method("ActivePanel_2", &ScrollMenuFinal::ActivePanel_2)
        .method("ActivePanel_3", &ScrollMenuFinal::ActivePanel_3)
        .method("DesactiveFade", &ScrollMenuFinal::DesactiveFade)
        .method("CargarScene", &ScrollMenuFinal::CargarScene)
        .loads("Scena_21y22")
        .loads("Scena_22")
        .done();
}

void ScrollMenuFinal::onStart() {
    // The lookup replaces the handle only when a tagged object exists; otherwise the field keeps
    // what it had. If it is still empty, the screen goes on working and only the log tells.
    if (SceneObject* on = engine().findWithTag("On").get()) VerificarScene_ = on->getRef<VerificarScene>();
    if (!VerificarScene_) logLine(engine(), "ScrollMenuFinal: no game state tagged \"On\"");
    invoke("DesactiveNullScreem", 15.0);
}

void ScrollMenuFinal::onFrame() {
    // The buttons step without checking bounds, so this must run before the index is used on the
    // table below: a press on the last panel makes 3, which returns to 2.
    numeroScroll = std::clamp(numeroScroll, 0, 2);
    static constexpr const char* kPanels[] = {"ActivePanel_1", "ActivePanel_2", "ActivePanel_3"};
    // Queued anew each frame, so the panels follow the index 0.3 s behind. After a press, calls
    // queued by earlier frames keep the old panel up until the first one with the new index comes
    // due.
    invoke(kPanels[numeroScroll], 0.3);
}

// Only the left arrow is settled here; the right one is turned back on by ActivePanel_2 after the
// last panel had hidden it.
void ScrollMenuFinal::ActivePanel_1() {
    Panel_1.setActive(true);
    Panel_2.setActive(false);
    Panel_3.setActive(false);
    BotonL.setActive(false);
}

// The middle panel can be reached from either end, so both arrows are switched on, whichever one
// was hidden.
void ScrollMenuFinal::ActivePanel_2() {
    Panel_2.setActive(true);
    Panel_1.setActive(false);
    Panel_3.setActive(false);
    BotonL.setActive(true);
    BotonR.setActive(true);
}

void ScrollMenuFinal::ActivePanel_3() {
    Panel_3.setActive(true);
    Panel_1.setActive(false);
    Panel_2.setActive(false);
    BotonR.setActive(false);
}

void ScrollMenuFinal::BotonDerecha() {
    if (auto* s = AudioBoton.get()) s->Play();
    ++numeroScroll;
    FadeNegro.setActive(true);
    invoke("DesactiveFade", 1.0);
}

void ScrollMenuFinal::BotonHizquierda() {
    if (auto* s = AudioBoton.get()) s->Play();
    --numeroScroll;
    FadeNegro.setActive(true);
    invoke("DesactiveFade", 1.0);
}

// The fade goes up first and the load follows 1 s later, giving it time to cover the panels.
void ScrollMenuFinal::BotonFinalizarFinal() {
    FadeScreemFinal.setActive(true);
    invoke("CargarScene", 1.0);
}

void ScrollMenuFinal::DesactiveNullScreem() { NullScreem.setActive(false); }

void ScrollMenuFinal::DesactiveFade() { FadeNegro.setActive(false); }

// Without the game state nothing can have been earned: the play-through simply ends.
void ScrollMenuFinal::CargarScene() {
    // The null test has to come first, as the other two read through the pointer. The count is
    // compared for equality: 3 without the ghost takes the first branch, while 2, or 3 with the
    // ghost, takes the second.
    const auto* v = VerificarScene_.get();
    if (v && v->numeroColeccionables == 3 && !v->ghost_Obtenido)
        engine().loadScene("Scena_21y22");
    else
        engine().loadScene("Scena_22");
}

}  // namespace umbral
