// The ghost companion: pace, direction zones with their delay, the leash jump, showing the
// ghost from the game state, the choice, and the two shipped ghost scenes.
#include <nlohmann/json.hpp>

#include "AnimationController.h"
#include "NaveComun.h"
#include "Sprite.h"
#include "encounters/DireccionesGhostD.h"
#include "encounters/GhostMove.h"
#include "encounters/Signal_TP.h"
#include "state/VerificarScene.h"
#include "world/PlayerMove.h"

namespace umbral::test {
namespace {

// The boy far away (no zone sees him) with the ghost's zones as the ghost's children.
std::string escenaFantasma(bool ghostOn = true) {
    return std::string(R"({"objects": [
      {"name": "On", "tag": "On", "components": [{"type": "VerificarScene", "fields": {"ghost_ON": )") +
           (ghostOn ? "true" : "false") + R"(}}]},
      {"name": "Nino", "tag": "Player", "position": [50, 0], "components": [{"type": "Sprite"},
        {"type": "Collider", "fields": {"size": [0.4, 0.8]}}, {"type": "PlayerMove", "fields": {"sprite": "Nino"}}],
       "children": [{"name": "PD", "position": [-0.8, 0], "components": []}, {"name": "PI", "position": [0.8, 0], "components": []}]},
      {"name": "Fantasma", "components": [{"type": "Sprite"}, {"type": "AnimationController"},
        {"type": "GhostMove", "fields": {"SpriteGhost": "Fantasma", "AnimatorGhost": "Fantasma", "DireccionesGhostD_": "Fantasma/D",
          "DireccionesGhostI_": "Fantasma/I", "Signal_TP_": "Fantasma/TP", "Tp_D": "Nino/PD", "Tp_I": "Nino/PI", "PlayerMove_": "Nino"}}],
       "children": [
        {"name": "D", "position": [1, 0], "components": [{"type": "Collider", "fields": {"size": [1.4, 1], "trigger": true}}, {"type": "DireccionesGhostD"}]},
        {"name": "I", "position": [-1, 0], "components": [{"type": "Collider", "fields": {"size": [1.4, 1], "trigger": true}}, {"type": "DireccionesGhostI"}]},
        {"name": "TP", "components": [{"type": "Collider", "fields": {"size": [6, 2], "trigger": true}}, {"type": "Signal_TP"}]}]},
      {"name": "Activacion", "components": [{"type": "Ghost_Activation", "fields": {"Ghost": "Fantasma"}}]}]})";
}

float xFantasma(TestGame& g) { return g.find("Fantasma").get()->position().x; }

void ponerNino(TestGame& g, float x) { g.find("Nino").get()->setPosition({x, 0, 0}); }

TEST(GhostMove, WalksAtTheBoysPaceTwiceAsFastWhileHeRuns) {
    for (bool corre : {false, true}) {
        SCOPED_TRACE(corre);
        TestGame g(escenaFantasma());
        g.get<PlayerMove>("Nino")->run = corre;
        ponerNino(g, 1.2f);  // inside the right zone and the leash, still
        g.frames(30);        // the 0.2 s delay has passed
        const float x0 = xFantasma(g);
        g.find("Nino").get()->setPosition({x0 + 1.2f, 0, 0});
        g.frames(30);  // 25 steps
        EXPECT_NEAR(xFantasma(g) - x0, (corre ? 1.2f : 0.6f) * 0.5f, 1e-3f);
        EXPECT_FLOAT_EQ(g.get<GhostMove>("Fantasma")->speed, corre ? 1.2f : 0.6f);
        EXPECT_TRUE(g.get<AnimationController>("Fantasma")->getBool("Mov"));
        EXPECT_FALSE(g.get<Sprite>("Fantasma")->flipX);
    }
}

TEST(GhostMove, FollowsTwoTenthsOfASecondAfterTheBoyAndStandsWhenHeIsInNoZone) {
    TestGame g(escenaFantasma());
    ponerNino(g, 1.0f);
    g.frames(1);   // the enter
    g.frames(10);  // less than 0.2 s of stays
    EXPECT_FALSE(g.get<DireccionesGhostD>("Fantasma/D")->MovDerecha);
    EXPECT_EQ(xFantasma(g), 0.0f);
    g.frames(10);
    EXPECT_TRUE(g.get<DireccionesGhostD>("Fantasma/D")->MovDerecha);
    // Just ahead of the ghost, in neither zone: it stops 0.2 s after he left the zone, with
    // the boy still in the gap between its zones.
    ponerNino(g, xFantasma(g) + 0.08f);
    g.frames(20);
    const float parado = xFantasma(g);
    g.frames(30);
    EXPECT_EQ(xFantasma(g), parado);
    EXPECT_FALSE(g.get<AnimationController>("Fantasma")->getBool("Mov"));
}

TEST(GhostMove, OutOfTheLeashItJumpsToThePointOnTheSideTheBoyFaces) {
    for (bool izquierda : {false, true}) {
        SCOPED_TRACE(izquierda);
        TestGame g(escenaFantasma());
        ponerNino(g, 0.0f);
        g.frames(3);
        g.get<Sprite>("Nino")->flipX = izquierda;
        ponerNino(g, 20.0f);
        g.frames(3);
        EXPECT_NEAR(xFantasma(g), izquierda ? 20.8f : 19.2f, 0.05f);
        EXPECT_FALSE(g.get<Signal_TP>("Fantasma/TP")->On_TP);  // back in reach
    }
}

TEST(GhostActivation, ShownExactlyWhileTheGameStateSaysSo) {
    TestGame g(escenaFantasma(false));
    g.frames(1);
    EXPECT_FALSE(g.find("Fantasma").activeSelf());  // not earned, not chosen: never shown
    auto* vs = g.engine().findWithTag("On").get()->getComponent<VerificarScene>();
    vs->ghost_ON = true;
    g.frames(1);
    EXPECT_TRUE(g.find("Fantasma").activeSelf());
    vs->ghost_ON = false;
    g.frames(1);
    EXPECT_FALSE(g.find("Fantasma").activeSelf());
}

TEST(GhostActivation, WithoutAGameStateTheGhostStaysAwayAndOneLineIsLogged) {
    TestGame g(R"({"objects": [{"name": "Fantasma", "components": []},
        {"name": "A", "components": [{"type": "Ghost_Activation", "fields": {"Ghost": "Fantasma"}}]}]})");
    g.frames(3);
    EXPECT_FALSE(g.find("Fantasma").activeSelf());
    EXPECT_EQ(std::count_if(g.log().begin(), g.log().end(),
                            [](const std::string& l) { return l.find("Ghost_Activation") != std::string::npos; }),
              1);
}

TEST(GhostEleccion, EachAnswerShowsItsObjectHidesTheQuestionAndSetsTheFlag) {
    for (bool si : {true, false}) {
        SCOPED_TRACE(si);
        TestGame g(std::string(R"({"objects": [)") + kEstadoJuego + R"(,
            {"name": "Q", "components": [{"type": "EleccionesGhost", "fields": {"Obj_1": "Si", "Obj_2": "No"}}]},
            {"name": "Si", "active": false, "components": []}, {"name": "No", "active": false, "components": []}]})");
        g.frames(1);
        auto* vs = g.engine().findWithTag("On").get()->getComponent<VerificarScene>();
        vs->ghost_ON = !si;
        g.call("Q", si ? "BotonSi" : "BotonNo");
        EXPECT_EQ(vs->ghost_ON, si);
        EXPECT_EQ(g.find("Si").activeSelf(), si);
        EXPECT_EQ(g.find("No").activeSelf(), !si);
        EXPECT_FALSE(g.find("Q").activeSelf());
    }
}

nlohmann::json ultimaLinea(const std::string& out) {
    return nlohmann::json::parse(out.substr(out.rfind('\n', out.size() - 2) + 1));
}

TEST(GhostEscena, TheQuestionTakesTheGhostAlongAndLeadsToTheFirstChapter) {
    TempDir save;
    DatosConEscenas datos({"Scena_0.0.1"});
    const RunResult a = jugarEscenaEn(save, datos.path(), "Scena_Ghost", "ghost_si.txt", 700, 5);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, jugarEscenaEn(save, datos.path(), "Scena_Ghost", "ghost_si.txt", 700, 5).out);
    std::istringstream lineas(a.out);
    std::string l;
    std::getline(lineas, l);
    EXPECT_FALSE(nlohmann::json::parse(l)["active"].get<bool>());  // the ghost before the answer
    std::getline(lineas, l);
    EXPECT_TRUE(nlohmann::json::parse(l)["active"].get<bool>());  // and after "yes"
    const auto fin = ultimaLinea(a.out);
    EXPECT_EQ(fin["scene"], "Scena_0.0.1");
    EXPECT_TRUE(fin["state"]["ghost_ON"].get<bool>());
}

// Reached by a new game from another scene: the game state that came through answers, the
// scene's own copy of it goes, and the answer lands in the state that lives on.
TEST(GhostEscena, ReachedFromAnotherSceneTheLivingGameStateTakesTheAnswer) {
    TestGame g(R"({"objects": [{"name": "Estado", "tag": "On", "components": [
        {"type": "VerificarScene", "fields": {"ghost_Obtenido": true}}]}]})");
    g.frames(1);
    auto* vs = g.engine().findWithTag("On").get()->getComponent<VerificarScene>();
    g.engine().loadScene("Scena_Ghost");
    g.frames(2);
    ASSERT_EQ(g.engine().activeSceneName(), "Scena_Ghost");
    EXPECT_EQ(g.engine().findAllWithTag("On").size(), 1u);
    EXPECT_FALSE(g.find("Fantasmas/Fantasma").activeSelf());
    g.click("Canvas/Eleccion/Si");
    g.frames(1);
    EXPECT_TRUE(vs->ghost_ON);
    EXPECT_TRUE(g.find("Fantasmas/Fantasma").activeSelf());
    g.find("Boy").get()->setPosition({5.4f, -1.25f, 0});  // at the door
    g.frames(130);                                        // the way on: the short fade
    EXPECT_EQ(g.engine().activeSceneName(), "Scena_0.0.1");
    EXPECT_TRUE(vs->ghost_ON);
}

TEST(GhostEscena, TheGhostFollowsTheBoyTheSameWayEveryTime) {
    TempDir save;
    const RunResult a = jugarEscena(save, "Demo_GhostSigue", "ghost_sigue.txt", 900, 5);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, jugarEscena(save, "Demo_GhostSigue", "ghost_sigue.txt", 900, 5).out);
    std::istringstream lineas(a.out);
    std::vector<nlohmann::json> d;
    for (std::string l; std::getline(lineas, l);) d.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(d.size(), 5u);
    // Walking right: the ghost follows; far ahead after the jump; then beside the boy on his left.
    const float x1 = d[0]["position"][0], x2 = d[1]["position"][0], x3 = d[2]["position"][0],
                nino = d[3]["position"][0];
    EXPECT_GT(x2, x1);
    EXPECT_TRUE(d[1]["components"]["AnimationController"]["flags"]["Mov"].get<bool>());
    EXPECT_NEAR(x3, nino + 0.8f, 0.3f);
}

}  // namespace
}  // namespace umbral::test
