// The boss fight: strikes and burns on the boy in both phases, the boss's hits in the fire, the
// jump roll at the edges of its range, walking, the jump and burn timelines, and the boy's death.
#include <cmath>
#include <fstream>

#include "AnimationController.h"
#include "Collider.h"
#include "PronchArena.h"
#include "Random.h"
#include "Sprite.h"
#include "encounters/AceleradorScript.h"
#include "encounters/DerechaScript.h"
#include "encounters/FlipDerecha.h"
#include "encounters/HizquierdaScript.h"
#include "state/DataSave.h"
#include "state/SaveFile.h"
#include "state/VerificarScene.h"
#include "world/PlayerMove.h"

namespace umbral::test {
namespace {

// The boy walks into the boss's reach and out again: one strike.
void strike(PronchArena& a) {
    a.moveTo("Boy", 0.6f);
    a.game().frames(6);
    a.moveTo("Boy", -20.0f);
    a.game().frames(6);
}

struct Strikes {
    const char* name;
    int hitsOnBoss;
    double secondStrikeAfter;  // seconds after the first; negative: one strike only
    bool dies;
    int points;
};

class PronchStrikes : public ::testing::TestWithParam<Strikes> {};

TEST_P(PronchStrikes, CostTheBoyAsThePhaseSays) {
    const Strikes& c = GetParam();
    PronchArena a;
    a.jefe().contadorDaño = c.hitsOnBoss;
    a.game().frames(1);
    strike(a);
    if (c.secondStrikeAfter >= 0) {
        a.seconds(c.secondStrikeAfter);
        strike(a);
    }
    EXPECT_EQ(a.jefe().contadorDañoPlayer, c.points);
    EXPECT_EQ(a.at<PlayerMove>("Boy").movBool, !c.dies);
    EXPECT_EQ(a.flag("Boy", "muerto"), c.dies);
    EXPECT_TRUE(a.shown("Sangre"));  // the boy bleeds at every strike
}

INSTANTIATE_TEST_SUITE_P(Cases, PronchStrikes,
                         ::testing::Values(Strikes{"ThirdHitOneStrike", 3, -1, false, 1},
                                           Strikes{"ThirdHitSecondStrikeWithin10s", 3, 5, true, 2},
                                           Strikes{"ThirdHitSecondStrikeAfter10s", 3, 10.5, false, 1},
                                           Strikes{"FourthHitOneStrike", 4, -1, true, 2},
                                           Strikes{"EighthHitOneStrike", 8, -1, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PronchJefe, FirstPhaseStrikeIsGivenBackAfterTenSeconds) {
    PronchArena a;
    a.game().frames(1);
    strike(a);
    ASSERT_EQ(a.jefe().contadorDañoPlayer, 1);
    a.seconds(9.5);
    EXPECT_EQ(a.jefe().contadorDañoPlayer, 1);
    a.seconds(0.6);
    EXPECT_EQ(a.jefe().contadorDañoPlayer, 0);
}

struct Hits {
    const char* name;
    int before;
    float bossX;  // 40: one fire zone; 40.5: two zones at once
    int after;
    bool secondPhase;
    bool closing;
};

class PronchHits : public ::testing::TestWithParam<Hits> {};

TEST_P(PronchHits, InTheFire) {
    const Hits& c = GetParam();
    PronchArena a;
    a.jefe().contadorDaño = c.before;
    a.game().frames(1);
    a.moveTo("Boss", c.bossX);
    a.game().frames(3);
    PronchJefe& j = a.jefe();
    EXPECT_EQ(j.contadorDaño, c.after);
    EXPECT_EQ(a.shown("Fase"), c.secondPhase);
    EXPECT_EQ(a.shown("PantallaFase"), c.secondPhase);
    EXPECT_EQ(j.poderSaltar_4, !c.secondPhase);
    EXPECT_FLOAT_EQ(j.speed, c.after > 3 ? 0.8f : 0.6f);
    EXPECT_EQ(a.shown("Final"), c.closing);
    // Burning: he stands, the effects show, the fire cannot burn the boy.
    EXPECT_FALSE(j.movBool);
    EXPECT_TRUE(j.arriba);
    EXPECT_FALSE(j.dañoPorFuego);
    EXPECT_FALSE(j.poderSaltar);
    EXPECT_TRUE(a.flag("Boss", "hit"));
    EXPECT_TRUE(a.shown("DañoEfectos"));
    EXPECT_FALSE(a.shown("DañoHit"));
    // However long he stays, one entry is one hit, and what was shown stays shown.
    a.seconds(6);
    EXPECT_EQ(j.contadorDaño, c.after);
    EXPECT_EQ(a.shown("Fase"), c.secondPhase);
    EXPECT_EQ(a.shown("Final"), c.closing);
}

INSTANTIATE_TEST_SUITE_P(Cases, PronchHits,
                         ::testing::Values(Hits{"Third", 2, 40, 3, false, false},  //
                                           Hits{"Fourth", 3, 40, 4, true, false}, Hits{"Eighth", 7, 40, 8, false, true},
                                           Hits{"TwoZonesOneStepToFour", 2, 40.5f, 4, true, false},
                                           // The phase begins only on exactly four.
                                           Hits{"TwoZonesOneStepPastFour", 3, 40.5f, 5, false, false},
                                           // The closing still comes when the count jumps past eight.
                                           Hits{"TwoZonesOneStepPastEight", 7, 40.5f, 9, false, true},
                                           Hits{"KeptAtTen", 9, 40.5f, 10, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PronchJefe, TwoStrikeZonesInOneStepKillInTheFirstPhase) {
    PronchArena a;
    a.game().frames(1);
    a.find("Boss/Caida").setActive(true);  // landing area live while the strike lands
    a.moveTo("Boy", 0.6f);
    a.game().frames(6);
    EXPECT_EQ(a.jefe().contadorDañoPlayer, 2);
    EXPECT_FALSE(a.at<PlayerMove>("Boy").movBool);
}

TEST(PronchJefe, BurnTimelineFromTheStepInTheFire) {
    PronchArena a;
    a.game().frames(1);
    a.moveTo("Boss", 50);
    a.game().frames(1);
    a.moveTo("Boss", 0);
    a.game().frames(1);
    PronchJefe& j = a.jefe();
    ASSERT_EQ(j.contadorDaño, 1);
    a.seconds(2.8);
    EXPECT_TRUE(a.shown("DañoEfectos"));
    EXPECT_FALSE(j.dañoPorFuego);
    a.seconds(0.4);  // 3.2 s
    EXPECT_FALSE(a.shown("DañoEfectos"));
    EXPECT_TRUE(j.dañoPorFuego);
    EXPECT_TRUE(a.flag("Boss", "hit"));
    a.seconds(0.5);  // 3.7 s
    EXPECT_FALSE(a.flag("Boss", "hit"));
    EXPECT_FALSE(j.movBool);
    a.seconds(0.5);  // 4.2 s
    EXPECT_TRUE(j.movBool);
    EXPECT_TRUE(j.arriba);
    EXPECT_FALSE(a.shown("DañoHit"));
    a.seconds(0.5);  // 4.7 s
    EXPECT_FALSE(j.arriba);
    EXPECT_TRUE(a.shown("DañoHit"));
    EXPECT_FALSE(j.poderSaltar);
    a.seconds(0.5);  // 5.2 s after he left the fire
    EXPECT_TRUE(j.poderSaltar);
}

TEST(PronchJefe, JumpTimeline) {
    PronchArena a;
    a.game().frames(1);
    a.find("Salto").setActive(true);
    a.moveTo("Boy", 60);
    a.game().frames(2);
    a.moveTo("Boy", -20);
    a.game().frames(1);
    PronchJefe& j = a.jefe();
    Collider& body = a.at<Collider>("Boss");
    EXPECT_FALSE(body.enabled);
    EXPECT_TRUE(j.arriba);
    EXPECT_TRUE(a.flag("Boss", "saltar"));
    EXPECT_TRUE(a.flag("Fase", "subeSegunFase"));
    EXPECT_TRUE(a.shown("Cae"));
    EXPECT_FALSE(a.shown("DañoHit"));
    EXPECT_FALSE(a.shown("Pasos"));  // in the air: no footsteps

    // In the air he still follows the boy, without the walk animation.
    a.at<DerechaScript>("Zonas/Derecha").MoverDerecha = true;
    a.seconds(1);
    a.at<DerechaScript>("Zonas/Derecha").MoverDerecha = false;
    EXPECT_NEAR(a.find("Boss").get()->position().x, 0.6f, 0.05f);
    EXPECT_FALSE(a.flag("Boss", "walk"));

    a.seconds(4.2);  // 5.25 s
    EXPECT_TRUE(a.flag("Boss", "caer"));
    EXPECT_FALSE(a.flag("Boss", "saltar"));
    EXPECT_TRUE(a.flag("Fase", "caeSegunFase"));
    EXPECT_FALSE(a.shown("Boss/Caida"));
    a.seconds(0.45);  // 5.7 s
    EXPECT_TRUE(a.shown("Boss/Caida"));
    EXPECT_FALSE(a.flag("Camara", "shakeGrande"));
    a.seconds(0.45);  // 6.15 s
    EXPECT_FALSE(a.shown("Boss/Caida"));
    EXPECT_TRUE(body.enabled);
    EXPECT_FALSE(j.arriba);
    EXPECT_FALSE(a.flag("Boss", "caer"));
    EXPECT_FALSE(a.shown("DañoHit"));
    a.seconds(1);  // 7.15 s
    EXPECT_TRUE(a.shown("DañoHit"));
    EXPECT_FALSE(a.shown("Cae"));
}

struct Roll {
    const char* name;
    int wanted;  // what the engine's generator gives first on the chosen seed
    bool poderSaltar, poderSaltar_1, poderSaltar_2, poderSaltar_3, poderSaltar_4, movBool;
    bool drawn;
    bool armed;
};

class PronchRoll : public ::testing::TestWithParam<Roll> {};

TEST_P(PronchRoll, ArmsAJumpOnlyOnNineWithEveryPermission) {
    const Roll& c = GetParam();
    PronchArena a(seedGiving(0, 20, c.wanted), true);
    PronchJefe& j = a.jefe();
    j.poderSaltar = c.poderSaltar;
    j.poderSaltar_1 = c.poderSaltar_1;
    j.poderSaltar_2 = c.poderSaltar_2;
    j.poderSaltar_3 = c.poderSaltar_3;
    j.poderSaltar_4 = c.poderSaltar_4;
    j.movBool = c.movBool;
    a.game().frames(1);
    EXPECT_EQ(j.numero(), c.drawn ? c.wanted : 0);
    EXPECT_EQ(a.shown("Salto"), c.armed);
    EXPECT_EQ(j.poderSaltar_2, c.poderSaltar_2 && !c.armed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PronchRoll,
    ::testing::Values(Roll{"Bottom", 0, true, true, true, true, true, true, true, false},
                      Roll{"Nine", 9, true, true, true, true, true, true, true, true},
                      Roll{"Top", 19, true, true, true, true, true, true, true, false},
                      Roll{"NineStillFireCooldown", 9, false, true, true, true, true, true, true, false},
                      Roll{"NineBoyBlocksIt", 9, true, false, true, true, true, true, true, false},
                      Roll{"NineBossMayNotWalk", 9, true, true, true, true, true, false, true, false},
                      Roll{"NineDuringCooldown", 9, true, true, false, true, true, true, false, false},
                      Roll{"NineBoyOnLedge", 9, true, true, true, false, true, true, false, false},
                      Roll{"NineSecondPhase", 9, true, true, true, true, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PronchJefe, ArmedJumpCoolsDownFifteenSeconds) {
    PronchArena a(seedGiving(0, 20, 9), true);
    a.jefe().poderSaltar = true;
    a.jefe().poderSaltar_1 = true;
    a.game().frames(1);
    ASSERT_FALSE(a.jefe().poderSaltar_2);
    a.seconds(14.9);
    EXPECT_FALSE(a.jefe().poderSaltar_2);
    EXPECT_EQ(a.jefe().numero(), 9);  // no roll while the cooldown runs
}

struct Walk {
    const char* name;
    bool right, left, fast;
    int hits;
    float dx;  // after one second
    bool walking;
};

class PronchWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(PronchWalk, FollowsTheZones) {
    const Walk& c = GetParam();
    PronchArena a;
    a.jefe().contadorDaño = c.hits;
    a.at<DerechaScript>("Zonas/Derecha").MoverDerecha = c.right;
    a.at<HizquierdaScript>("Zonas/Hizquierda").MoverHizquierda = c.left;
    a.at<AceleradorScript>("Zonas/Acelera").Acelera = c.fast;
    a.seconds(1);
    EXPECT_NEAR(a.find("Boss").get()->position().x, c.dx, 0.06f);
    EXPECT_EQ(a.flag("Boss", "walk"), c.walking);
    EXPECT_EQ(a.shown("Pasos"), true);  // the frame shows the footsteps whenever he is on the ground
}

INSTANTIATE_TEST_SUITE_P(Cases, PronchWalk,
                         ::testing::Values(Walk{"Right", true, false, false, 0, 0.6f, true},
                                           Walk{"Left", false, true, false, 0, -0.6f, true},
                                           Walk{"BothRightWins", true, true, false, 0, 0.6f, true},
                                           Walk{"Neither", false, false, false, 0, 0.0f, false},
                                           Walk{"SecondPhase", true, false, false, 4, 0.8f, true},
                                           Walk{"Accelerated", false, true, true, 5, -2.95f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PronchJefe, FacingAndCameraFollowTheZones) {
    PronchArena a;
    a.at<FlipDerecha>("Zonas/Flip").XDerecha = true;
    a.at<AceleradorScript>("Zonas/Temblor").MoverCamera = true;
    a.game().frames(2);
    EXPECT_TRUE(a.at<Sprite>("Boss").flipX);
    EXPECT_TRUE(a.flag("Camara", "miniShake"));
    EXPECT_TRUE(a.shown("SubeCamera"));
    a.at<FlipDerecha>("Zonas/Flip").XDerecha = false;
    a.at<AceleradorScript>("Zonas/Temblor").MoverCamera = false;
    a.game().frames(2);
    EXPECT_FALSE(a.at<Sprite>("Boss").flipX);
    EXPECT_FALSE(a.flag("Camara", "miniShake"));
}

TEST(PronchJefe, StrikeColliderRestsAfterItsAnimationEvent) {
    PronchArena a;
    a.game().frames(1);
    a.game().call("Boss", "DesactiveColliderDaño");
    a.moveTo("Boy", 0.6f);
    a.game().frames(6);
    // The zone still counts the point, but the boss does not treat it as a strike.
    EXPECT_FALSE(a.shown("Sangre"));
    EXPECT_FALSE(a.at<Collider>("Boss/Golpe").enabled);
    a.moveTo("Boy", -20.0f);
    a.seconds(1.6);
    EXPECT_TRUE(a.at<Collider>("Boss/Golpe").enabled);
    EXPECT_TRUE(a.jefe().poderHacerDaño());
}

// Reads the death counter back from the save file.
int savedPronchDeaths(PronchArena& a) {
    const auto bytes = a.engine().storage().read("Saved.dat");
    if (!bytes) return -1;
    std::string error;
    const auto record = decodeDataSave(*bytes, error);
    return record ? record->numeroMuertesPronch : -2;
}

TEST(PronchJefe, DeathIsCountedAndSavedOnceThenTheSceneChanges) {
    PronchArena a;
    a.at<FlipDerecha>("Zonas/Flip").XDerecha = true;
    a.game().frames(1);
    strike(a);
    a.seconds(2);
    a.moveTo("Boy", 0.6f);
    a.game().frames(4);
    VerificarScene* estado = a.game().get<VerificarScene>("Estado");
    ASSERT_NE(estado, nullptr);
    EXPECT_EQ(estado->numeroMuertesPronch, 1);
    EXPECT_EQ(savedPronchDeaths(a), 1);
    EXPECT_TRUE(a.jefe().muere());
    EXPECT_FALSE(a.find("Interrogante").alive());
    EXPECT_FALSE(a.find("Botones").alive());
    EXPECT_TRUE(a.shown("Sangre_2"));
    EXPECT_TRUE(a.flag("Boss", "pegar"));
    EXPECT_FALSE(a.at<Collider>("Boss/Golpe").enabled);
    EXPECT_TRUE(a.at<Sprite>("Boy").flipX);
    EXPECT_FALSE(a.flag("Boy", "run"));
    a.seconds(0.8);
    EXPECT_FALSE(a.flag("Fundido", "fadepuertas"));
    a.seconds(0.4);
    EXPECT_TRUE(a.flag("Fundido", "fadepuertas"));
    EXPECT_EQ(estado->numeroMuertesPronch, 1);  // every frame runs the death, the count stays
    a.seconds(0.85);                            // 2.05 s after the death
    EXPECT_EQ(a.engine().activeSceneName(), "Test");
    a.seconds(0.3);
    EXPECT_EQ(a.engine().activeSceneName(), "Scena_18");
    estado = a.game().get<VerificarScene>("Estado");
    ASSERT_NE(estado, nullptr);
    EXPECT_EQ(estado->numeroMuertesPronch, 1);
    EXPECT_EQ(savedPronchDeaths(a), 1);
}

TEST(PronchJefe, DeathWithCallsPendingThenTheLoadDropsThem) {
    PronchArena a(0, true);
    a.game().frames(1);
    strike(a);            // its point is due back 10 s later
    a.moveTo("Boy", 70);  // the ledge's check, and its scene change, are due 30.5 s later
    a.game().frames(3);
    a.moveTo("Boy", -20);
    a.game().frames(3);
    a.jefe().contadorDañoPlayer = 2;
    a.seconds(2.3);  // every frame of the death asked for "ChangeScene" again
    ASSERT_EQ(a.engine().activeSceneName(), "Scena_18");
    // Each start of "Scena_18" counts one fight death: a call that outlived the load would
    // load it again.
    auto* estado = a.engine().instance<VerificarScene>().get();
    ASSERT_NE(estado, nullptr);
    EXPECT_EQ(estado->numeroMuertesFight, 1);
    a.seconds(35);
    EXPECT_EQ(estado->numeroMuertesFight, 1);
}

}  // namespace
}  // namespace umbral::test
