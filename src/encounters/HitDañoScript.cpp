/*
 * Turns the boy's entries and exits into flags and into changes of the boss's shared counters.
 * Entering acts at once, while the undoing is left to delayed calls: 10 s after entry for a damage
 * point, 5 s after exit for the jump.
 */
#include "encounters/HitDañoScript.h"

#include "Describe.h"
#include "Engine.h"
#include "encounters/PronchJefe.h"

namespace umbral {

ClassInfo HitDañoScript::describe() {
    return Describe<HitDañoScript>("HitDañoScript")
        .field("Pega", &HitDañoScript::Pega)
        .field("ColliderSolo", &HitDañoScript::ColliderSolo)
        .field("DañoPlayer", &HitDañoScript::DañoPlayer)
        .field("PronchJefe_", &HitDañoScript::PronchJefe_)
        .field("UsarParaPoderSaltar", &HitDañoScript::UsarParaPoderSaltar)
        .method("DecrementoDañoPlayer", &HitDañoScript::DecrementoDañoPlayer)
        .method("activePoderSaltar", &HitDañoScript::activePoderSaltar)
        .done();
}

// A zone without its boss counts nothing; the scene is told once and the game goes on.
void HitDañoScript::onStart() {
    if (!PronchJefe_)
        logLine(engine(), "HitDañoScript on " + object().path() + ": no PronchJefe_, the zone counts nothing");
}

void HitDañoScript::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    Pega = true;
    PronchJefe* jefe = PronchJefe_.get();
    if (ColliderSolo) {
        DañoPlayer = true;
        if (jefe) {
            if (jefe->contadorDaño < 4) {
                // With contadorDaño at 3, a count of 0 becomes 1 and returns to 0 after 10 s; with
                // contadorDaño at 4 it becomes 2 and stays there.
                ++jefe->contadorDañoPlayer;
                invoke("DecrementoDañoPlayer", 10.0);
            } else {
                jefe->contadorDañoPlayer += 2;  // second phase: never given back
            }
        }
    }
    // Independent of ColliderSolo, so a zone may block the jump without dealing damage.
    if (UsarParaPoderSaltar && jefe) jefe->poderSaltar_1 = false;
}

void HitDañoScript::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    Pega = false;
    if (ColliderSolo) DañoPlayer = false;
    if (UsarParaPoderSaltar) invoke("activePoderSaltar", 5.0);
}

// Pairs with one increment in onTriggerEnter. The phase is not asked again, so a point charged
// before the fourth hit is still given back after it.
void HitDañoScript::DecrementoDañoPlayer() {
    if (PronchJefe* jefe = PronchJefe_.get()) --jefe->contadorDañoPlayer;
}

void HitDañoScript::activePoderSaltar() {
    if (PronchJefe* jefe = PronchJefe_.get()) jefe->poderSaltar_1 = true;
}

}  // namespace umbral
