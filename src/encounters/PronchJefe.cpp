/*
 * Turns zone flags and counters into the boss's behaviour by polling them. onFrame handles the
 * counters, the jump roll, the phase changes and the boy's death; onStep handles walking, strikes,
 * burning, speed and the jump. Effects start at once and are undone by small methods queued by
 * name. Jump and fire both raise arriba, which keeps the walking code away from the animation, and
 * fire also clears movBool, which stops the body. Later blocks of onStep overwrite what earlier
 * ones set in the same step, so their order matters.
 */
#include "encounters/PronchJefe.h"

#include "AnimationController.h"
#include "Collider.h"
#include "Describe.h"
#include "Engine.h"
#include "Sprite.h"
#include "encounters/AceleradorScript.h"
#include "encounters/DañoFuegoScript.h"
#include "encounters/DerechaScript.h"
#include "encounters/FlipDerecha.h"
#include "encounters/HitDañoScript.h"
#include "encounters/HizquierdaScript.h"
#include "encounters/SaltarScript.h"
#include "state/VerificarScene.h"
#include "world/PlayerMove.h"

#include <algorithm>

namespace umbral {

namespace {

// A zone that is missing from the scene never holds anyone.
template <class T>
bool lee(const Ref<T>& zona, bool T::*campo) {
    const T* t = zona.get();
    // The flag is read only after the null test passes, because ->* binds tighter than &&.
    return t && t->*campo;
}

// This helper and colisor skip an unset reference, so callers need no null checks of their own.
void bandera(const Ref<AnimationController>& a, const char* nombre, bool valor) {
    if (auto* c = a.get()) c->setBool(nombre, valor);
}

void colisor(const Ref<Collider>& c, bool encendido) {
    if (auto* col = c.get()) col->enabled = encendido;
}

constexpr Vec3 kCentroArena{7.79f, -12.025f, 0.0f};

}  // namespace

// Delayed calls find methods by these strings, so renaming one means changing its entry and its
// invoke calls together. ColliderDaño and colliderDaño are separate fields, a Collider and an
// object, told apart only by case. The names numero, muere and PoderHacerDaño map to members with
// a trailing underscore.
ClassInfo PronchJefe::describe() {
    return Describe<PronchJefe>("PronchJefe")
        .field("contadorDaño", &PronchJefe::contadorDaño)
        .field("contadorDañoPlayer", &PronchJefe::contadorDañoPlayer)
        .field("poderSaltar", &PronchJefe::poderSaltar)
        .field("poderSaltar_1", &PronchJefe::poderSaltar_1)
        .field("poderSaltar_2", &PronchJefe::poderSaltar_2)
        .field("poderSaltar_3", &PronchJefe::poderSaltar_3)
        .field("poderSaltar_4", &PronchJefe::poderSaltar_4)
        .field("Jefe", &PronchJefe::Jefe)
        .field("animator", &PronchJefe::animator)
        .field("sprite", &PronchJefe::sprite)
        .field("Seguidores", &PronchJefe::Seguidores)
        .field("DañoEfectos", &PronchJefe::DañoEfectos)
        .field("DerechaScript_", &PronchJefe::DerechaScript_)
        .field("HizquierdaScript_", &PronchJefe::HizquierdaScript_)
        .field("FlipDerecha_", &PronchJefe::FlipDerecha_)
        .field("SaltarScript_", &PronchJefe::SaltarScript_)
        .field("DañoFuegoScript_", &PronchJefe::DañoFuegoScript_)
        .field("DañoFuegoScript_2", &PronchJefe::DañoFuegoScript_2)
        .field("DañoFuegoScript_3", &PronchJefe::DañoFuegoScript_3)
        .field("AceleradorScript_", &PronchJefe::AceleradorScript_)
        .field("AceleradorScript_2", &PronchJefe::AceleradorScript_2)
        .field("HitDañoScript_", &PronchJefe::HitDañoScript_)
        .field("HitDañoScript_2", &PronchJefe::HitDañoScript_2)
        .field("HitDañoScript_3", &PronchJefe::HitDañoScript_3)
        .field("PlayerMove_", &PronchJefe::PlayerMove_)
        .field("DañoHit", &PronchJefe::DañoHit)
        .field("DañoCaida", &PronchJefe::DañoCaida)
        .field("ColliderSaltar", &PronchJefe::ColliderSaltar)
        .field("ColliderJefe", &PronchJefe::ColliderJefe)
        .field("ColliderDaño", &PronchJefe::ColliderDaño)
        .field("arriba", &PronchJefe::arriba)
        .field("pegando", &PronchJefe::pegando)
        .field("speed", &PronchJefe::speed)
        .field("movBool", &PronchJefe::movBool)
        .field("numero", &PronchJefe::numero_)
        .field("Sangre", &PronchJefe::Sangre)
        .field("Sangre_2", &PronchJefe::Sangre_2)
        .field("Fuego", &PronchJefe::Fuego)
        .field("colliderDaño", &PronchJefe::colliderDaño)
        .field("shakeCamera", &PronchJefe::shakeCamera)
        .field("animatorCamera", &PronchJefe::animatorCamera)
        .field("animatorFade", &PronchJefe::animatorFade)
        .field("animatorSegundaFase", &PronchJefe::animatorSegundaFase)
        .field("SegundaFase", &PronchJefe::SegundaFase)
        .field("PantallaSegundaFase", &PronchJefe::PantallaSegundaFase)
        .field("TpCentro", &PronchJefe::TpCentro)
        .field("PoderHacerDaño", &PronchJefe::PoderHacerDaño_)
        .field("Interrogante", &PronchJefe::Interrogante)
        .field("Botones", &PronchJefe::Botones)
        .field("SubeCamera", &PronchJefe::SubeCamera)
        .field("dañoPorFuego", &PronchJefe::dañoPorFuego)
        .field("ultimaScena", &PronchJefe::ultimaScena)
        .field("AudioPasos", &PronchJefe::AudioPasos)
        .field("AudioCae", &PronchJefe::AudioCae)
        .field("DetectorShakeCamera", &PronchJefe::DetectorShakeCamera)
        .field("muere", &PronchJefe::muere_)
        .field("VerificarScene_", &PronchJefe::VerificarScene_)
        .method("activePoderSaltar_2", &PronchJefe::activePoderSaltar_2)
        .method("ActiveFadeNego", &PronchJefe::ActiveFadeNego)
        .method("ChangeScene", &PronchJefe::ChangeScene)
        .method("ActiveSeguidores", &PronchJefe::ActiveSeguidores)
        .method("ShackeCameraON", &PronchJefe::ShackeCameraON)
        .method("ShackeCameraOff", &PronchJefe::ShackeCameraOff)
        .method("Bajar", &PronchJefe::Bajar)
        .method("DañoCaidaTrue", &PronchJefe::DañoCaidaTrue)
        .method("DañoCaidaFalse", &PronchJefe::DañoCaidaFalse)
        .method("Reanudar", &PronchJefe::Reanudar)
        .method("dañoPorFuegoAvtive", &PronchJefe::dañoPorFuegoAvtive)
        .method("ActiveMovBool", &PronchJefe::ActiveMovBool)
        .method("ReanudarDespuesdeDaño", &PronchJefe::ReanudarDespuesdeDaño)
        .method("ReanudarDespuesdeDaño_2", &PronchJefe::ReanudarDespuesdeDaño_2)
        .method("ReanudarDespuesdeDaño_3", &PronchJefe::ReanudarDespuesdeDaño_3)
        .method("ReanudarDespuesdePegar", &PronchJefe::ReanudarDespuesdePegar)
        .method("DesactiveEfectosDañoPlayer", &PronchJefe::DesactiveEfectosDañoPlayer)
        .method("ActiveColliderDaño", &PronchJefe::ActiveColliderDaño)
        .method("DesactiveColliderDaño", &PronchJefe::DesactiveColliderDaño)
        .method("PegandoFalse", &PronchJefe::PegandoFalse)
        .method("ReanudarDespuesdePegar_2", &PronchJefe::ReanudarDespuesdePegar_2)
        .method("activePoderSaltar", &PronchJefe::activePoderSaltar)
        .loads("Scena_18")
        .done();
}

void PronchJefe::onStart() {
    // Replaces the reference set in the scene only when a tagged object is found.
    if (SceneObject* on = engine().findWithTag("On").get()) VerificarScene_ = on->getRef<VerificarScene>();
    // Without these the fight still runs: the boss stands still, or the boy's deaths go uncounted.
    if (!Jefe) logLine(engine(), "PronchJefe on " + object().path() + ": no Jefe, the boss cannot walk");
    if (!VerificarScene_) logLine(engine(), "PronchJefe on " + object().path() + ": no game state tagged \"On\"");
    invoke("activePoderSaltar_2", 20.0);
    SubeCamera.setActive(true);
}

// The roll is only drawn, and only counts, while the ledge, the cooldown and the first phase all
// allow a jump; a roll kept from an earlier frame never arms one.
bool PronchJefe::armaSalto(int tirada) const { return poderSaltar && tirada == 9 && poderSaltar_1 && movBool; }

void PronchJefe::onFrame() {
    // Zones write these counters directly, so they are clamped before any test below reads them. A
    // contadorDañoPlayer of 3 becomes 2 and still meets the death test.
    contadorDaño = std::clamp(contadorDaño, 0, 10);
    contadorDañoPlayer = std::clamp(contadorDañoPlayer, 0, 2);

    // Repeated every frame while TpCentro holds, so it overrides any other movement of this
    // object.
    if (TpCentro) object().setPosition(kCentroArena);

    if (poderSaltar_4 && poderSaltar_3 && poderSaltar_2) {
        // One value in 20 arms a jump. At 60 frames per second a 9 turns up about three times a
        // second on average, so the permissions and the 15 s cooldown set the pace, not the roll.
        numero_ = engine().random().range(0, 20);  // 0..19
        if (armaSalto(numero_)) {
            poderSaltar_2 = false;
            // This only switches the trigger on. The jump itself starts in onStep, once
            // SaltarScript_ reports SaltarBool.
            ColliderSaltar.setActive(true);
            invoke("activePoderSaltar_2", 15.0);
        }
    }

    // Runs on every frame the count stays at 4, which is harmless because each line assigns a
    // fixed value. Clearing poderSaltar_4 stops the rolls above.
    if (contadorDaño == 4) {
        SegundaFase.setActive(true);
        PantallaSegundaFase.setActive(true);
        speed = 0.8f;
        poderSaltar_4 = false;
    }
    // Two fire zones in one step can carry the count from 7 straight past 8; the closing
    // sequence must still come, or the fight could never end.
    if (contadorDaño == 8 || (contadorDañoVisto_ < 8 && contadorDaño > 8)) ultimaScena.setActive(true);
    // Stored after the test so that the next frame can see a crossing. Going from 7 to 9 passes,
    // as 7 < 8 and 9 > 8; a following frame with 9 and 9 does not.
    contadorDañoVisto_ = contadorDaño;

    if (contadorDañoPlayer >= 2) muerteDelNiño();

    // Written every frame, so the small shake ends as soon as the zone drops its flag or is
    // missing.
    bandera(animatorCamera, "miniShake", lee(AceleradorScript_2, &AceleradorScript::MoverCamera));

    // onStep also switches AudioPasos, so the sound follows whichever of the two ran last.
    const bool pasos = !arriba && !pegando;
    AudioPasos.setActive(pasos);
    DetectorShakeCamera.setActive(pasos);
}

// Runs every frame until the scene changes; only the count and the save are kept to once.
void PronchJefe::muerteDelNiño() {
    bandera(animator, "pegar", true);
    // Repeated each frame, so an ActiveColliderDaño still in the queue cannot leave this collider
    // on after the death.
    colisor(ColliderDaño, false);
    PlayerMove* boy = PlayerMove_.get();
    if (boy) {
        boy->movBool = false;
        bandera(boy->animator, "run", false);
        bandera(boy->animator, "muerto", true);
    }
    Sangre_2.setActive(true);
    invoke("ActiveFadeNego", 1.0);
    // Only the first of these queued calls matters. The fade starts at 1.0 s and the scene changes
    // at 2.2 s, which gives the fade 1.2 s to show.
    invoke("ChangeScene", 2.2);
    engine().destroy(Interrogante);
    engine().destroy(Botones);
    if (boy && lee(FlipDerecha_, &FlipDerecha::XDerecha))
        if (auto* s = boy->sprite.get()) s->flipX = true;
    // The guard sits below the visual part, which repeats, and above the count, which must not:
    // without it every frame until the scene change would add a death.
    if (muere_) return;
    muere_ = true;
    if (auto* estado = VerificarScene_.get()) {
        ++estado->numeroMuertesPronch;
        // Saved after the increment, so the stored total includes this death.
        estado->Guardar();
    }
}

void PronchJefe::onStep() {
    const float paso = engine().time().delta();
    SceneObject* cuerpo = Jefe.get();

    // Walking; right wins when both zones hold the boy.
    if (movBool) {
        AudioPasos.setActive(true);
        float direccion = 0.0f;
        if (lee(DerechaScript_, &DerechaScript::MoverDerecha))
            direccion = 1.0f;
        else if (lee(HizquierdaScript_, &HizquierdaScript::MoverHizquierda))
            direccion = -1.0f;
        if (direccion != 0.0f) {
            // Speed is in units per second: at 0.6 a step of 0.02 s moves the body 0.012. The
            // value used is the one left by the previous step or frame, since speed is chosen
            // further down. The body keeps moving while arriba is set; only the animation is left
            // alone.
            if (cuerpo) cuerpo->translate(direccion * speed * paso, 0.0f);
            if (!arriba) {
                bandera(animator, "walk", true);
                // Walking ends the strike pose, but the strike block below can raise "pegar" again
                // within the same step.
                bandera(animator, "pegar", false);
                AudioPasos.setActive(true);
            }
        } else if (!arriba) {
            bandera(animator, "walk", false);
            AudioPasos.setActive(false);
        }
    } else {
        AudioPasos.setActive(false);
    }

    // Striking.
    if (lee(HitDañoScript_, &HitDañoScript::Pega)) {
        // This is the object colliderDaño, not the collider ColliderDaño that the boy's death
        // switches off.
        colliderDaño.setActive(true);
        Seguidores.setActive(false);
        bandera(animator, "pegar", true);
    } else {
        colliderDaño.setActive(false);
        // Queued on every step without a strike. The else branch leaves "pegar" alone; walking,
        // fire or ReanudarDespuesdePegar_2 clears it.
        invoke("ActiveSeguidores", 1.0);
    }

    // The boy struck.
    const bool golpeado =
        lee(HitDañoScript_2, &HitDañoScript::DañoPlayer) || lee(HitDañoScript_3, &HitDañoScript::DañoPlayer);
    // Shows only the effects of a hit; no damage point is added here. PoderHacerDaño_ mutes them
    // during the pause that DesactiveColliderDaño starts.
    if (golpeado && PoderHacerDaño_) {
        bandera(animatorCamera, "shakeGrande", true);
        shakeCamera.setActive(true);
        Sangre.setActive(true);
        invoke("DesactiveEfectosDañoPlayer", 2.0);
        // The shake ends at 0.7 s, well before the blood at 2.0 s. Each further step of contact
        // queues both again.
        invoke("ReanudarDespuesdePegar", 0.7);
    }

    // The boy burned.
    const bool quemado = lee(DañoFuegoScript_, &DañoFuegoScript::dañoPlayerFuego) ||
                         lee(DañoFuegoScript_2, &DañoFuegoScript::dañoPlayerFuego) ||
                         lee(DañoFuegoScript_3, &DañoFuegoScript::dañoPlayerFuego);
    // dañoPorFuego is cleared while the boss himself burns, so the boy's burn effects do not show
    // then.
    if (quemado && dañoPorFuego) {
        bandera(animatorCamera, "shakeGrande", true);
        Fuego.setActive(true);
        Sangre.setActive(true);
        invoke("DesactiveEfectosDañoPlayer", 2.0);
        invoke("ReanudarDespuesdePegar", 0.7);
    }

    // Without a FlipDerecha_ zone the sprite is left unflipped.
    if (auto* s = sprite.get()) s->flipX = lee(FlipDerecha_, &FlipDerecha::XDerecha);

    // Chosen afresh each step, so a speed set elsewhere lasts only until here. The accelerator
    // zone wins over the phase; otherwise 3 hits give 0.6 and 4 hits give 0.8.
    if (lee(AceleradorScript_, &AceleradorScript::Acelera))
        speed = 3.0f;
    else
        speed = contadorDaño > 3 ? 0.8f : 0.6f;

    // The jump: repeated every step while the boy is in the trigger, so its timeline arrives
    // as a burst; every effect is a plain assignment.
    if (lee(SaltarScript_, &SaltarScript::SaltarBool)) {
        AudioCae.setActive(true);
        // The boss's collider stays off until Reanudar restores it at 6.0 s.
        colisor(ColliderJefe, false);
        DañoHit.setActive(false);
        Seguidores.setActive(false);
        arriba = true;
        bandera(animator, "saltar", true);
        bandera(animator, "walk", false);
        bandera(animatorSegundaFase, "subeSegunFase", true);
        // Not listed in time order. Counted from one step, Bajar starts the fall at 5.0 s, the
        // shake runs from 5.4 to 5.5, DañoCaida is on from 5.5 to 5.9, Reanudar ends the jump at
        // 6.0, and DañoHit returns at 7.0.
        invoke("ShackeCameraON", 5.4);
        invoke("Bajar", 5.0);
        invoke("DañoCaidaTrue", 5.5);
        invoke("DañoCaidaFalse", 5.9);
        invoke("Reanudar", 6.0);
        // Seguidores come back at 2.0 s, Bajar hides them at 5.0 for the fall, and the second call
        // shows them again at 6.2.
        invoke("ActiveSeguidores", 2.0);
        invoke("ActiveSeguidores", 6.2);
        invoke("ReanudarDespuesdeDaño_3", 7.0);
        invoke("ShackeCameraOff", 5.5);
    }

    // The boss burning: every step inside the fire holds him again.
    const bool enFuego = lee(DañoFuegoScript_, &DañoFuegoScript::dañoON) ||
                         lee(DañoFuegoScript_2, &DañoFuegoScript::dañoON) ||
                         lee(DañoFuegoScript_3, &DañoFuegoScript::dañoON);
    // Placed last so that its "hit" pose and cleared "pegar" win over what walking and striking
    // set earlier in this step.
    if (enFuego) {
        arriba = true;
        dañoPorFuego = false;
        movBool = false;
        DañoHit.setActive(false);
        Seguidores.setActive(false);
        DañoEfectos.setActive(true);
        bandera(animator, "hit", true);
        bandera(animator, "pegar", false);
        // Counted from one step, the burn effects end at 3.0 s, the "hit" pose at 3.5, and movBool
        // returns at 4.0. arriba clears only at 4.5, so the body can move for half a second before
        // the walk animation is touched again.
        invoke("dañoPorFuegoAvtive", 3.0);
        invoke("ReanudarDespuesdeDaño", 3.0);
        invoke("ReanudarDespuesdeDaño_2", 3.5);
        invoke("ActiveSeguidores", 4.0);
        invoke("ActiveMovBool", 4.0);
        invoke("ReanudarDespuesdeDaño_3", 4.5);
    }
}

void PronchJefe::activePoderSaltar_2() { poderSaltar_2 = true; }
void PronchJefe::ActiveFadeNego() { bandera(animatorFade, "fadepuertas", true); }
void PronchJefe::ChangeScene() { engine().loadScene("Scena_18"); }
void PronchJefe::ActiveSeguidores() { Seguidores.setActive(true); }
void PronchJefe::ShackeCameraON() { bandera(animatorCamera, "shakeGrande", true); }
void PronchJefe::ShackeCameraOff() { bandera(animatorCamera, "shakeGrande", false); }

// Hides Seguidores again because the jump's first ActiveSeguidores call has already shown them.
void PronchJefe::Bajar() {
    Seguidores.setActive(false);
    bandera(animator, "saltar", false);
    bandera(animator, "caer", true);
    bandera(animator, "walk", false);
    bandera(animatorSegundaFase, "caeSegunFase", true);
}

void PronchJefe::DañoCaidaTrue() { DañoCaida.setActive(true); }
void PronchJefe::DañoCaidaFalse() { DañoCaida.setActive(false); }

// Ends a jump: with arriba false, onStep controls the walk animation again and onFrame allows the
// footsteps.
void PronchJefe::Reanudar() {
    colisor(ColliderJefe, true);
    arriba = false;
    bandera(animator, "caer", false);
    bandera(animatorSegundaFase, "caeSegunFase", false);
}

void PronchJefe::dañoPorFuegoAvtive() { dañoPorFuego = true; }
void PronchJefe::ActiveMovBool() { movBool = true; }
void PronchJefe::ReanudarDespuesdeDaño() { DañoEfectos.setActive(false); }
void PronchJefe::ReanudarDespuesdeDaño_2() { bandera(animator, "hit", false); }

// Closes both the jump and the burn. After a jump, Reanudar has normally cleared arriba a second
// earlier; after a burn, this is the call that does it.
void PronchJefe::ReanudarDespuesdeDaño_3() {
    DañoHit.setActive(true);
    arriba = false;
    AudioCae.setActive(false);
}

// Despite its name it also ends the camera shake of a burn, where shakeCamera was never switched
// on.
void PronchJefe::ReanudarDespuesdePegar() {
    bandera(animatorCamera, "shakeGrande", false);
    shakeCamera.setActive(false);
}

// Shared by strikes and burns, so it hides both effects whichever of them queued it.
void PronchJefe::DesactiveEfectosDañoPlayer() {
    Sangre.setActive(false);
    Fuego.setActive(false);
}

// Restores the collider and the effect flag together, as DesactiveColliderDaño cleared them
// together.
void PronchJefe::ActiveColliderDaño() {
    colisor(ColliderDaño, true);
    PoderHacerDaño_ = true;
}

void PronchJefe::DesactiveColliderDaño() {
    PoderHacerDaño_ = false;
    colisor(ColliderDaño, false);
    // Brings the pair back by itself, so the caller needs no matching call to end the pause.
    invoke("ActiveColliderDaño", 1.5);
}

void PronchJefe::PegandoFalse() { pegando = false; }
void PronchJefe::ReanudarDespuesdePegar_2() { bandera(animator, "pegar", false); }

// Grants two permissions only. A jump still needs poderSaltar_2, poderSaltar_3, poderSaltar_4 and
// movBool, and then a roll of 9.
void PronchJefe::activePoderSaltar() {
    poderSaltar = true;
    poderSaltar_1 = true;
}

}  // namespace umbral
