// The dialogue classes, in registration order: base classes before the classes built on them.
#include "dialogue/Classes.h"

#include "Registry.h"
// includes: dialogue box, choices, story events
#include "dialogue/DialogoManager.h"
#include "dialogue/HablanteLinea.h"
#include "dialogue/EleccionesScript.h"
#include "dialogue/SecuenciaActivacionScript.h"
#include "dialogue/CosasFaltantes.h"
#include "dialogue/CosasParaIrseScript.h"
#include "dialogue/BolsasOrdenAparecer.h"
#include "dialogue/SustoResultadoExamen.h"
#include "dialogue/ExamenScript.h"
#include "dialogue/PaginasPeriodicoScript.h"
#include "dialogue/AbrePeriodicoScript.h"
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
    r.add<DialogoManager>();
    r.add<HablanteLinea>();
    r.add<EleccionesScript>();
    r.add<SecuenciaActivacionScript>();
    r.add<CosasFaltantes>();
    r.add<CosasParaIrseScript>();
    r.add<BolsasOrdenAparecer>();
    r.add<SustoResultadoExamen>();
    r.add<ExamenScript>();
    r.add<PaginasPeriodicoScript>();
    r.add<AbrePeriodicoScript>();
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
