// The encounters classes, in registration order: base classes before the classes built on them.
#include "encounters/Classes.h"

#include "Registry.h"
// includes: boss fight and arena
#include "encounters/AceleradorScript.h"
#include "encounters/AparicionesAleatorias.h"
#include "encounters/ContadorMuertesFight.h"
#include "encounters/DañoFuegoScript.h"
#include "encounters/DerechaScript.h"
#include "encounters/FlipDerecha.h"
#include "encounters/FuegoScript.h"
#include "encounters/HitDañoScript.h"
#include "encounters/HizquierdaScript.h"
#include "encounters/PronchJefe.h"
#include "encounters/SaltarScript.h"
// includes: shooter, chases, ghost, baseball, mirror
#include "encounters/MoveNave.h"
#include "encounters/AparecerAsteroides.h"
#include "encounters/AsteroideScript.h"
#include "encounters/BossScript.h"
#include "encounters/ContadorScript.h"
#include "encounters/DiamantesVida.h"
#include "encounters/LaserScript.h"
#include "encounters/RayosScript.h"
#include "encounters/VidaDiamantesTotal.h"
#include "encounters/AcelerarEdScript.h"
#include "encounters/FuncionalidadEd.h"
#include "encounters/ActivadoresED.h"
#include "encounters/EfectosCameraEd.h"
#include "encounters/GusanoScript.h"
#include "encounters/OjoFeoScript.h"
#include "encounters/OjoScript.h"
#include "encounters/ZonaSeguraPersecucion.h"
#include "encounters/DireccionesGhostD.h"
#include "encounters/DireccionesGhostI.h"
#include "encounters/Signal_TP.h"
#include "encounters/GhostMove.h"
#include "encounters/Ghost_Activation.h"
#include "encounters/EleccionesGhost.h"
#include "encounters/LanzaBola.h"
#include "encounters/ActivadorBeisbol.h"
#include "encounters/PelotaScript.h"
#include "encounters/PlayerBate.h"
#include "encounters/MirrorReflectionScript.h"

namespace umbral {

// Adds the classes to the registry by type, one call for each. A new class needs its include above
// and its line here, placed after its base class if that is also in the list.
void registerEncountersClasses(Registry& r) {
    (void)r;
    // classes: boss fight and arena
    r.add<AceleradorScript>();
    r.add<AparicionesAleatorias>();
    r.add<ContadorMuertesFight>();
    // Added before PronchJefe although it holds a Ref to it. References between components do not
    // dictate the order here; only inheritance does.
    r.add<DañoFuegoScript>();
    r.add<DerechaScript>();
    r.add<FlipDerecha>();
    r.add<FuegoScript>();
    r.add<HitDañoScript>();
    r.add<HizquierdaScript>();
    r.add<SaltarScript>();
    r.add<PronchJefe>();
    // classes: shooter, chases, ghost, baseball, mirror
    r.add<MoveNave>();
    // The spawner does not name the asteroid class: it copies whatever object its Asteroide field
    // refers to, so the link between this class and the next lies in scene data.
    r.add<AparecerAsteroides>();
    // Looks for the ship's MoveNave in its onStart, when the scene runs, and so needs nothing from
    // that class during registration.
    r.add<AsteroideScript>();
    r.add<BossScript>();
    r.add<ContadorScript>();
    r.add<DiamantesVida>();
    r.add<LaserScript>();
    r.add<RayosScript>();
    r.add<VidaDiamantesTotal>();
    r.add<AcelerarEdScript>();
    r.add<FuncionalidadEd>();
    // Uses FuncionalidadEd through a Ref and changes its direction flags directly, so a change to
    // those flags affects this class too.
    r.add<ActivadoresED>();
    r.add<EfectosCameraEd>();
    r.add<GusanoScript>();
    r.add<OjoFeoScript>();
    r.add<OjoScript>();
    r.add<ZonaSeguraPersecucion>();
    r.add<DireccionesGhostD>();
    r.add<DireccionesGhostI>();
    r.add<Signal_TP>();
    r.add<GhostMove>();
    r.add<Ghost_Activation>();
    r.add<EleccionesGhost>();
    r.add<LanzaBola>();
    // Holds a Ref to LanzaBola, which its header only forward-declares.
    r.add<ActivadorBeisbol>();
    r.add<PelotaScript>();
    r.add<PlayerBate>();
    r.add<MirrorReflectionScript>();
}

}  // namespace umbral
