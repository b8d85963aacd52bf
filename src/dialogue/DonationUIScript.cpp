/*
 * Two button handlers that show or hide one panel, each playing the same button sound first. With
 * no sound source assigned the panel still switches, because the null check guards only the
 * playback.
 */
#include "dialogue/DonationUIScript.h"

#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"

namespace umbral {

ClassInfo DonationUIScript::describe() {
    return Describe<DonationUIScript>("DonationUIScript")
        .field("panelQuieresDonar", &DonationUIScript::panelQuieresDonar)
        .field("audioButton", &DonationUIScript::audioButton)
        .method("ActivePanelQuieresDonar", &DonationUIScript::ActivePanelQuieresDonar)
        .method("DesactivePanelQuieresDonar", &DonationUIScript::DesactivePanelQuieresDonar)
        .done();
}

void DonationUIScript::ActivePanelQuieresDonar() {
    if (auto* s = audioButton.get()) s->Play();
    panelQuieresDonar.setActive(true);
}

void DonationUIScript::DesactivePanelQuieresDonar() {
    if (auto* s = audioButton.get()) s->Play();
    panelQuieresDonar.setActive(false);
}

}  // namespace umbral
