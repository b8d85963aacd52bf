// The ship of the shooter. It slides left and right with two held buttons (or the keys "d"
// and "a"), counts the score on every physics step, shows the record banner, and when an
// obstacle sets Destroy it plays its death, counts it once in the game state and leads on.
// The ship stays between `limiteIzq` and `limiteDer` (its centre's x), so it cannot be flown
// out of the view, where nothing could reach it.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class Collider;
class TextLabel;
class VerificarScene;

class MoveNave : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animator;        // the ship; flag "muere"
    Ref<AnimationController> animatorCamera;  // flag "shakePerder"
    bool Derbool = false;
    bool Izqbool = false;
    bool Destroy = false;  // set by an obstacle
    ObjectRef Particulas1;
    ObjectRef PistolaLaser;
    ObjectRef NextScene;
    Ref<Collider> collider2D;
    Ref<AnimationController> animatorNegro;  // flag "fadeCorto"
    ObjectRef NewRecord;
    float limiteIzq = -1000.0f;  // far beyond any view by default: a ship free to go anywhere
    float limiteDer = 1000.0f;

private:
    bool SumarScore = false;
    float ScoreFloat = 0.0f;

public:
    Ref<TextLabel> Score;
    Ref<AnimationController> animatorText;  // flag "titila"

private:
    bool SumarHightScore = false;

public:
    Ref<TextLabel> HightScore;

private:
    float HightScoreFloat = 756.0f;  // a fixed record: never loaded, changed or saved
    bool muere = false;
    Ref<VerificarScene> VerificarScene_;

public:
    void onStart() override;
    void onStep() override;

    void DerTrue() { Derbool = true; }
    void DerFalse() { Derbool = false; }
    void IzqTrue() { Izqbool = true; }
    void IzqFalse() { Izqbool = false; }
    void DerechaMov();
    void HizquierdaMov();

    // Delayed calls, by name.
    void ActimeSumaScore() { SumarScore = true; }
    void DesactiveNewRecord();
    void ActiveNextScene();

    [[nodiscard]] float score() const { return ScoreFloat; }
    [[nodiscard]] bool sumarScore() const { return SumarScore; }
    [[nodiscard]] bool sumarHightScore() const { return SumarHightScore; }
    [[nodiscard]] bool muerteContada() const { return muere; }

    /// The labels' "no decimals" text: a half point rounds away from zero (0.5 shows "1").
    [[nodiscard]] static std::string sinDecimales(float v);

private:
    void mover(float dx);  // along x, kept inside the limits
};

}  // namespace umbral
