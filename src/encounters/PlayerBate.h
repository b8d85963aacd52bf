// The batting boy. A press of the hit button makes the swing live for 0.15 s; every frame in
// which the swing is live and the pitcher has reported the strike window counts one point.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class LanzaBola;
class SoundSource;

class PlayerBate : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animator;  // flag "bataso"
    bool hit = false;                   // a swing is under way
    ObjectRef ButtonHit;
    Ref<LanzaBola> _LanzaBola;
    ObjectRef pelotaHit;
    ObjectRef HitEffect;
    ObjectRef visor;
    bool poderHit = false;                    // the swing can still connect
    int Puntucion = 0;                        // kept within 0..15
    Ref<AnimationController> animatorCamera;  // flag "shake"
    ObjectRef Desactivador;                   // shown while the score is 13 or less
    Ref<SoundSource> BateHit;
    ObjectRef nino;   // where `gente` is cloned
    ObjectRef gente;  // cloned at each counted hit

    void onFrame() override;

    void HitButton();
    // Delayed calls, by name.
    void DesactiveHit() { hit = false; }
    void DesactiveBotonHit() { ButtonHit.setActive(true); }
    void DesactivePoderHit() { poderHit = false; }
};

}  // namespace umbral
