// The spaceship shooter: score and record, steering, the ship's death, the spawners' rhythm,
// the enemy's and the lightning's rolls, the diamonds and the victory, and the demo scene.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Collider.h"
#include "NaveComun.h"
#include "TextLabel.h"
#include "encounters/AparecerAsteroides.h"
#include "encounters/BossScript.h"
#include "encounters/DiamantesVida.h"
#include "encounters/MoveNave.h"
#include "encounters/RayosScript.h"
#include "state/VerificarScene.h"

namespace umbral::test {
namespace {

// A ship with its labels and banner; `naveCampos` adds fields to its MoveNave.
std::string escenaNave(const std::string& naveCampos = "") {
    return std::string(R"({"objects": [)") + kEstadoJuego + R"(,
      {"name": "Nave", "tag": "Player", "position": [0, -2],
       "components": [{"type": "Collider", "fields": {"size": [0.5, 0.4]}}, {"type": "AnimationController"},
         {"type": "MoveNave", "fields": {"animator": "Nave", "collider2D": "Nave", "NewRecord": "Banner",
           "NextScene": "Siguiente", "Score": "Score", "HightScore": "Record", "PistolaLaser": "Nave/Pistola")" +
           naveCampos + R"(}}],
       "children": [{"name": "Pistola", "components": []}]},
      {"name": "Banner", "active": false, "components": []},
      {"name": "Siguiente", "active": false, "components": []},
      {"name": "Score", "components": [{"type": "TextLabel"}]},
      {"name": "Record", "components": [{"type": "TextLabel"}]},
      {"name": "Borde", "tag": "Finish", "position": [0, -5], "components": [{"type": "Collider", "fields": {"size": [20, 0.2]}}]}
    ],
    "templates": [{"name": "Roca", "components": [
      {"type": "Collider", "fields": {"shape": "circle", "radius": 0.2, "trigger": true}},
      {"type": "PhysicsBody", "fields": {"type": "kinematic", "velocity": [0, -3]}}, {"type": "AsteroideScript"}]}]})";
}

std::string texto(TestGame& g, const std::string& path) { return g.get<TextLabel>(path)->text; }

TEST(NaveScore, ZeroForTheFirstSecondThenHalfAPointPerStep) {
    TestGame g(escenaNave());
    g.frames(59);
    EXPECT_EQ(g.get<MoveNave>("Nave")->score(), 0.0f);
    EXPECT_EQ(texto(g, "Score"), "0");
    EXPECT_EQ(texto(g, "Record"), "756");
    g.frames(1);  // 1 s: counting starts after this frame's steps
    const float antes = g.get<MoveNave>("Nave")->score();
    g.frames(60);  // 50 steps
    EXPECT_FLOAT_EQ(g.get<MoveNave>("Nave")->score() - antes, 25.0f);
}

TEST(NaveScore, LabelsRoundHalfPointsAwayFromZero) {
    EXPECT_EQ(MoveNave::sinDecimales(0.0f), "0");
    EXPECT_EQ(MoveNave::sinDecimales(0.5f), "1");
    EXPECT_EQ(MoveNave::sinDecimales(755.5f), "756");
    EXPECT_EQ(MoveNave::sinDecimales(756.0f), "756");
}

// The record is reached only by landing exactly on 756: a score that starts above it steps over.
TEST(NaveRecord, BannerOnlyWhenTheScoreLandsOnTheRecord) {
    struct Caso {
        const char* campos;
        bool banner;
        const char* recordTras;  // the record label a few steps later
    };
    const Caso casos[] = {
        {R"(, "ScoreFloat": 755.5, "SumarScore": true)", true, "758"},   // equal: the label follows the score
        {R"(, "ScoreFloat": 756.5, "SumarScore": true)", false, "756"},  // above: never equal
        {R"(, "ScoreFloat": 100, "SumarScore": true, "Destroy": true)", false, "756"},  // destroyed first
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campos);
        TestGame g(escenaNave(c.campos));
        g.frames(2);  // the first physics step: 755.5 -> 756
        EXPECT_EQ(g.find("Banner").activeSelf(), c.banner);
        g.frames(3);
        EXPECT_EQ(texto(g, "Record"), c.recordTras);
        if (c.banner) {
            g.frames(60 * 4);  // the banner goes 4 s after it came
            EXPECT_FALSE(g.find("Banner").activeSelf());
            EXPECT_TRUE(g.get<MoveNave>("Nave")->sumarHightScore());
        }
    }
}

TEST(NaveMando, ButtonsAndKeysSteerAndRightWins) {
    struct Caso {
        bool der, izq;
        const char* tecla;
        int signo;
    };
    const Caso casos[] = {
        {false, false, nullptr, 0}, {true, false, nullptr, 1}, {false, true, nullptr, -1}, {true, true, nullptr, 1},
        {false, false, "d", 1},     {false, true, "d", 1},     {false, false, "a", -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.der << c.izq << (c.tecla ? c.tecla : "-"));
        TestGame g(escenaNave());
        g.frames(1);
        auto* nave = g.get<MoveNave>("Nave");
        nave->Derbool = c.der;
        nave->Izqbool = c.izq;
        if (c.tecla) g.engine().input().press(c.tecla);
        const float x0 = g.find("Nave").get()->position().x;
        g.frames(60);  // 50 steps of 0.02 s at 1.6 units a second
        EXPECT_NEAR(g.find("Nave").get()->position().x - x0, c.signo * 1.6f, 1e-3f);
    }
}

TEST(NaveMuerte, CountedAndSavedOnceHoweverLongTheShipLies) {
    TestGame g(escenaNave(R"(, "Destroy": true)"));
    g.frames(125);
    auto* vs = g.engine().findWithTag("On").get()->getComponent<VerificarScene>();
    EXPECT_EQ(vs->numeroMuertesNave, 1);
    EXPECT_TRUE(std::filesystem::exists(g.saveDir() + "/Saved.dat"));
    EXPECT_FALSE(g.get<MoveNave>("Nave")->sumarScore());
    EXPECT_FALSE(g.get<Collider>("Nave")->enabled);
    EXPECT_FALSE(g.find("Nave/Pistola").activeSelf());
    EXPECT_TRUE(g.find("Siguiente").activeSelf());  // 2 s after the first dead step
}

// A load before "ActiveNextScene" is due drops it; the next run of the scene counts its own death.
TEST(NaveMuerte, SceneLoadDropsThePendingCallAndTheNextRunCountsAgain) {
    TempDir data;
    data.write("scenes/Nave.json", escenaNave(R"(, "Destroy": true)"));
    TestGame g("", 0, {}, data.path());
    g.engine().loadSceneNow("Nave");
    g.frames(30);  // dead, "ActiveNextScene" pending
    EXPECT_FALSE(g.find("Siguiente").activeSelf());
    g.engine().loadScene("Nave");
    g.frames(1);
    g.frames(60);  // 1 s into the new run: the first run's call would have been due by now
    EXPECT_FALSE(g.find("Siguiente").activeSelf());
    auto* vs = g.engine().findWithTag("On").get()->getComponent<VerificarScene>();
    EXPECT_EQ(vs->numeroMuertesNave, 2);
}

// Two asteroids reach the ship in the same physics step: one death, both asteroids gone.
TEST(NaveMuerte, TwoHitsInOneStepCountOneDeath) {
    const std::string roca = R"({"name": "Roca%", "position": [0, -2], "components": [
        {"type": "Collider", "fields": {"shape": "circle", "radius": 0.2, "trigger": true}}, {"type": "AsteroideScript"}]})";
    std::string escena = escenaNave();
    const std::string extra = ",\n" + std::string(roca).replace(roca.find('%'), 1, "1") + ",\n" +
                              std::string(roca).replace(roca.find('%'), 1, "2");
    escena.insert(escena.find("\n    ],\n    \"templates\""), extra);
    TestGame g(escena);
    g.frames(120);
    EXPECT_FALSE(g.find("Roca1").alive());
    EXPECT_FALSE(g.find("Roca2").alive());
    EXPECT_EQ(g.engine().findWithTag("On").get()->getComponent<VerificarScene>()->numeroMuertesNave, 1);
}

// The counter runs 0.5 ... 59.5, 0 once every 120 frames; it launches where it equals `num`.
TEST(NaveAsteroides, EachSpawnerLaunchesOncePerCycleAtItsNumber) {
    struct Caso {
        int num;
        int lanzados;      // in 240 frames
        int primerCuadro;  // frame (from 1) of the first launch, 0 for none
    };
    const Caso casos[] = {{0, 2, 120}, {1, 2, 2}, {30, 2, 60}, {59, 2, 118}, {60, 0, 0}, {-1, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.num);
        TestGame g(R"({"objects": [{"name": "Punto", "position": [5, 3], "components": []},
            {"name": "S", "components": [{"type": "AparecerAsteroides", "fields": {"Pos": "Punto",
              "Asteroide": "@templates/Roca", "num": )" +
                   std::to_string(c.num) + R"(}}]}],
            "templates": [{"name": "Roca", "tag": "enemy", "components": [{"type": "AsteroideScript"}]}]})");
        int primero = 0;
        for (int f = 1; f <= 240; ++f) {
            g.frames(1);
            if (!primero && !g.engine().findAllWithTag("enemy").empty()) primero = f;
        }
        const auto rocas = g.engine().findAllWithTag("enemy");
        EXPECT_EQ(static_cast<int>(rocas.size()), c.lanzados);
        EXPECT_EQ(primero, c.primerCuadro);
        if (!rocas.empty()) {
            const Vec3 p = rocas.front().get()->position();
            EXPECT_FLOAT_EQ(p.x, 4.7f);
            EXPECT_FLOAT_EQ(p.y, 3.0f);
        }
    }
}

// Aimed at the ship: the launch takes the target's x as it is at the launch, the point's height.
TEST(NaveAsteroides, AnAimedSpawnerLaunchesRightOverItsTarget) {
    TestGame g(R"({"objects": [{"name": "Punto", "position": [5, 3], "components": []},
        {"name": "Blanco", "position": [-1.25, -2], "components": []},
        {"name": "S", "components": [{"type": "AparecerAsteroides", "fields": {"Pos": "Punto",
          "Asteroide": "@templates/Roca", "Objetivo": "Blanco", "num": 1}}]}],
        "templates": [{"name": "Roca", "tag": "enemy", "components": [{"type": "AsteroideScript"}]}]})");
    g.frames(2);
    g.find("Blanco").get()->translate(2.0f, 0.0f);
    g.frames(120);  // the second launch, after the target moved
    const auto rocas = g.engine().findAllWithTag("enemy");
    ASSERT_EQ(rocas.size(), 2u);
    EXPECT_FLOAT_EQ(rocas[0].get()->position().x, -1.25f);
    EXPECT_FLOAT_EQ(rocas[1].get()->position().x, 0.75f);
    EXPECT_FLOAT_EQ(rocas[1].get()->position().y, 3.0f);
}

// The band: held against an edge the ship stops there, and turns back from it at once.
TEST(NaveMando, TheShipStopsAtTheEdgesOfItsBand) {
    TestGame g(escenaNave(R"(, "limiteIzq": -0.5, "limiteDer": 1.0)"));
    auto* nave = g.get<MoveNave>("Nave");
    nave->Derbool = true;
    g.frames(120);
    EXPECT_FLOAT_EQ(g.find("Nave").get()->position().x, 1.0f);
    nave->Derbool = false;
    nave->Izqbool = true;
    g.frames(12);  // 10 steps
    EXPECT_NEAR(g.find("Nave").get()->position().x, 1.0f - 0.32f, 1e-4f);
    g.frames(120);
    EXPECT_FLOAT_EQ(g.find("Nave").get()->position().x, -0.5f);
}

std::string escenaJefe() {
    return R"({"objects": [
      {"name": "Jefe", "components": [{"type": "BossScript", "fields": {"LaserD": "LaserD", "LaserH": "LaserH"}}]},
      {"name": "LaserD", "active": false, "components": [{"type": "LaserScript"}]},
      {"name": "LaserH", "active": false, "components": [{"type": "LaserScript"}]}]})";
}

// Every value of the roll, bottom and top included: only 3 and 5 fire, and each its own laser.
TEST(NaveJefe, EachRollFiresItsLaserAndLocksTheNextForTwoSeconds) {
    struct Caso {
        int tirada;
        const char* laser;
    };
    const Caso casos[] = {{0, nullptr}, {1, nullptr}, {2, nullptr}, {3, "LaserD"}, {4, nullptr}, {5, "LaserH"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tirada);
        TestGame g(escenaJefe());
        g.frames(1);
        auto* jefe = g.get<BossScript>("Jefe");
        g.engine().random().reseed(semillaPara(0, 6, c.tirada));
        jefe->Probabilidad();
        EXPECT_EQ(jefe->numero, c.tirada);
        EXPECT_EQ(g.find("LaserD").activeSelf(), c.laser && std::string(c.laser) == "LaserD");
        EXPECT_EQ(g.find("LaserH").activeSelf(), c.laser && std::string(c.laser) == "LaserH");
        EXPECT_EQ(jefe->boolLaser(), c.laser == nullptr);
        if (!c.laser) continue;
        // Locked: a roll of 5 now fires nothing and is not even drawn.
        g.engine().random().reseed(semillaPara(0, 6, 5));
        g.frames(60 * 2 - 10);
        jefe->Probabilidad();
        EXPECT_EQ(jefe->numero, c.tirada);
        g.frames(10);
        EXPECT_TRUE(jefe->boolLaser());
    }
}

TEST(NaveJefe, RollsStartFourSecondsInAndEveryLaserGoesOutAfterOnePointNineSeconds) {
    TestGame g(escenaJefe());
    g.frames(239);
    EXPECT_FALSE(g.get<BossScript>("Jefe")->activador());
    g.frames(2);
    EXPECT_TRUE(g.get<BossScript>("Jefe")->activador());
    g.find("LaserD").setActive(true);
    g.frames(113);
    EXPECT_TRUE(g.find("LaserD").activeSelf());
    g.frames(2);
    EXPECT_FALSE(g.find("LaserD").activeSelf());
}

TEST(NaveRayos, TwoAndFourFlashTwiceTheOthersDoNothing) {
    for (int tirada = 1; tirada <= 5; ++tirada) {
        SCOPED_TRACE(tirada);
        TestGame g(R"({"objects": [{"name": "R", "components": [{"type": "SoundSource"},
            {"type": "RayosScript", "fields": {"RayoOject": "Flash", "RayoAudio": "R"}}]},
            {"name": "Flash", "active": false, "components": []}]})");
        g.frames(1);
        g.engine().random().reseed(semillaPara(1, 6, tirada));
        g.call("R", "SaleRayo");
        const bool flash = tirada == 2 || tirada == 4;
        EXPECT_EQ(g.get<RayosScript>("R")->numero, tirada);
        EXPECT_EQ(g.find("Flash").activeSelf(), flash);
        if (!flash) continue;
        // Double flash: on 0-0.5 s and 0.8-1.2 s.
        const std::pair<int, bool> pasos[] = {{27, true}, {6, false}, {12, false}, {6, true}, {18, true}, {6, false}};
        for (auto [n, visto] : pasos) {
            g.frames(n);
            EXPECT_EQ(g.find("Flash").activeSelf(), visto);
        }
    }
}

// Three diamonds under a "Player" beam that moves from one to the next; the victory waits for
// the last, whose life is read after its object is gone.
std::string escenaDiamantes(int vida) {
    std::string s = R"({"objects": [{"name": "Haz", "tag": "Player", "position": [0, 0],
        "components": [{"type": "Collider", "fields": {"size": [0.2, 0.2], "trigger": true}}]})";
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        s += R"(, {"name": "D)" + n + R"(", "position": [)" + std::to_string(i * 10) + R"(, 0], "components": [
            {"type": "Collider", "fields": {"size": [0.5, 0.5], "trigger": true}},
            {"type": "DiamantesVida", "fields": {"diamante_)" +
             n + R"(": true, "vida_)" + n + "\": " + std::to_string(vida) + R"(, "DiamanteRoto_)" + n + R"(": "Roto)" +
             n + R"(", "disparo": "Impacto"}}]},
            {"name": "Roto)" +
             n + R"(", "active": false, "components": []})";
    }
    s += R"(, {"name": "Impacto", "active": false, "components": []},
        {"name": "Destruida", "active": false, "components": []},
        {"name": "Fuego", "components": []},
        {"name": "Salida", "components": [{"type": "Collider", "enabled": false}]},
        {"name": "V", "components": [{"type": "VidaDiamantesTotal", "fields": {"DiamantesVida_1": "D1",
          "DiamantesVida_2": "D2", "DiamantesVida_3": "D3", "naveDestruida": "Destruida", "Fuego1": "Fuego",
          "colliderPlayer": "Salida"}}]}]})";
    return s;
}

TEST(NaveDiamantes, LifeDrainsOnlyUnderTheBeamAndDoesNotComeBack) {
    TestGame g(escenaDiamantes(200));
    g.frames(2);
    g.find("Haz").get()->setPosition({10, 0, 0});
    g.frames(31);  // the contact begins at the next step, then a point a frame
    auto* d1 = g.get<DiamantesVida>("D1");
    const int bajo = d1->vida_1;
    EXPECT_LT(bajo, 200);
    EXPECT_GT(bajo, 165);
    EXPECT_TRUE(g.find("Impacto").activeSelf());
    g.find("Haz").get()->setPosition({0, 0, 0});
    g.frames(60);
    EXPECT_LE(d1->vida_1, bajo);
    EXPECT_GE(d1->vida_1, bajo - 1);  // at most the frame in which the beam left
    EXPECT_FALSE(g.find("Impacto").activeSelf());
    EXPECT_EQ(g.get<DiamantesVida>("D2")->vida_2, 200);
}

TEST(NaveDiamantes, VictoryOnlyOnceAllThreeAreBrokenAndGone) {
    TestGame g(escenaDiamantes(5));
    g.frames(1);
    for (int i = 1; i <= 3; ++i) {
        g.find("Haz").get()->setPosition({i * 10.0f, 0, 0});
        g.frames(20);
        EXPECT_FALSE(g.find("D" + std::to_string(i)).alive()) << i;
        EXPECT_TRUE(g.find("Roto" + std::to_string(i)).activeSelf()) << i;
        EXPECT_EQ(g.find("Destruida").activeSelf(), i == 3) << i;
    }
    EXPECT_FALSE(g.find("Fuego").alive());
    EXPECT_TRUE(g.get<Collider>("Salida")->enabled);
}

TEST(NaveEscena, DemoPlaysTheSameEveryTimeScoreBannerAndDeath) {
    TempDir save;
    const RunResult a = jugarEscena(save, "Demo_Nave", "nave.txt", 2401, 7);
    ASSERT_EQ(a.code, 0) << a.err;
    const RunResult b = jugarEscena(save, "Demo_Nave", "nave.txt", 2401, 7);
    EXPECT_EQ(a.out, b.out);
    std::istringstream lineas(a.out);
    std::vector<nlohmann::json> dumps;
    for (std::string l; std::getline(lineas, l);) dumps.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(dumps.size(), 7u);
    EXPECT_EQ(dumps[0]["components"]["TextLabel"]["text"], "0");    // frame 60: not counting yet
    EXPECT_TRUE(dumps[1]["active"].get<bool>());                    // the record banner
    EXPECT_NE(dumps[2]["components"]["TextLabel"]["text"], "756");  // the record label follows the score
    EXPECT_TRUE(dumps[3]["components"]["MoveNave"]["Destroy"].get<bool>());
    EXPECT_TRUE(dumps[4]["active"].get<bool>());  // the way on, 2 s after the death
    EXPECT_EQ(dumps[6]["state"]["numeroMuertesNave"], 1);
}

}  // namespace
}  // namespace umbral::test

namespace umbral::test {
namespace {

TEST(NaveEscena, TheMothershipFallsOnceItsThreeDiamondsAreBroken) {
    TempDir save;
    const RunResult a = jugarEscena(save, "Demo_Nave", "nave_victoria.txt", 2911, 7);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, jugarEscena(save, "Demo_Nave", "nave_victoria.txt", 2911, 7).out);
    std::istringstream lineas(a.out);
    std::vector<nlohmann::json> d;
    for (std::string l; std::getline(lineas, l);) d.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(d.size(), 5u);
    const int vida = d[0]["components"]["DiamantesVida"]["vida_2"];
    EXPECT_GT(vida, 0);  // the beam is wearing the middle diamond down
    EXPECT_LT(vida, 200);
    EXPECT_TRUE(d[1]["active"].get<bool>());   // the destroyed mothership
    EXPECT_TRUE(d[2]["active"].get<bool>());   // the victory banner
    EXPECT_TRUE(d[3]["missing"].get<bool>());  // the gun is removed
    EXPECT_EQ(d[4]["state"]["numeroMuertesNave"], 0);
}

}  // namespace
}  // namespace umbral::test
