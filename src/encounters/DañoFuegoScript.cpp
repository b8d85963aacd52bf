/*
 * Turns contacts with the fire into changes on the shared PronchJefe: hits on the boss, damage
 * points on the boy, and whether the boss may jump. The flags dañoON and dañoPlayerFuego stay in
 * this zone. Delayed calls undo the temporary effects.
 */
#include "encounters/DañoFuegoScript.h"

#include "Describe.h"
#include "Engine.h"
#include "encounters/PronchJefe.h"

namespace umbral {

ClassInfo DañoFuegoScript::describe() {
    // The ñ is part of these strings and of the identifiers, so saving the file in another
    // encoding would change the names.
    return Describe<DañoFuegoScript>("DañoFuegoScript")
        .field("dañoON", &DañoFuegoScript::dañoON)
        .field("dañoPlayerFuego", &DañoFuegoScript::dañoPlayerFuego)
        .field("PronchJefe_", &DañoFuegoScript::PronchJefe_)
        .method("DecrementoDañoPlayer", &DañoFuegoScript::DecrementoDañoPlayer)
        .method("activePoderSaltar", &DañoFuegoScript::activePoderSaltar)
        .done();
}

// A zone without its boss counts nothing; the scene is told once and the game goes on.
void DañoFuegoScript::onStart() {
    if (!PronchJefe_)
        logLine(engine(), "DañoFuegoScript on " + object().path() + ": no PronchJefe_, the zone counts nothing");
}

void DañoFuegoScript::onTriggerEnter(const Contact& other) {
    PronchJefe* jefe = PronchJefe_.get();
    if (other.tag == "boss") {
        dañoON = true;
        if (jefe) {
            // The boss cannot jump from the moment he enters until 5 s after he leaves, when
            // activePoderSaltar runs.
            jefe->poderSaltar = false;
            ++jefe->contadorDaño;
        }
    }
    // A boy who is already inside when dañoPorFuego turns true is not burned; the flag is tested
    // only on entry.
    if (other.tag == "Player" && jefe && jefe->dañoPorFuego) {
        dañoPlayerFuego = true;
        ++jefe->contadorDañoPlayer;
        invoke("DecrementoDañoPlayer", 10.0);
    }
}

void DañoFuegoScript::onTriggerExit(const Contact& other) {
    if (other.tag == "boss") {
        dañoON = false;
        invoke("activePoderSaltar", 5.0);
    }
    // A boy leaving while the boss burns keeps the mark until a later leave.
    if (other.tag == "Player")
        if (PronchJefe* jefe = PronchJefe_.get(); jefe && jefe->dañoPorFuego) dañoPlayerFuego = false;
}

void DañoFuegoScript::DecrementoDañoPlayer() {
    // The boss is looked up again because 10 s have passed since the burn and he may be gone.
    if (PronchJefe* jefe = PronchJefe_.get()) --jefe->contadorDañoPlayer;
}

void DañoFuegoScript::activePoderSaltar() {
    if (PronchJefe* jefe = PronchJefe_.get()) jefe->poderSaltar = true;
}

}  // namespace umbral
