/*
 * Shares one death counter, held in VerificarScene, between two kinds of instance. The counting
 * kind raises it once in onStart; the showing kind compares it every frame. Reading in onFrame
 * means a showing instance still sees the new count if it happened to start before the counting
 * one.
 */
#include "encounters/ContadorMuertesFight.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo ContadorMuertesFight::describe() {
    return Describe<ContadorMuertesFight>("ContadorMuertesFight")
        .field("VerificarScene_", &ContadorMuertesFight::VerificarScene_)
        .field("DetectorMuertes", &ContadorMuertesFight::DetectorMuertes)
        .field("PanelConsejo", &ContadorMuertesFight::PanelConsejo)
        .field("Consejo_1", &ContadorMuertesFight::Consejo_1)
        .field("Consejo_2", &ContadorMuertesFight::Consejo_2)
        .field("Consejo_3", &ContadorMuertesFight::Consejo_3)
        .done();
}

void ContadorMuertesFight::onStart() {
    // Replaces any reference set in the scene, but only when a tagged object is found.
    if (SceneObject* on = engine().findWithTag("On").get()) VerificarScene_ = on->getRef<VerificarScene>();
    if (!VerificarScene_)
        logLine(engine(), "ContadorMuertesFight on " + object().path() + ": no game state tagged \"On\"");
    if (!DetectorMuertes) return;
    if (auto* estado = VerificarScene_.get()) ++estado->numeroMuertesFight;
}

void ContadorMuertesFight::onFrame() {
    if (DetectorMuertes) return;
    const auto* estado = VerificarScene_.get();
    if (!estado) return;
    // Only the exact counts open a hint; the panels are never hidden here.
    const int muertes = estado->numeroMuertesFight;
    // With 6 deaths this picks Consejo_2; with 7 it picks nothing.
    ObjectRef consejo = muertes == 3 ? Consejo_1 : muertes == 6 ? Consejo_2 : muertes == 9 ? Consejo_3 : ObjectRef{};
    // Covers a hint left unassigned as well, so the panel does not open empty.
    if (consejo.isNone()) return;
    PanelConsejo.setActive(true);
    consejo.setActive(true);
}

}  // namespace umbral
