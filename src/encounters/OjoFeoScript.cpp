/*
 * Settles a chase in one of two ways: onFrame polls the safe-zone flag, while onTriggerEnter
 * handles the catch. Both raise "shockfijo" and then queue a scene load 3 s ahead, which leaves
 * time for the sounds and the animation. The queued methods are looked up by name, so they have to
 * stay registered in describe().
 */
#include "encounters/OjoFeoScript.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"
#include "encounters/ZonaSeguraPersecucion.h"

namespace umbral {

ClassInfo OjoFeoScript::describe() {
    return Describe<OjoFeoScript>("OjoFeoScript")
        .field("animator", &OjoFeoScript::animator)
        .field("animatorOjo", &OjoFeoScript::animatorOjo)
        .field("audioPum", &OjoFeoScript::audioPum)
        .field("sonidoImpactofinal", &OjoFeoScript::sonidoImpactofinal)
        .field("sonidoPersecucionNiebla", &OjoFeoScript::sonidoPersecucionNiebla)
        .field("audioPersecucion", &OjoFeoScript::audioPersecucion)
        .field("objetoEliminar", &OjoFeoScript::objetoEliminar)
        .field("zonaSeguraPersecucion", &OjoFeoScript::zonaSeguraPersecucion)
        .method("AudioPumSond", &OjoFeoScript::AudioPumSond)
        .method("VolverEmpezar", &OjoFeoScript::VolverEmpezar)
        .method("NextScene", &OjoFeoScript::NextScene)
        .loads("Scena_1")
        .loads("EntreScena_1y2")
        .done();
}

void OjoFeoScript::onFrame() {
    const auto* zona = zonaSeguraPersecucion.get();
    // A missing zone reference counts as a zone not reached yet, so the frame ends here.
    if (!zona || !zona->zonaSegura) return;
    if (auto* s = sonidoPersecucionNiebla.get()) s->Stop();
    sonidoImpactofinal.setActive(true);
    if (auto* a = animatorOjo.get()) a->setBool("run", false);
    if (auto* a = animator.get()) a->setBool("shockfijo", true);
    // Again every frame in the zone: the first of these calls loads the scene.
    invoke("NextScene", 3.0);
}

void OjoFeoScript::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    engine().destroy(objetoEliminar);
    AudioPumSond();
    if (auto* a = animator.get()) a->setBool("shockfijo", true);
    invoke("VolverEmpezar", 3.0);
}

// Only the catch stops audioPersecucion; the safe-zone path stops sonidoPersecucionNiebla instead.
void OjoFeoScript::AudioPumSond() {
    if (auto* s = audioPum.get()) s->Play();
    if (auto* s = audioPersecucion.get()) s->Stop();
}

void OjoFeoScript::VolverEmpezar() { engine().loadScene("Scena_1"); }

void OjoFeoScript::NextScene() { engine().loadScene("EntreScena_1y2"); }

}  // namespace umbral
