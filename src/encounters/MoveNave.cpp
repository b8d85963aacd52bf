/*
 * Runs the player's ship in the shooter, from steering and scoring to its destruction. Each step
 * updates the score and both labels and checks for a record; then it steers the ship or, while
 * Destroy holds, plays the death and schedules the next scene. Steering ends in mover, which keeps
 * the ship between its side limits. The game state looked up at start receives the death count.
 */
#include "encounters/MoveNave.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "AnimationController.h"
#include "Collider.h"
#include "Describe.h"
#include "Engine.h"
#include "TextLabel.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo MoveNave::describe() {
    return Describe<MoveNave>("MoveNave")
        .field("animator", &MoveNave::animator)
        .field("animatorCamera", &MoveNave::animatorCamera)
        .field("Derbool", &MoveNave::Derbool)
        .field("Izqbool", &MoveNave::Izqbool)
        .field("Destroy", &MoveNave::Destroy)
        .field("Particulas1", &MoveNave::Particulas1)
        .field("PistolaLaser", &MoveNave::PistolaLaser)
        .field("NextScene", &MoveNave::NextScene)
        .field("collider2D", &MoveNave::collider2D)
        .field("animatorNegro", &MoveNave::animatorNegro)
        .field("NewRecord", &MoveNave::NewRecord)
        .field("limiteIzq", &MoveNave::limiteIzq)
        .field("limiteDer", &MoveNave::limiteDer)
        .field("SumarScore", &MoveNave::SumarScore)
        .field("ScoreFloat", &MoveNave::ScoreFloat)
        .field("Score", &MoveNave::Score)
        .field("animatorText", &MoveNave::animatorText)
        .field("SumarHightScore", &MoveNave::SumarHightScore)
        .field("HightScore", &MoveNave::HightScore)
        .field("HightScoreFloat", &MoveNave::HightScoreFloat)
        .field("muere", &MoveNave::muere)
        .field("VerificarScene_", &MoveNave::VerificarScene_)
        .method("DerTrue", &MoveNave::DerTrue)
        .method("DerFalse", &MoveNave::DerFalse)
        .method("IzqTrue", &MoveNave::IzqTrue)
        .method("IzqFalse", &MoveNave::IzqFalse)
        .method("DerechaMov", &MoveNave::DerechaMov)
        .method("HizquierdaMov", &MoveNave::HizquierdaMov)
        .method("ActimeSumaScore", &MoveNave::ActimeSumaScore)
        .method("DesactiveNewRecord", &MoveNave::DesactiveNewRecord)
        .method("ActiveNextScene", &MoveNave::ActiveNextScene)
        .done();
}

// Rounds to the nearest whole number, halves away from zero: a score of 10.5 shows as 11.
std::string MoveNave::sinDecimales(float v) { return std::to_string(std::lround(v)); }

void MoveNave::onStart() {
    invoke("ActimeSumaScore", 1.0);
    if (SceneObject* on = engine().findWithTag("On").get()) VerificarScene_ = on->getRef<VerificarScene>();
}

void MoveNave::onStep() {
    if (SumarScore) ScoreFloat += 0.5f;

    if (auto* t = HightScore.get()) t->text = sinDecimales(SumarHightScore ? ScoreFloat : HightScoreFloat);
    if (auto* t = Score.get()) t->text = sinDecimales(ScoreFloat);

    // Exact comparison on purpose: the score moves in half points, so it lands on 756.
    if (ScoreFloat == HightScoreFloat) {
        // The score has caught up with the record: from the next step on the record label follows
        // ScoreFloat, while HightScoreFloat keeps its value.
        NewRecord.setActive(true);
        SumarHightScore = true;
        invoke("DesactiveNewRecord", 4.0);
    }

    if (!Destroy) {
        Input& in = engine().input();
        // Right wins when both directions are held.
        if (in.key("d") || Derbool)
            DerechaMov();
        else if (in.key("a") || Izqbool)
            HizquierdaMov();
        return;
    }

    // This part runs again on every step while Destroy holds, so whatever stands outside the muere
    // check must bear repeating.
    SumarScore = false;
    if (auto* a = animatorText.get()) a->setBool("titila", true);
    if (auto* a = animator.get()) a->setBool("muere", true);
    Particulas1.setActive(true);
    if (auto* a = animatorCamera.get()) a->setBool("shakePerder", true);
    PistolaLaser.setActive(false);
    invoke("ActiveNextScene", 2.0);
    if (auto* c = collider2D.get()) c->enabled = false;
    // Without this flag each further step would count another death and save again; it is set even
    // when no game state was found.
    if (!muere) {
        muere = true;
        if (auto* vs = VerificarScene_.get()) {
            ++vs->numeroMuertesNave;
            vs->Guardar();
        }
    }
}

void MoveNave::DerechaMov() { mover(1.6f * engine().time().delta()); }

void MoveNave::HizquierdaMov() { mover(-1.6f * engine().time().delta()); }

void MoveNave::mover(float dx) {
    const float x = object().position().x;
    // The inner max keeps the bounds in order, as clamp requires; with swapped limits the ship is
    // held at limiteIzq. With x 2.0, dx 0.05 and limiteDer 2.02, the ship moves only 0.02.
    const float destino = std::clamp(x + dx, limiteIzq, std::max(limiteIzq, limiteDer));
    object().translate(destino - x, 0.0f);
}

void MoveNave::DesactiveNewRecord() { NewRecord.setActive(false); }

void MoveNave::ActiveNextScene() {
    if (auto* a = animatorNegro.get()) a->setBool("fadeCorto", true);
    NextScene.setActive(true);
}

}  // namespace umbral
