/*
 * Both requests share one path: OPEN_ and CLOSE_ call startFade, which raises the covers and
 * schedules by name the method that does the real swap, then the one that ends the fade. Open and
 * Close are therefore the delayed halves of OPEN_ and CLOSE_, and calling them directly would swap
 * the panel with no fade.
 */
#include "world/OpenCerradura.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "world/CerraduraScript.h"

namespace umbral {

ClassInfo OpenCerradura::describe() {
    // The strings "Open", "Close" and "NullFade" are also the ones startFade hands to invoke, so a
    // rename has to change both places.
    return Describe<OpenCerradura>("OpenCerradura")
        .field("PanelCerradura", &OpenCerradura::PanelCerradura)
        .field("BotonDerecha", &OpenCerradura::BotonDerecha)
        .field("BotonHizquierda", &OpenCerradura::BotonHizquierda)
        .field("BotonInteractive", &OpenCerradura::BotonInteractive)
        .field("NullInventory", &OpenCerradura::NullInventory)
        .field("animatorNegro", &OpenCerradura::animatorNegro)
        .field("Xall", &OpenCerradura::Xall)
        .field("NullConfirmar", &OpenCerradura::NullConfirmar)
        .field("_CerraduraScript_1", &OpenCerradura::_CerraduraScript_1)
        .field("_CerraduraScript_2", &OpenCerradura::_CerraduraScript_2)
        .field("_CerraduraScript_3", &OpenCerradura::_CerraduraScript_3)
        .field("_CerraduraScript_4", &OpenCerradura::_CerraduraScript_4)
        .field("BotonInventario", &OpenCerradura::BotonInventario)
        .method("OPEN_", &OpenCerradura::OPEN_)
        .method("CLOSE_", &OpenCerradura::CLOSE_)
        .method("Open", &OpenCerradura::Open)
        .method("Close", &OpenCerradura::Close)
        .method("NullFade", &OpenCerradura::NullFade)
        .done();
}

void OpenCerradura::onStart() { OPEN_(); }

void OpenCerradura::startFade(const char* step) {
    NullConfirmar.setActive(true);
    Xall.setActive(true);
    // Without an animator just the visual fade is lost; the timed steps below still run.
    if (auto* a = animatorNegro.get()) a->setBool("fadepuertas", true);
    invoke(step, 1.24);
    invoke("NullFade", 3.0);
}

void OpenCerradura::OPEN_() { startFade("Open"); }

void OpenCerradura::CLOSE_() { startFade("Close"); }

void OpenCerradura::Open() {
    // Xall goes at the swap in both directions, while NullConfirmar stays up until NullFade.
    Xall.setActive(false);
    BotonInventario.setActive(false);
    PanelCerradura.setActive(true);
    BotonDerecha.setActive(true);
    BotonHizquierda.setActive(true);
    BotonInteractive.setActive(true);
    NullInventory.setActive(true);
}

void OpenCerradura::Close() {
    Xall.setActive(false);
    BotonInventario.setActive(true);
    PanelCerradura.setActive(false);
    BotonDerecha.setActive(false);
    BotonHizquierda.setActive(false);
    BotonInteractive.setActive(false);
    NullInventory.setActive(false);
    // The wheels are reset here and not in CLOSE_, so their digits stay as they were for the 1.24
    // s before the swap.
    for (const auto* wheel : {&_CerraduraScript_1, &_CerraduraScript_2, &_CerraduraScript_3, &_CerraduraScript_4})
        if (auto* w = wheel->get()) w->ResetNumeros();
}

void OpenCerradura::NullFade() {
    NullConfirmar.setActive(false);
    if (auto* a = animatorNegro.get()) a->setBool("fadepuertas", false);
}

}  // namespace umbral
