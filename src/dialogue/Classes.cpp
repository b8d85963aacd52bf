// The dialogue classes, in registration order: base classes before the classes built on them.
#include "dialogue/Classes.h"

#include "Registry.h"
// includes: dialogue box, choices, story events
// includes: extras gallery and credits
#include "dialogue/FunsionalidadExtras.h"
#include "dialogue/ScrollMenuFinal.h"
#include "dialogue/MusicaFinalCreditos.h"
#include "dialogue/EfectosMenu.h"
#include "dialogue/LogicaEnlaces.h"
#include "dialogue/DonationUIScript.h"
#include "dialogue/FadePanelScript.h"

namespace umbral {

void registerDialogueClasses(Registry& r) {
    (void)r;
    // classes: dialogue box, choices, story events
    // classes: extras gallery and credits
    r.add<FunsionalidadExtras>();
    r.add<ScrollMenuFinal>();
    r.add<MusicaFinalCreditos>();
    r.add<EfectosMenu>();
    r.add<LogicaEnlaces>();
    r.add<DonationUIScript>();
    r.add<FadePanelScript>();
}

}  // namespace umbral
