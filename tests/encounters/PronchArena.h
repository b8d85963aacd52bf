// A small boss arena for the fight's tests: the boss at the origin with his reach, strike and
// landing zones as children, fire zones, the jump trigger and the ledge further right, and the
// zones that steer him without colliders (the tests raise their flags by hand). Objects are
// moved by hand; a scene load goes to the "Scena_18" of a data folder of its own.
#pragma once

#include <memory>
#include <string>

#include "Harness.h"
#include "Random.h"
#include "encounters/PronchJefe.h"

namespace umbral::test {

// String fields refer to objects by name, and to children by path, as in "Boss/Golpe", so renaming
// an object means changing each reference to it. With the boy's half width of 0.2, the zones
// around the boss overlap him horizontally when he is closer than 1.0 (Alcance), 0.8 (Golpe) or
// 1.7 (Caida); he starts at -20, outside them all. Fuego_1 and Fuego_2 meet at x = 40.5, so a boss
// placed there stands in both, while Fuego_3 at 50 is alone. Golpe, Caida and Salto start
// inactive.
inline const char* kPronchArena = R"({"objects": [
  {"name": "Estado", "tag": "On", "components": [{"type": "VerificarScene"}]},
  {"name": "Boy", "tag": "Player", "position": [-20, 0], "components": [
    {"type": "Sprite"}, {"type": "AnimationController"},
    {"type": "Collider", "fields": {"size": [0.4, 0.8]}},
    {"type": "PlayerMove", "fields": {"sprite": "Boy", "animator": "Boy"}}]},
  {"name": "Boss", "tag": "boss", "components": [
    {"type": "Sprite"}, {"type": "AnimationController"},
    {"type": "Collider", "fields": {"size": [0.5, 1]}},
    {"type": "PronchJefe", "fields": {
      "Jefe": "Boss", "animator": "Boss", "sprite": "Boss", "Seguidores": "Seguidores",
      "DañoEfectos": "DañoEfectos", "DerechaScript_": "Zonas/Derecha",
      "HizquierdaScript_": "Zonas/Hizquierda", "FlipDerecha_": "Zonas/Flip", "SaltarScript_": "Salto",
      "DañoFuegoScript_": "Fuego_1", "DañoFuegoScript_2": "Fuego_2", "DañoFuegoScript_3": "Fuego_3",
      "AceleradorScript_": "Zonas/Acelera", "AceleradorScript_2": "Zonas/Temblor",
      "HitDañoScript_": "Boss/Alcance", "HitDañoScript_2": "Boss/Golpe", "HitDañoScript_3": "Boss/Caida",
      "PlayerMove_": "Boy", "DañoHit": "DañoHit", "DañoCaida": "Boss/Caida", "ColliderSaltar": "Salto",
      "ColliderJefe": "Boss", "ColliderDaño": "Boss/Golpe", "Sangre": "Sangre", "Sangre_2": "Sangre_2",
      "Fuego": "FuegoNiño", "colliderDaño": "Boss/Golpe", "shakeCamera": "Temblor",
      "animatorCamera": "Camara", "animatorFade": "Fundido", "animatorSegundaFase": "Fase",
      "SegundaFase": "Fase", "PantallaSegundaFase": "PantallaFase", "Interrogante": "Interrogante",
      "Botones": "Botones", "SubeCamera": "SubeCamera", "ultimaScena": "Final",
      "AudioPasos": "Pasos", "AudioCae": "Cae", "DetectorShakeCamera": "DetectorTemblor"}}],
   "children": [
    {"name": "Alcance", "components": [
      {"type": "Collider", "fields": {"size": [1.6, 1], "trigger": true}},
      {"type": "HitDañoScript", "fields": {"PronchJefe_": "Boss", "UsarParaPoderSaltar": true}}]},
    {"name": "Golpe", "active": false, "components": [
      {"type": "Collider", "fields": {"size": [1.2, 1], "trigger": true}},
      {"type": "HitDañoScript", "fields": {"PronchJefe_": "Boss", "ColliderSolo": true}}]},
    {"name": "Caida", "active": false, "components": [
      {"type": "Collider", "fields": {"size": [3, 0.6], "trigger": true}},
      {"type": "HitDañoScript", "fields": {"PronchJefe_": "Boss", "ColliderSolo": true}}]}]},
  {"name": "Zonas", "position": [200, 0], "children": [
    {"name": "Derecha", "components": [{"type": "DerechaScript"}]},
    {"name": "Hizquierda", "components": [{"type": "HizquierdaScript"}]},
    {"name": "Flip", "components": [{"type": "FlipDerecha"}]},
    {"name": "Acelera", "components": [{"type": "AceleradorScript", "fields": {"A": true}}]},
    {"name": "Temblor", "components": [{"type": "AceleradorScript", "fields": {"M": true}}]}]},
  {"name": "Fuego_1", "position": [40, 0], "components": [
    {"type": "Collider", "fields": {"size": [1, 1], "trigger": true}},
    {"type": "DañoFuegoScript", "fields": {"PronchJefe_": "Boss"}}]},
  {"name": "Fuego_2", "position": [41, 0], "components": [
    {"type": "Collider", "fields": {"size": [1, 1], "trigger": true}},
    {"type": "DañoFuegoScript", "fields": {"PronchJefe_": "Boss"}}]},
  {"name": "Fuego_3", "position": [50, 0], "components": [
    {"type": "Collider", "fields": {"size": [1, 1], "trigger": true}},
    {"type": "DañoFuegoScript", "fields": {"PronchJefe_": "Boss"}}]},
  {"name": "Salto", "active": false, "position": [60, 0], "components": [
    {"type": "Collider", "fields": {"size": [1, 1], "trigger": true}},
    {"type": "SaltarScript", "fields": {"PronchJefe_": "Boss", "warps": "Warps"}}]},
  {"name": "Pared", "position": [70, 0], "components": [
    {"type": "Collider", "fields": {"size": [1, 1], "trigger": true}},
    {"type": "SaltarScript", "fields": {"ParedBool": true, "PronchJefe_": "Boss", "PlayerMove_": "Boy",
      "animatorPlayer": "Boy", "animatorCamera": "Camara", "animatorFade": "Fundido",
      "SalirPronch": "SalirPronch", "SangreEnPantalla": "SangreEnPantalla", "warps": "Warps",
      "ActivadoresTentaculos": "Tentaculos", "audioHit": "SonidoGolpe", "ObjectHit": "ObjetoGolpe"}}]},
  {"name": "Camara", "components": [{"type": "AnimationController"}]},
  {"name": "Fundido", "components": [{"type": "AnimationController"}]},
  {"name": "Fase", "active": false, "components": [{"type": "AnimationController"}]},
  {"name": "PantallaFase", "active": false},
  {"name": "Final", "active": false},
  {"name": "Seguidores"}, {"name": "DañoEfectos", "active": false}, {"name": "DañoHit"},
  {"name": "Sangre", "active": false}, {"name": "Sangre_2", "active": false},
  {"name": "FuegoNiño", "active": false}, {"name": "Temblor", "active": false},
  {"name": "Interrogante"}, {"name": "Botones"}, {"name": "SubeCamera", "active": false},
  {"name": "Pasos"}, {"name": "Cae", "active": false}, {"name": "DetectorTemblor"},
  {"name": "Warps"}, {"name": "Tentaculos"}, {"name": "ObjetoGolpe"},
  {"name": "SonidoGolpe", "components": [{"type": "SoundSource"}]}, {"name": "SalirPronch", "active": false}, {"name": "SangreEnPantalla", "active": false}
]})";

/// A seed on which the engine's generator gives `wanted` as its first draw from [lo, hi).
inline uint64_t seedGiving(int lo, int hi, int wanted) {
    // Tries seeds from 1 upwards and returns the first that fits, so the same arguments give the
    // same seed on each run. The range is half open: asking for `hi` itself would go through all
    // 99,999 candidates and fail.
    for (uint64_t s = 1; s < 100000; ++s) {
        // Each candidate gets a fresh generator, because only its first draw counts. The seed
        // therefore helps only if the awaited roll is the first draw in the game and uses the same
        // lo and hi.
        Random r(s);
        if (r.range(lo, hi) == wanted) return s;
    }
    // ADD_FAILURE marks the test as failed without leaving the function, which a function that
    // returns a value needs. The 0 returned after it is not one of the seeds tried.
    ADD_FAILURE() << "no seed gives " << wanted;
    return 0;
}

/// A data folder whose only scene is "Scena_18", the scene a death leads to: the game state and
/// a fight death counter, so every start of it shows.
inline std::string dataWithScena18(const TempDir& dir) {
    // The scene brings its own "On" object with a VerificarScene, whether or not the arena was
    // built with one.
    dir.write("data/scenes/Scena_18.json", R"({"objects": [
      {"name": "Estado", "tag": "On", "components": [{"type": "VerificarScene"}]},
      {"name": "Muertes", "components": [{"type": "ContadorMuertesFight", "fields": {"DetectorMuertes": true}}]}]})");
    // Only the path is returned and the folder still belongs to `dir`, which must live as long as
    // a game uses it.
    return dir.path() + "/data";
}

/// The arena, built on a seed; `withoutState` leaves the game state object out.
class PronchArena {
public:
    // The scene text is prepared first and the game is built from it last, so leaving out the
    // state takes effect before an object exists.
    explicit PronchArena(uint64_t seed = 0, bool withoutState = false) {
        std::string scene = kPronchArena;
        if (withoutState) {
            // This text must match the first entry of kPronchArena character for character. If one
            // is edited without the other, find() gives npos and replace() throws
            // std::out_of_range.
            const std::string estado = R"({"name": "Estado", "tag": "On", "components": [{"type": "VerificarScene"}]})";
            // A bare object takes the place of the entry, so the commas of the list stay valid and
            // "Estado" can still be found by name; only its tag and component are gone.
            scene.replace(scene.find(estado), estado.size(), R"({"name": "Estado"})");
        }
        // data_ is already constructed when the body runs, so the scene file is written into its
        // folder before TestGame is given the path.
        game_ = std::make_unique<TestGame>(scene, seed, nullptr, dataWithScena18(data_));
    }

    TestGame& game() { return *game_; }
    Engine& engine() { return game_->engine(); }
    // Looked up on each call and dereferenced unchecked, so "Boss" must be in the running scene.
    // The Scena_18 written above has none: after a death has loaded it, this must not be called.
    PronchJefe& jefe() { return *game_->get<PronchJefe>("Boss"); }
    template <class T>
    T& at(const std::string& path) {
        // The object must exist and carry a T, since the pointer is dereferenced directly.
        // Children need their full path, such as "Boss/Alcance".
        return *game_->get<T>(path);
    }
    ObjectRef find(const std::string& path) { return game_->find(path); }
    // With y left out, the object lands on the line y = 0 where the boss and the zones stand. No
    // frame runs here, so a test has to step the game before the zones can respond.
    void moveTo(const std::string& path, float x, float y = 0.0f) { game_->find(path).get()->setPosition({x, y, 0}); }
    bool shown(const std::string& path) { return game_->find(path).activeSelf(); }
    // The object at `path` needs an AnimationController, as "Camara", "Fundido", "Boy" and "Boss"
    // have.
    bool flag(const std::string& path, const std::string& name) { return at<AnimationController>(path).getBool(name); }
    /// Runs frames for about `s` seconds of game time.
    void seconds(double s) { game_->frames(static_cast<int>(s * 60.0 + 0.5)); }

private:
    // Must stay declared before game_: members are destroyed in reverse order, so the game goes
    // first and its data folder after it.
    TempDir data_;
    // Held by pointer because the game can be built only once the constructor's body has put the
    // scene text together.
    std::unique_ptr<TestGame> game_;
};

}  // namespace umbral::test
