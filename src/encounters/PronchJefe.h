// The boss of the arena. He follows the boy, strikes when the boy is within reach, jumps now
// and then and burns in the fire zones. He does not watch contacts himself: the arena's zones
// (DerechaScript, HitDañoScript, DañoFuegoScript, ...) raise flags that he reads every frame and
// every physics step, and they write his counters and jump permissions directly.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class Collider;
class Sprite;
class PlayerMove;
class VerificarScene;
class DerechaScript;
class HizquierdaScript;
class FlipDerecha;
class SaltarScript;
class DañoFuegoScript;
class AceleradorScript;
class HitDañoScript;

class PronchJefe : public Component {
public:
    static ClassInfo describe();

    int contadorDaño = 0;        // hits taken in the fire, kept within 0..10
    int contadorDañoPlayer = 0;  // damage points on the boy, kept within 0..2; 2 kills him
    bool poderSaltar = false;    // off while the boss is in the fire and 5 s after
    bool poderSaltar_1 = false;  // off while the boy is in a strike zone that blocks jumps
    bool poderSaltar_2 = true;   // jump cooldown
    bool poderSaltar_3 = true;   // off while the boy is on the wall ledge
    bool poderSaltar_4 = true;   // off for good once the second phase begins
    ObjectRef Jefe;              // the body that walks
    Ref<AnimationController> animator;
    Ref<Sprite> sprite;
    ObjectRef Seguidores;
    ObjectRef DañoEfectos;
    Ref<DerechaScript> DerechaScript_;
    Ref<HizquierdaScript> HizquierdaScript_;
    Ref<FlipDerecha> FlipDerecha_;
    Ref<SaltarScript> SaltarScript_;
    Ref<DañoFuegoScript> DañoFuegoScript_;
    Ref<DañoFuegoScript> DañoFuegoScript_2;
    Ref<DañoFuegoScript> DañoFuegoScript_3;
    Ref<AceleradorScript> AceleradorScript_;
    Ref<AceleradorScript> AceleradorScript_2;
    Ref<HitDañoScript> HitDañoScript_;
    Ref<HitDañoScript> HitDañoScript_2;
    Ref<HitDañoScript> HitDañoScript_3;
    Ref<PlayerMove> PlayerMove_;
    ObjectRef DañoHit;
    ObjectRef DañoCaida;
    ObjectRef ColliderSaltar;
    Ref<Collider> ColliderJefe;
    Ref<Collider> ColliderDaño;
    bool arriba = false;   // in the air or burning: walk animation and footsteps left alone
    bool pegando = false;  // set by the strike animation's events
    float speed = 0.6f;
    bool movBool = true;
    ObjectRef Sangre;
    ObjectRef Sangre_2;
    ObjectRef Fuego;
    ObjectRef colliderDaño;
    ObjectRef shakeCamera;
    Ref<AnimationController> animatorCamera;
    Ref<AnimationController> animatorFade;
    Ref<AnimationController> animatorSegundaFase;
    ObjectRef SegundaFase;
    ObjectRef PantallaSegundaFase;
    bool TpCentro = false;  // the ledge holds the boss at the arena centre
    ObjectRef Interrogante;
    ObjectRef Botones;
    ObjectRef SubeCamera;
    bool dañoPorFuego = true;
    ObjectRef ultimaScena;
    ObjectRef AudioPasos;
    ObjectRef AudioCae;
    ObjectRef DetectorShakeCamera;

    void onStart() override;
    void onFrame() override;
    void onStep() override;

    /// Whether a jump roll of `tirada` arms a jump with the permissions as they stand now.
    [[nodiscard]] bool armaSalto(int tirada) const;

    // Delayed calls, by name.
    void activePoderSaltar_2();
    void ActiveFadeNego();
    void ChangeScene();
    void ActiveSeguidores();
    void ShackeCameraON();
    void ShackeCameraOff();
    void Bajar();
    void DañoCaidaTrue();
    void DañoCaidaFalse();
    void Reanudar();
    void dañoPorFuegoAvtive();
    void ActiveMovBool();
    void ReanudarDespuesdeDaño();
    void ReanudarDespuesdeDaño_2();
    void ReanudarDespuesdeDaño_3();
    void ReanudarDespuesdePegar();
    void DesactiveEfectosDañoPlayer();
    void ActiveColliderDaño();

    // Reached by the scene's animation events.
    void DesactiveColliderDaño();
    void PegandoFalse();
    void ReanudarDespuesdePegar_2();
    void activePoderSaltar();

    [[nodiscard]] int numero() const { return numero_; }
    [[nodiscard]] bool poderHacerDaño() const { return PoderHacerDaño_; }
    [[nodiscard]] bool muere() const { return muere_; }

private:
    void muerteDelNiño();

    int numero_ = 0;              // the last jump roll
    bool PoderHacerDaño_ = true;  // off for 1.5 s after DesactiveColliderDaño
    bool muere_ = false;          // the boy's death has been counted in this scene run
    Ref<VerificarScene> VerificarScene_;
    int contadorDañoVisto_ = 0;  // the hit count the last frame saw
};

}  // namespace umbral
