/*
 * Turns held-button flags into displacement, animation flags, sprite facing and footstep sounds.
 * The press and release methods record a button and start or stop the sounds; onStep later reads
 * those same flags and runs the movers, which share mover() for the displacement. Footsteps start
 * on a press and not in the step, so the sound selection made by onStep and the trigger handlers
 * is heard from the next press on. movBool gates both paths, while derecha and hizquierda block
 * one direction each.
 */
#include "world/PlayerMove.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"
#include "Sprite.h"

namespace umbral {

namespace {

// Scaled by the time delta in mover(): a step of 0.02 s moves him 0.6 * 0.02 = 0.012 units.
constexpr float kVelocidad = 0.6f;  // units per second of game time, per active mover

// These helpers skip a reference that resolves to null, so a scene may leave a sound, animator or
// sprite unassigned and the rest of the step still runs.
void play(const Ref<SoundSource>& s) {
    if (auto* p = s.get()) p->Play();
}
void stop(const Ref<SoundSource>& s) {
    if (auto* p = s.get()) p->Stop();
}
void flag(const Ref<AnimationController>& a, const char* name, bool v) {
    if (auto* p = a.get()) p->setBool(name, v);
}
void flip(const Ref<Sprite>& s, bool v) {
    if (auto* p = s.get()) p->flipX = v;
}

}  // namespace

ClassInfo PlayerMove::describe() {
    // The strings are the names seen outside the C++ code (the tests read "movBool" by its
    // string), so a member can be renamed freely but its string cannot. agua is left out: the
    // trigger handlers alone set it.
    return Describe<PlayerMove>("PlayerMove")
        .field("movBool", &PlayerMove::movBool)
        .field("Derbool", &PlayerMove::Derbool)
        .field("Izqbool", &PlayerMove::Izqbool)
        .field("hizquierda", &PlayerMove::hizquierda)
        .field("derecha", &PlayerMove::derecha)
        .field("gorro", &PlayerMove::gorro)
        .field("bolso", &PlayerMove::bolso)
        .field("run", &PlayerMove::run)
        .field("SonidoPasos", &PlayerMove::SonidoPasos)
        .field("pasos", &PlayerMove::pasos)
        .field("SonidoPasosRapido", &PlayerMove::SonidoPasosRapido)
        .field("pasosRapido", &PlayerMove::pasosRapido)
        .field("objetoNegarMovimiento", &PlayerMove::objetoNegarMovimiento)
        .field("sprite", &PlayerMove::sprite)
        .field("animator", &PlayerMove::animator)
        .field("SonidoPasosAgua", &PlayerMove::SonidoPasosAgua)
        .field("pasosAgua", &PlayerMove::pasosAgua)
        .field("EfectoAgua", &PlayerMove::EfectoAgua)
        .field("Mama", &PlayerMove::Mama)
        .field("animatorMama", &PlayerMove::animatorMama)
        .field("spriteMama", &PlayerMove::spriteMama)
        .method("DerTrue", &PlayerMove::DerTrue)
        .method("DerFalse", &PlayerMove::DerFalse)
        .method("IzqTrue", &PlayerMove::IzqTrue)
        .method("IzqFalse", &PlayerMove::IzqFalse)
        .method("DerechaMov", &PlayerMove::DerechaMov)
        .method("HizquierdaMov", &PlayerMove::HizquierdaMov)
        .method("DerechaMovGorro", &PlayerMove::DerechaMovGorro)
        .method("HizquierdaMovGorro", &PlayerMove::HizquierdaMovGorro)
        .method("DerechaMovBolso", &PlayerMove::DerechaMovBolso)
        .method("HizquierdaMovBolso", &PlayerMove::HizquierdaMovBolso)
        .method("CorrerDerechaMov", &PlayerMove::CorrerDerechaMov)
        .method("CorrerHizquierdaMov", &PlayerMove::CorrerHizquierdaMov)
        .done();
}

void PlayerMove::DerTrue() {
    // Recorded before the movBool test, so a button pressed while he is held still moves him as
    // soon as movement is allowed again.
    Derbool = true;
    if (!movBool) return;
    if (SonidoPasos) play(pasos);
    if (SonidoPasosRapido) play(pasosRapido);
    if (SonidoPasosAgua) play(pasosAgua);
}

void PlayerMove::IzqTrue() {
    Izqbool = true;
    if (!movBool) return;
    if (SonidoPasos) play(pasos);
    if (SonidoPasosRapido) play(pasosRapido);
    if (SonidoPasosAgua) play(pasosAgua);
}

// Releasing one button while the other is still held keeps the footsteps going.
void PlayerMove::DerFalse() {
    Derbool = false;
    if (Izqbool) return;
    pararPasos();
}

void PlayerMove::IzqFalse() {
    Izqbool = false;
    if (Derbool) return;
    pararPasos();
}

// Stops the selected sounds only. Code that deselects a sound which may be playing has to stop it
// itself, as the trigger handlers do.
void PlayerMove::pararPasos() {
    if (SonidoPasos) stop(pasos);
    if (SonidoPasosRapido) stop(pasosRapido);
    if (SonidoPasosAgua) stop(pasosAgua);
}

// Common to all movers: signo is 1 for right and -1 for left, nombre the animation flag to raise.
// A blocked direction returns before anything changes, so facing and flags stay as they were.
// Flags are only raised here; onStep lowers them.
void PlayerMove::mover(bool permitido, float signo, const char* nombre) {
    if (!permitido) return;
    const auto dt = static_cast<float>(engine().time().delta());
    // Displacements add up when several movers run in one step.
    object().translate(signo * kVelocidad * dt, 0.0f);
    flip(sprite, signo < 0.0f);
    flag(animator, nombre, true);
}

void PlayerMove::DerechaMov() {
    // Tested here and not left to mover(), because a wall must also keep the mother's flag and
    // facing unchanged.
    if (!derecha) return;
    mover(true, 1.0f, "walk");
    // Only her animation and facing are set; her position is not touched here.
    if (Mama) {
        flag(animatorMama, "walk", true);
        flip(spriteMama, false);
    }
}

void PlayerMove::HizquierdaMov() {
    if (!hizquierda) return;
    mover(true, -1.0f, "walk");
    if (Mama) {
        flag(animatorMama, "walk", true);
        flip(spriteMama, true);
    }
}

// These variants hand the wall permission straight to mover() and leave the mother's animator and
// sprite alone.
void PlayerMove::DerechaMovGorro() { mover(derecha, 1.0f, "walkgorro"); }
void PlayerMove::HizquierdaMovGorro() { mover(hizquierda, -1.0f, "walkgorro"); }
void PlayerMove::DerechaMovBolso() { mover(derecha, 1.0f, "walkbolso"); }
void PlayerMove::HizquierdaMovBolso() { mover(hizquierda, -1.0f, "walkbolso"); }
void PlayerMove::CorrerDerechaMov() { mover(derecha, 1.0f, "run"); }
void PlayerMove::CorrerHizquierdaMov() { mover(hizquierda, -1.0f, "run"); }

// The cap and the bag are worn, not walked: their standing frames show from his first frame,
// held still or not (a scene that opens on a conversation would show him bare-headed until he
// first walked). Running has frames of its own, without either.
void PlayerMove::mostrarPuesto() {
    // Written as true or false on each call, so taking the hat off or starting to run clears the
    // flag without further code: gorro true with run true gives false.
    flag(animator, "gorro", gorro && !run);
    flag(animator, "bolso", bolso && !run);
}

// Before the first frame is drawn: no physics step may come before it.
void PlayerMove::onStart() { mostrarPuesto(); }

// The branches below are not exclusive on purpose: every active variant runs its own mover,
// so running or wearing the hat and bag together adds speed, and right wins over left.
void PlayerMove::onStep() {
    // Three outcomes: no button held hides the splash; a held button with both directions open and
    // movement allowed shows it; a held button against a wall leaves it as it was.
    if (agua) {
        if (!Derbool && !Izqbool)
            EfectoAgua.setActive(false);
        else if (derecha && hizquierda && movBool)
            EfectoAgua.setActive(true);
    }

    // Has to come before the early return below, or the worn flags would go stale while he is held
    // still.
    mostrarPuesto();

    if (!movBool) {
        objetoNegarMovimiento.setActive(true);
        flag(animator, "walk", false);
        flag(animator, "walkgorro", false);
        flag(animator, "walkbolso", false);
        if (Mama) flag(animatorMama, "walk", false);
        // Stopped whatever SonidoPasos says, since running clears that flag while the sound may
        // still be playing.
        stop(pasos);
        if (SonidoPasosRapido) stop(pasosRapido);
        if (SonidoPasosAgua) {
            EfectoAgua.setActive(false);
            stop(pasosAgua);
        }
        // The held flags survive this exit, so a button kept down resumes the walk when movBool
        // returns.
        return;
    }

    objetoNegarMovimiento.setActive(false);

    if (!gorro && !bolso) {
        // The button decides before the wall does: with both held and the right side blocked, he
        // stands still and does not go left.
        if (Derbool)
            DerechaMov();
        else if (Izqbool)
            HizquierdaMov();
        else {
            flag(animator, "walk", false);
            if (Mama) flag(animatorMama, "walk", false);
        }
    }
    // Hat and bag are tested separately: wearing both with right held runs two movers, 1.2 units
    // per second; running as well makes three, 1.8.
    if (gorro) {
        if (Derbool)
            DerechaMovGorro();
        else if (Izqbool)
            HizquierdaMovGorro();
        else
            flag(animator, "walkgorro", false);
    }
    if (bolso) {
        if (Derbool)
            DerechaMovBolso();
        else if (Izqbool)
            HizquierdaMovBolso();
        else
            flag(animator, "walkbolso", false);
    }
    // Comes on top of the walking branches above, so a plain run is also the walk mover plus this
    // one, with both "walk" and "run" raised.
    if (run) {
        SonidoPasos = false;
        SonidoPasosRapido = true;
        if (Derbool)
            CorrerDerechaMov();
        else if (Izqbool)
            CorrerHizquierdaMov();
        else
            flag(animator, "run", false);
    } else {
        SonidoPasos = true;
    }
}

void PlayerMove::onTriggerEnter(const Contact& other) {
    if (other.tag != "agua") return;
    agua = true;
    SonidoPasosAgua = true;
    SonidoPasos = false;
    // Stopped directly because SonidoPasos has just been cleared, and pararPasos would now pass
    // this sound over at release.
    stop(pasos);
}

void PlayerMove::onTriggerExit(const Contact& other) {
    if (other.tag != "agua") return;
    agua = false;
    SonidoPasosAgua = false;
    SonidoPasos = true;
    stop(pasosAgua);
    // The splash must be hidden here: once agua is false, onStep skips the block that would hide
    // it when the buttons are released.
    EfectoAgua.setActive(false);
}

}  // namespace umbral
