// The shell classes, in registration order: base classes before the classes built on them.
#include "shell/Classes.h"

#include "Registry.h"
// includes: scene loading, languages, pause
#include "shell/ActivadorColliderScript.h"
#include "shell/CambiarScena.h"
#include "shell/DetectorScenas.h"
#include "shell/DontDestroyScript.h"
#include "shell/DontDestroyScript_2.h"
#include "shell/HistorialDialogo.h"
#include "shell/IdiomasInicio.h"
#include "shell/MostrarFPS.h"
#include "shell/PanelAjustes.h"
#include "shell/PantallaDeCarga.h"
#include "shell/Pausa.h"
#include "shell/TraduccionBotones.h"
#include "shell/TraduccionTextos.h"
#include "shell/TransferenciaPartida.h"
#include "shell/appreview.h"

namespace umbral {

void registerShellClasses(Registry& r) {
    // classes: scene loading, languages, pause
    r.add<PantallaDeCarga>();
    r.add<CambiarScena>();
    r.add<ActivadorColliderScript>();
    r.add<DontDestroyScript>();
    r.add<DontDestroyScript_2>();
    r.add<DetectorScenas>();
    r.add<IdiomasInicio>();
    r.add<TraduccionBotones>();
    r.add<TraduccionTextos>();
    r.add<Pausa>();
    r.add<MostrarFPS>();
    r.add<PanelAjustes>();
    r.add<TransferenciaPartida>();
    r.add<HistorialDialogo>();
    r.add<appreview>();
}

}  // namespace umbral
