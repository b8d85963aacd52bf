// The chases: the activators' rolls, Ed's speeds, turn-backs and life timer, the worm's
// single death, and the second eye's two outcomes in the demo scene.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "AnimationController.h"
#include "NaveComun.h"
#include "Sprite.h"
#include "encounters/AcelerarEdScript.h"
#include "encounters/ActivadoresED.h"
#include "encounters/FuncionalidadEd.h"
#include "state/VerificarScene.h"

namespace umbral::test {
namespace {

// Ed parked and inactive, an activator the boy can be moved into, two arrows, two turn-back
// triggers (collider trigger scripts watching "Player") and a slow zone.
std::string escenaEd(const std::string& edCampos = "", bool edActivo = false) {
    // The JSON is joined from pieces: edActivo fills in Ed's "active" value, and edCampos lands
    // right after the last field of FuncionalidadEd, so a non-empty edCampos must start with a
    // comma, as in , "MoverDerecha": true. The boy starts at (100, 100), clear of the activator at
    // the origin and of the turn-back triggers at x = 200 and 300, so nothing fires until a test
    // moves him.
    return std::string(R"({"objects": [
      {"name": "Nino", "tag": "Player", "position": [100, 100], "components": [{"type": "Collider", "fields": {"size": [0.4, 0.8]}}]},
      {"name": "Activador", "position": [0, 0], "components": [{"type": "Collider", "fields": {"size": [1, 1], "trigger": true}},
        {"type": "ActivadoresED", "fields": {"ED_": "Ed", "FuncionalidadEd_": "Ed", "FlechaIndicadoraD": "FlechaD", "FlechaIndicadoraH": "FlechaH"}}]},
      {"name": "FlechaD", "active": false, "components": []},
      {"name": "FlechaH", "active": false, "components": []},
      {"name": "VueltaD", "position": [200, 0], "components": [{"type": "Collider", "fields": {"size": [1, 1], "trigger": true}},
        {"type": "ActivadorColliderScript", "fields": {"Tag": "Player"}}]},
      {"name": "VueltaH", "position": [300, 0], "components": [{"type": "Collider", "fields": {"size": [1, 1], "trigger": true}},
        {"type": "ActivadorColliderScript", "fields": {"Tag": "Player"}}]},
      {"name": "Lenta", "position": [-500, -500], "components": [{"type": "AcelerarEdScript"}]},
      {"name": "TentD", "active": false, "components": []},
      {"name": "TentH", "active": false, "components": []},
      {"name": "Ed", "tag": "boss", "active": )") +
           (edActivo ? "true" : "false") + R"(, "position": [-27.43, -6.73], "components": [
        {"type": "Sprite"}, {"type": "AnimationController"},
        {"type": "FuncionalidadEd", "fields": {"animatorEd": "Ed", "Sprite": "Ed", "AcelerarEdScript_": "Lenta",
          "ActivadorD_": "VueltaD", "ActivadorH_": "VueltaH", "tentaculo_D": "TentD", "tentaculo_H": "TentH",
          "FlechaIndicadoraD": "FlechaD", "FlechaIndicadoraH": "FlechaH")" +
           edCampos + R"(}}]}]})";
}

// The path must name an object of the scene, because the result of get() is dereferenced at once.
// The position comes back by value, so a reading kept in a variable stays as it was while the game
// runs on.
Vec3 pos(TestGame& g, const std::string& p) { return g.find(p).get()->position(); }

TEST(PersecucionActivador, EachRollFromBottomToTop) {
    struct Caso {
        int tirada;
        bool ed;
        Vec3 entrada;
        const char* flecha;
    };
    // The entry point for roll 0 is the place where escenaEd parks Ed, so that row demands that he
    // was not moved. Its null arrow is never looked up, since the loop continues before the arrow
    // checks.
    const Caso casos[] = {
        {0, false, {-27.43f, -6.73f, 0}, nullptr},
        {1, true, ActivadoresED::kEntradaIzquierda, "FlechaH"},
        {2, true, ActivadoresED::kEntradaDerecha, "FlechaD"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tirada);
        TestGame g(escenaEd());
        // This frame runs with the boy still outside, so the scene is already going when the
        // generator is reseeded and the roll comes from the entry alone.
        g.frames(1);
        g.get<AcelerarEdScript>("Lenta")->Acelerar = false;  // he creeps: his entry point stays readable
        // Reseeding has to come after the first frame and right before the entry: a draw taken in
        // between would use up the number the seed was picked for.
        g.engine().random().reseed(semillaPara(0, 3, c.tirada));
        g.find("Nino").get()->setPosition({0, 0, 0});
        g.frames(1);
        EXPECT_EQ(g.get<ActivadoresED>("Activador")->ultimaTirada(), c.tirada);
        EXPECT_NE(std::find(g.log().begin(), g.log().end(), "ActivadoresED Activador: " + std::to_string(c.tirada)),
                  g.log().end());
        EXPECT_EQ(g.find("Ed").activeSelf(), c.ed);
        EXPECT_EQ(g.find("Activador").activeSelf(), !c.ed);  // a 0 leaves it armed
        auto* ed = g.get<FuncionalidadEd>("Ed");
        // Each flag is tied to its own roll, so a 0 requires both to be false and a 1 or 2
        // requires exactly one of them.
        EXPECT_EQ(ed->MoverDerecha, c.tirada == 1);
        EXPECT_EQ(ed->MoverHizquierda, c.tirada == 2);
        // The tolerance leaves room for one slow step, 0.43 / 60 = about 0.007. At full speed a
        // single frame would already carry him 30 / 60 = 0.5 away.
        EXPECT_NEAR(pos(g, "Ed").x, c.entrada.x, 0.01f);
        EXPECT_FLOAT_EQ(pos(g, "Ed").y, c.entrada.y);
        if (!c.ed) {
            // One second is twice the arrows' 0.5 s delay, so an arrow started by a roll of 0
            // would be visible by now.
            g.frames(60);
            EXPECT_FALSE(g.find("FlechaD").activeSelf() || g.find("FlechaH").activeSelf());
            continue;
        }
        g.frames(31);  // 0.5 s after the entry: the arrow of Ed's side
        EXPECT_TRUE(g.find(c.flecha).activeSelf());
        // The two bools add up to the number of arrows shown. With the check above, a sum of 1
        // means the opposite arrow is hidden.
        EXPECT_EQ(g.find("FlechaD").activeSelf() + g.find("FlechaH").activeSelf(), 1);
        g.frames(150);  // 3 s: both arrows go
        EXPECT_FALSE(g.find(c.flecha).activeSelf());
        g.find("Ed").setActive(false);
        g.find("Nino").get()->setPosition({100, 100, 0});  // out, or the zone would roll again
        // Since the entry frame this makes 31 + 150 + 1620 = 1801 frames, one past the 1800 that
        // are 30 s at 60 frames a second.
        g.frames(60 * 27);                                 // back after 30 s
        EXPECT_TRUE(g.find("Activador").activeSelf());
    }
}

TEST(PersecucionEd, SpeedInsideAndOutsideTheSlowZoneAndTurningBack) {
    struct Caso {
        const char* campos;
        bool lento;
        float porSegundo;
        bool volteado;
    };
    // Positive speeds go right, and Ed is flipped whenever he heads left. A turn-back flag wins
    // over a Mover flag: the fifth row has MoverHizquierda set and still goes right. The turn-back
    // rows have the slow zone both off and on, yet the speed stays 0.75, so the zone matters only
    // to the ordinary walk.
    const Caso casos[] = {
        {R"(, "MoverDerecha": true)", true, 0.43f, false},
        {R"(, "MoverDerecha": true)", false, 30.0f, false},
        {R"(, "MoverHizquierda": true)", true, -0.43f, true},
        {R"(, "MoverHizquierda": true)", false, -30.0f, true},
        {R"(, "regresarDerecha": true, "MoverHizquierda": true)", false, 0.75f, false},
        {R"(, "regresarHizquierda": true)", true, -0.75f, true},
        // both turn-backs: he ends each frame where he began it, flipped, left tentacle shown
        {R"(, "regresarDerecha": true, "regresarHizquierda": true)", false, 0.0f, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campos);
        // Ed starts active here, so he moves from his fields alone and no activator or roll takes
        // part.
        TestGame g(escenaEd(c.campos, true));
        g.get<AcelerarEdScript>("Lenta")->Acelerar = !c.lento;
        const float x0 = pos(g, "Ed").x;
        g.frames(60);
        // Sixty frames are one second, so the distance equals the speed. The margin grows with it:
        // 0.0301 for 30, about 0.0005 for 0.43, and the fixed 0.0001 is all that is left for the
        // row that should not move.
        EXPECT_NEAR(pos(g, "Ed").x - x0, c.porSegundo, std::abs(c.porSegundo) * 1e-3f + 1e-4f);
        EXPECT_EQ(g.get<Sprite>("Ed")->flipX, c.volteado);
        // The search includes "regresar", so it picks the last two rows and passes over those that
        // only set MoverHizquierda.
        if (std::string(c.campos).find("regresarHizquierda") != std::string::npos) {
            EXPECT_TRUE(g.find("TentH").activeSelf());
            EXPECT_FALSE(g.find("TentD").activeSelf());
        }
    }
}

TEST(PersecucionEd, TurnBackTriggerSetsTheFlagForTheRestOfTheScene) {
    TestGame g(escenaEd(R"(, "MoverDerecha": true)", true));
    g.find("Nino").get()->setPosition({300, 0, 0});  // into the left turn-back trigger
    g.frames(3);
    // The boy leaves the trigger again and more frames pass before the checks, so a flag that
    // merely followed his presence would have dropped by then.
    g.find("Nino").get()->setPosition({100, 100, 0});
    g.frames(3);
    auto* ed = g.get<FuncionalidadEd>("Ed");
    EXPECT_TRUE(ed->regresarHizquierda);
    EXPECT_FALSE(ed->MoverDerecha);
}

TEST(PersecucionEd, VanishesAfterTwentySixSecondsOfActivity) {
    TestGame g(escenaEd(R"(, "MoverDerecha": true)", true));
    // Moved off his starting place, so that ending up at kAparcado has to be the work of the
    // vanishing.
    g.find("Ed").get()->setPosition({5, 5, 0});
    // The limit is bracketed: 26 s are 1560 frames, Ed must still be active after 1555 and gone
    // after 1565.
    g.frames(60 * 26 - 5);
    EXPECT_TRUE(g.find("Ed").activeSelf());
    g.frames(10);
    EXPECT_FALSE(g.find("Ed").activeSelf());
    // The rest of that frame still runs, so he is parked one frame's walk (30 / 60) further on.
    EXPECT_NEAR(pos(g, "Ed").x, FuncionalidadEd::kAparcado.x + 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(pos(g, "Ed").y, FuncionalidadEd::kAparcado.y);
    EXPECT_EQ(g.get<FuncionalidadEd>("Ed")->numeroContador, 0.0f);
}

// The first eye: idle from 2 s, running 0.8 a second from 3 s; reaching the boy shows obj4 and
// takes itself and obj1 to obj3 away 0.03 s later.
TEST(PersecucionOjo, IdleThenRunsThenTheCatchClearsItsObjects) {
    TestGame g(R"({"objects": [
      {"name": "Nino", "tag": "Player", "position": [2.5, 0], "components": [{"type": "Collider", "fields": {"size": [0.4, 0.8]}}]},
      {"name": "Ojo", "components": [{"type": "AnimationController"}, {"type": "Collider", "fields": {"size": [0.5, 0.5], "trigger": true}},
        {"type": "OjoScript", "fields": {"animator": "Ojo", "obj1": "A", "obj2": "B", "obj3": "C", "obj4": "D"}}]},
      {"name": "A", "components": []}, {"name": "B", "components": []}, {"name": "C", "components": []},
      {"name": "D", "active": false, "components": []}]})");
    auto* anim = g.get<AnimationController>("Ojo");
    // 119 frames stop one short of 2 s, and the next two step past it to 121, which pins the
    // moment idle is set.
    g.frames(119);
    EXPECT_FALSE(anim->getBool("idle"));
    g.frames(2);
    EXPECT_TRUE(anim->getBool("idle"));
    EXPECT_FALSE(anim->getBool("run"));
    g.frames(60);  // 3 s
    EXPECT_TRUE(anim->getBool("run"));
    // Measured from frame 181, when he is already running, so the next 60 frames are a full second
    // of movement.
    const float x = pos(g, "Ojo").x;
    g.frames(60);
    EXPECT_NEAR(pos(g, "Ojo").x - x, 0.8f, 1e-3f);
    // The boxes touch when the centres are 0.25 + 0.2 = 0.45 apart, at x = 2.05, which takes 2.05
    // / 0.8 = 2.56 s. The run starts at 3 s and these frames end just past 6 s, so the 0.03 s
    // delay has also passed.
    g.frames(60 * 2);  // reaches the boy about 2.6 s after it set off
    EXPECT_TRUE(g.find("D").activeSelf());
    // The check is alive() and not activeSelf(), because these objects must be destroyed and not
    // just hidden.
    for (const char* o : {"Ojo", "A", "B", "C"}) EXPECT_FALSE(g.find(o).alive()) << o;
}

// A zone that shakes the camera and shows the effect only while Ed ("boss") is inside.
TEST(PersecucionEfectos, OnlyEdTurnsTheScreenEffectOn) {
    for (const char* tag : {"boss", "Player"}) {
        SCOPED_TRACE(tag);
        // Only the tag differs between the two rows. The object, its collider and its path into
        // the zone are the same, so any difference in the result comes from the tag.
        TestGame g(std::string(R"({"objects": [
          {"name": "Camara", "components": [{"type": "AnimationController"}]},
          {"name": "Zona", "components": [{"type": "Collider", "fields": {"trigger": true}},
            {"type": "EfectosCameraEd", "fields": {"animatorCamera": "Camara", "EfectoPantalla": "Efecto"}}]},
          {"name": "Efecto", "active": false, "components": []},
          {"name": "Ed", "tag": ")") +
                   tag + R"(", "position": [20, 0], "components": [{"type": "Collider"}]}]})");
        g.frames(2);
        g.find("Ed").get()->setPosition({0, 0, 0});
        g.frames(2);
        const bool ed = std::string(tag) == "boss";
        EXPECT_EQ(g.find("Efecto").activeSelf(), ed);
        EXPECT_EQ(g.get<AnimationController>("Camara")->getBool("shake2"), ed);
        g.find("Ed").get()->setPosition({20, 0, 0});
        g.frames(2);
        EXPECT_FALSE(g.find("Efecto").activeSelf());
        EXPECT_FALSE(g.get<AnimationController>("Camara")->getBool("shake2"));
    }
}

// The worm loads "Scena_7" and counts once per scene run, even when touched twice, and even
// by two colliders in one step.
TEST(PersecucionGusano, OneDeathPerSceneRun) {
    // Declared before the game, so the folder is deleted only after the game that reads from it
    // has been destroyed.
    TempDir data;
    // This scene has no objects, so the "On" object found after the load can only be one carried
    // over from the scene before.
    data.write("scenes/Scena_7.json", std::string(R"({"objects": []})"));
    TestGame g(std::string(R"({"objects": [)") + kEstadoJuego + R"(,
        {"name": "Nino", "tag": "Player", "position": [9, 0], "components": [{"type": "Collider"}]},
        {"name": "Mano", "tag": "Player", "position": [9, 0], "components": [{"type": "Collider"}]},
        {"name": "Gusano", "components": [{"type": "Collider", "fields": {"trigger": true}}, {"type": "GusanoScript"}]}]})",
               0, {}, data.path());
    g.frames(1);
    // Both "Player" colliders are moved in before the single frame below, so the worm meets them
    // in the same step and the count must still be 1.
    g.find("Nino").get()->setPosition({0, 0, 0});
    g.find("Mano").get()->setPosition({0, 0, 0});
    g.frames(1);
    auto* vs = g.engine().findWithTag("On").get()->getComponent<VerificarScene>();
    EXPECT_EQ(g.engine().activeSceneName(), "Scena_7");
    EXPECT_EQ(vs->numeroMuertesGusano, 1);
}

struct Final {
    const char* script;
    const char* escena;
};

class PersecucionEscena : public testing::TestWithParam<Final> {};

TEST_P(PersecucionEscena, DemoEndsTheSameWayEveryTime) {
    TempDir save;
    // Both possible final scenes are supplied, so the same data serves either script.
    DatosConEscenas datos({"Scena_1", "EntreScena_1y2"});
    const RunResult a = jugarEscenaEn(save, datos.path(), "Demo_Persecucion", GetParam().script, 700, 3);
    // An ASSERT ends the test here on failure, before the output of a failed run is parsed as JSON
    // below.
    ASSERT_EQ(a.code, 0) << a.err;
    const RunResult b = jugarEscenaEn(save, datos.path(), "Demo_Persecucion", GetParam().script, 700, 3);
    EXPECT_EQ(a.out, b.out);
    // Takes the last line. The search starts at size - 2 to step over the closing newline: for
    // "a\nb\n" it finds index 1 and the substring from 2 is "b\n". With a single line rfind gives
    // npos, and npos + 1 wraps to 0, so the whole text is taken.
    const std::string ultima = a.out.substr(a.out.rfind('\n', a.out.size() - 2) + 1);
    EXPECT_EQ(nlohmann::json::parse(ultima)["scene"], GetParam().escena);
}

INSTANTIATE_TEST_SUITE_P(Finales, PersecucionEscena,
                         testing::Values(Final{"persecucion_luz.txt", "EntreScena_1y2"},
                                         Final{"persecucion_atrapado.txt", "Scena_1"}));

}  // namespace
}  // namespace umbral::test
