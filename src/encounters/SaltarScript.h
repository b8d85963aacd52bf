// Two pieces of the boss arena in one class. As the jump trigger (armed by the boss), the boy
// inside makes the boss jump; the trigger switches itself off 1 s after the boy steps in. As the
// wall ledge (ParedBool), the boy on it holds the boss at the arena centre, loses the warps after
// 29 s, and dies if he is still there 30.5 s after stepping on.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class PlayerMove;
class PronchJefe;
class SoundSource;

class SaltarScript : public Component {
public:
    static ClassInfo describe();

    bool SaltarBool = false;
    bool ParedBool = false;  // this instance is the wall ledge
    ObjectRef SalirPronch;
    Ref<PlayerMove> PlayerMove_;
    Ref<AnimationController> animatorCamera;
    Ref<AnimationController> animatorFade;
    Ref<AnimationController> animatorPlayer;
    ObjectRef SangreEnPantalla;
    Ref<PronchJefe> PronchJefe_;
    ObjectRef ActivadoresTentaculos;
    ObjectRef warps;
    Ref<SoundSource> audioHit;
    ObjectRef ObjectHit;

    void onStart() override;
    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

    // Reached by buttons and animation events.
    void DesactivadorTentaculoFunsion();
    void MuteSoudHit();
    void DesmuteSoudHit();
    void Active();

    // Delayed calls.
    void Desactive();
    void ActiveSaltoPared();
    void DesactiveWarps();
    void ActiveFadeNego();
    void ChangeScene();
    void ActivadorTentaculoFunsion();

    [[nodiscard]] bool poderSaltoPared() const { return poderSaltoPared_; }

private:
    bool poderSaltoPared_ = true;  // the boy is on the ledge
};

}  // namespace umbral
