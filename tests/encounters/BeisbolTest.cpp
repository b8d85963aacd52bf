// Baseball: the pitch cycle, the strike window against the 0.15 s live swing, the score cap,
// the activators, and the demo scene.
#include <nlohmann/json.hpp>

#include "AnimationController.h"
#include "NaveComun.h"
#include "SoundSource.h"
#include "encounters/LanzaBola.h"
#include "encounters/PlayerBate.h"

namespace umbral::test {
namespace {

// The father before the batting boy in scene order, as the demo has them.
std::string escenaBeisbol(const std::string& lanzador = R"("lanzar": true)", const std::string& bateador = "") {
    return R"({"objects": [
      {"name": "Camara", "components": [{"type": "AnimationController"}]},
      {"name": "Papa", "position": [1, 0], "components": [{"type": "AnimationController"},
        {"type": "LanzaBola", "fields": {"animator": "Papa", "papa": "Papa", "Pelota": "@templates/Pelota", )" +
           lanzador + R"(}}]},
      {"name": "Bateador", "components": [{"type": "AnimationController"}, {"type": "SoundSource"},
        {"type": "PlayerBate", "fields": {"animator": "Bateador", "_LanzaBola": "Papa", "animatorCamera": "Camara",
          "ButtonHit": "Boton", "visor": "Visor", "Desactivador": "Marcador", "BateHit": "Bateador",
          "nino": "Bateador", "gente": "@templates/Gente")" +
           bateador + R"(}}]},
      {"name": "Boton", "components": []},
      {"name": "Visor", "components": []},
      {"name": "Marcador", "active": false, "components": []}],
     "templates": [{"name": "Pelota", "tag": "enemy", "components": [{"type": "PelotaScript"}]},
                   {"name": "Gente", "tag": "gente", "components": []}]})";
}

// The window is frames 48 to 52 of the cycle; a press before frame F keeps the swing live for
// the 9 frames from F. Presses on the window's edges would depend on the last bit of a float
// sum, so the cases keep clear of them.
TEST(BeisbolGolpe, APressCountsOnlyWhereTheLiveSwingMeetsTheWindow) {
    struct Caso {
        int antesDelCuadro;
        int puntos;
    };
    const Caso casos[] = {
        {30, 0},  // long before the ball: the swing is over before the window opens
        {46, 5},  // the whole window inside the live swing
        {50, 3},  // pressed during the window: its last three frames
        {53, 0},  // after the ball has passed
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.antesDelCuadro);
        TestGame g(escenaBeisbol());
        g.frames(c.antesDelCuadro - 1);
        g.call("Bateador", "HitButton");
        g.frames(60 - c.antesDelCuadro);
        auto* b = g.get<PlayerBate>("Bateador");
        EXPECT_EQ(b->Puntucion, c.puntos);
        EXPECT_EQ(static_cast<int>(g.engine().findAllWithTag("gente").size()), c.puntos);
        EXPECT_EQ(g.get<SoundSource>("Bateador")->plays, c.puntos);
        EXPECT_TRUE(b->hit);  // the swing animation lasts 0.7 s
        EXPECT_TRUE(g.get<AnimationController>("Bateador")->getBool("bataso"));
    }
}

TEST(BeisbolGolpe, TheScoreStopsAtFifteenAndTheShakeShowsFromTheFourteenthPoint) {
    struct Caso {
        int inicial;
        int final;
        bool temblor;
        bool marcador;  // shown, and the boy's own button removed, once the score was 13 or less
    };
    const Caso casos[] = {{0, 5, false, true}, {12, 15, true, true}, {14, 15, true, false}, {15, 15, true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inicial);
        TestGame g(escenaBeisbol(R"("lanzar": true)", R"(, "Puntucion": )" + std::to_string(c.inicial)));
        g.frames(45);
        g.call("Bateador", "HitButton");
        g.frames(4);  // frames 46 to 49: two counted, the rest of the window still to come
        g.frames(3);
        EXPECT_EQ(g.get<PlayerBate>("Bateador")->Puntucion, c.final);
        EXPECT_EQ(g.get<AnimationController>("Camara")->getBool("shake"), c.temblor);
        EXPECT_EQ(g.find("Marcador").activeSelf(), c.marcador);
        EXPECT_EQ(g.find("Boton").alive(), !c.marcador);
    }
}

TEST(BeisbolLanzador, SixtyOneFrameCycleWithTheBallOutPointSevenSecondsAfterFrameSixty) {
    TestGame g(escenaBeisbol());
    g.frames(30);
    EXPECT_FALSE(g.get<AnimationController>("Papa")->getBool("lanza"));
    g.frames(30);
    auto* l = g.get<LanzaBola>("Papa");
    EXPECT_EQ(l->contador, 60.0f);
    EXPECT_TRUE(g.get<AnimationController>("Papa")->getBool("lanza"));
    g.frames(1);
    EXPECT_EQ(l->contador, 0.0f);
    EXPECT_FALSE(l->poderBatear);
    g.frames(39);  // frame 100
    EXPECT_TRUE(g.engine().findAllWithTag("enemy").empty());
    g.frames(4);  // 0.7 s after frame 60 (frame 102) and two frames of flight
    const auto bolas = g.engine().findAllWithTag("enemy");
    ASSERT_EQ(bolas.size(), 1u);
    EXPECT_NEAR(bolas[0].get()->position().x, 0.7f, 0.1f);  // thrown from 0.3 left of the father, flying left
    g.frames(125);  // the first ball is gone 2 s after it was thrown; one a cycle follows it
    EXPECT_FALSE(bolas[0].alive());
    EXPECT_EQ(g.engine().findAllWithTag("enemy").size(), 2u);
    EXPECT_EQ(g.find("Papa").get()->getComponent<LanzaBola>()->contador,
              static_cast<float>((60 + 1 + 39 + 4 + 125) % 61));
}

TEST(BeisbolLanzador, WithoutLanzarTheCounterStaysAndNoBallIsThrown) {
    TestGame g(escenaBeisbol(R"("lanzar": false, "contador": 59)"));
    g.frames(200);
    EXPECT_EQ(g.get<LanzaBola>("Papa")->contador, 59.0f);
    EXPECT_TRUE(g.engine().findAllWithTag("enemy").empty());
}

TEST(BeisbolActivador, StartSwapsTheBoysEndGivesTheWalkingBoyBack) {
    for (bool inicio : {true, false}) {
        SCOPED_TRACE(inicio);
        TestGame g(std::string(R"({"objects": [
          {"name": "Papa", "components": [{"type": "LanzaBola", "fields": {"lanzar": )") +
                   (inicio ? "false" : "true") + R"(}}]},
          {"name": "Nino", "active": )" +
                   (inicio ? "true" : "false") + R"(, "components": []},
          {"name": "Bateador", "active": )" +
                   (inicio ? "false" : "true") + R"(, "components": []},
          {"name": "Boton", "active": )" +
                   (inicio ? "false" : "true") + R"(, "components": []},
          {"name": "Bate", "components": []}, {"name": "Pausa", "components": []},
          {"name": "Dialogo", "active": false, "components": []},
          {"name": "A", "components": [{"type": "ActivadorBeisbol", "fields": {"Player": "Nino", "BotonHit": "Boton",
            "Bate": "Bate", "PlayerBate": "Bateador", "BotonPausa": "Pausa", "_LanzaBola": "Papa", "Dialogo": "Dialogo",
            "Activador_": )" +
                   (inicio ? "true" : "false") + "}}]}]}");
        g.frames(1);
        EXPECT_EQ(g.get<LanzaBola>("Papa")->lanzar, inicio);
        EXPECT_EQ(g.find("Boton").activeSelf(), inicio);
        EXPECT_EQ(g.find("Pausa").activeSelf(), !inicio);
        EXPECT_EQ(g.find("Dialogo").activeSelf(), !inicio);
        EXPECT_EQ(g.find("Nino").activeSelf(), !inicio && false);  // the end gives him back only 0.5 s later
        g.frames(31);
        EXPECT_EQ(g.find("Nino").activeSelf(), !inicio);
        EXPECT_EQ(g.find("Bateador").activeSelf(), inicio);
        EXPECT_TRUE(g.find("A").alive());
        g.frames(30);
        EXPECT_FALSE(g.find("A").alive());  // removed 1 s after its start
    }
}

TEST(BeisbolEscena, AMissThenACountedHitTheSameEveryTime) {
    TempDir save;
    const RunResult a = jugarEscena(save, "Demo_Beisbol", "beisbol.txt", 961, 11);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, jugarEscena(save, "Demo_Beisbol", "beisbol.txt", 961, 11).out);
    std::istringstream lineas(a.out);
    std::vector<nlohmann::json> d;
    for (std::string l; std::getline(lineas, l);) d.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0]["components"]["PlayerBate"]["Puntucion"], 0);  // the early swing missed
    EXPECT_EQ(d[1]["components"]["PlayerBate"]["Puntucion"], 4);  // four frames of the window
    EXPECT_TRUE(d[2]["active"].get<bool>());                      // the closing words
    EXPECT_TRUE(d[3]["active"].get<bool>());                      // the walking boy is back
}

}  // namespace
}  // namespace umbral::test
