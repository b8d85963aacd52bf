// The world classes, in registration order: base classes before the classes built on them.
#include "world/Classes.h"

#include "Registry.h"
// includes: player, doors, locker
#include "world/PlayerMove.h"
#include "world/ParedesDerechas.h"
#include "world/ParedesHizquierdas.h"
#include "world/EscalerasPlayer.h"
#include "world/Teleport.h"
#include "world/CasilleroFuncionalidad.h"
#include "world/SeVaScript.h"
// includes: padlock, photo puzzle, bicycle, props, camera and sound cues, companions
#include "world/CerraduraScript.h"
#include "world/OpenCerradura.h"
#include "world/SelectScript.h"
#include "world/FotosManagerScript.h"
#include "world/EnCuadro_1.h"
#include "world/EnCuadro_2.h"
#include "world/EnCuadro_3.h"
#include "world/EnCuadro_4.h"
#include "world/CamaraScript.h"
#include "world/FotoScript.h"
#include "world/BicicletaMov.h"
#include "world/DeleteObjectsBici.h"
#include "world/DestroyObjetos.h"
#include "world/Activador.h"
#include "world/ActiveSond.h"
#include "world/AutoDesactive.h"
#include "world/DeleteObjetoTiempo.h"
#include "world/Desactivador.h"
#include "world/FuncionApgaraTelevisor.h"
#include "world/GolpesPuertaScript.h"
#include "world/RemoveEntorno.h"
#include "world/ScriptDesmallo.h"
#include "world/ShockEffect.h"
#include "world/SubeAgua.h"
#include "world/ActiveWallCamera.h"
#include "world/AumentarSonido.h"
#include "world/CameraAnimationsScript.h"
#include "world/CameraCollider.h"
#include "world/CameraDerechaSmooth.h"
#include "world/CameraSubeScript.h"
#include "world/DisminuirSonido.h"
#include "world/DisminuirVolumenScript.h"
#include "world/FadeVolumen.h"
#include "world/ShakeCamera.h"
#include "world/FuncionalidadDona.h"
#include "world/IAbasica.h"
#include "world/IthanScript.h"
#include "world/MamaScript.h"
#include "world/MamaScript2.h"

namespace umbral {

// Each entry passes only a type, and a component states its own name, fields and methods in its
// static describe(). A new class needs its include above as well as a line here, placed after any
// registered class it derives from.
void registerWorldClasses(Registry& r) {
    (void)r;
    // classes: player, doors, locker
    r.add<PlayerMove>();
    r.add<ParedesDerechas>();
    r.add<ParedesHizquierdas>();
    // Its description holds a name and nothing else, but it is listed like the rest.
    r.add<EscalerasPlayer>();
    r.add<Teleport>();
    r.add<CasilleroFuncionalidad>();
    r.add<SeVaScript>();
    // classes: padlock, photo puzzle, bicycle, props, camera and sound cues, companions
    r.add<CerraduraScript>();
    r.add<OpenCerradura>();
    r.add<SelectScript>();
    // FotoScript calls into this class at run time but does not derive from it, so no base-class
    // rule links the two entries.
    r.add<FotosManagerScript>();
    // The shared base EnCuadro has no entry of its own: describeSpot puts its fields and methods
    // into the description of each of the four spots.
    r.add<EnCuadro_1>();
    r.add<EnCuadro_2>();
    r.add<EnCuadro_3>();
    r.add<EnCuadro_4>();
    r.add<CamaraScript>();
    r.add<FotoScript>();
    r.add<BicicletaMov>();
    // Three similar names, three behaviours: DeleteObjectsBici destroys itself on a tagged
    // contact, DestroyObjetos destroys nothing and ends the ride, and DeleteObjetoTiempo destroys
    // itself after a delay.
    r.add<DeleteObjectsBici>();
    r.add<DestroyObjetos>();
    r.add<Activador>();
    r.add<ActiveSond>();
    r.add<AutoDesactive>();
    r.add<DeleteObjetoTiempo>();
    r.add<Desactivador>();
    r.add<FuncionApgaraTelevisor>();
    r.add<GolpesPuertaScript>();
    r.add<RemoveEntorno>();
    r.add<ScriptDesmallo>();
    r.add<ShockEffect>();
    r.add<SubeAgua>();
    r.add<ActiveWallCamera>();
    r.add<AumentarSonido>();
    r.add<CameraAnimationsScript>();
    r.add<CameraCollider>();
    r.add<CameraDerechaSmooth>();
    r.add<CameraSubeScript>();
    // Go by the code when choosing a volume script: this one adds 0.003 a frame,
    // DisminuirVolumenScript subtracts its Velocidad, and FadeVolumen adds 0.0006 until its target
    // is reached.
    r.add<DisminuirSonido>();
    r.add<DisminuirVolumenScript>();
    r.add<FadeVolumen>();
    r.add<ShakeCamera>();
    r.add<FuncionalidadDona>();
    r.add<IAbasica>();
    r.add<IthanScript>();
    r.add<MamaScript>();
    // Not built on MamaScript despite the name; both derive directly from Component.
    r.add<MamaScript2>();
}

}  // namespace umbral
