// The boy's physics step: which movers run for each variant, footsteps on press and release,
// movement denied, walls and water.
#include "AnimationController.h"
#include "Harness.h"
#include "SoundSource.h"
#include "Sprite.h"
#include "world/PlayerMove.h"

namespace umbral::test {
namespace {

// The boy at the origin with his sounds, denial and splash objects; a right wall at x = 4,
// a left wall at x = -4 and water from x = 8 to 10. Box colliders: the boy is 0.4 wide.
const char* kEscena = R"({
  "objects": [
    {"name": "Boy", "tag": "Player", "components": [
      {"type": "Sprite", "fields": {"size": [0.4, 0.8]}},
      {"type": "Collider", "fields": {"size": [0.4, 0.8]}},
      {"type": "AnimationController"},
      {"type": "PlayerMove", "fields": {
        "SonidoPasos": true, "pasos": "Sonidos/Pasos", "pasosRapido": "Sonidos/Rapido",
        "pasosAgua": "Sonidos/Agua", "objetoNegarMovimiento": "Negar", "sprite": "Boy",
        "animator": "Boy", "EfectoAgua": "Splash", "animatorMama": "Mama", "spriteMama": "Mama"}}
    ]},
    {"name": "Mama", "position": [-5, 0], "components": [
      {"type": "Sprite"}, {"type": "AnimationController"}]},
    {"name": "Sonidos", "children": [
      {"name": "Pasos", "components": [{"type": "SoundSource", "fields": {"loop": true}}]},
      {"name": "Rapido", "components": [{"type": "SoundSource", "fields": {"loop": true}}]},
      {"name": "Agua", "components": [{"type": "SoundSource", "fields": {"loop": true}}]},
      {"name": "ParedSonido", "components": [{"type": "SoundSource", "fields": {"loop": true}}]}
    ]},
    {"name": "Negar", "active": false},
    {"name": "Splash", "active": false},
    {"name": "ParedD", "position": [4, 0], "components": [
      {"type": "Collider", "fields": {"size": [0.4, 2], "trigger": true}},
      {"type": "ParedesDerechas", "fields": {"playerMove": "Boy", "sonidoPasos": "Sonidos/ParedSonido"}}]},
    {"name": "ParedH", "position": [-4, 0], "components": [
      {"type": "Collider", "fields": {"size": [0.4, 2], "trigger": true}},
      {"type": "ParedesHizquierdas", "fields": {"playerMove": "Boy", "sonidoPasos": "Sonidos/ParedSonido"}}]},
    {"name": "Agua", "tag": "agua", "position": [9, 0], "components": [
      {"type": "Collider", "fields": {"size": [2, 2], "trigger": true}}]}
  ]
})";

struct Boy {
    TestGame g{kEscena};
    PlayerMove& pm = *g.get<PlayerMove>("Boy");
    AnimationController& anim = *g.get<AnimationController>("Boy");
    SoundSource& pasos = *g.get<SoundSource>("Sonidos/Pasos");
    SoundSource& rapido = *g.get<SoundSource>("Sonidos/Rapido");
    SoundSource& agua = *g.get<SoundSource>("Sonidos/Agua");
    Boy() { g.frames(1); }
    float x() { return g.find("Boy").get()->position().x; }
    void placeAt(float px) { g.find("Boy").get()->setPosition(Vec3{px, 0, 0}); }
    bool flipped() { return g.get<Sprite>("Boy")->flipX; }
    // Runs frames and returns the distance walked per second of game time.
    float speed(int n = 30) {
        const float x0 = x();
        const double t0 = g.engine().time().now();
        g.frames(n);
        return (x() - x0) / static_cast<float>(g.engine().time().now() - t0);
    }
};

// Steps and frames do not line up exactly: allow for about one step in a second.
constexpr float kTol = 0.05f;

struct Variante {
    const char* nombre;
    bool gorro, bolso, run, der, izq;
    float velocidad;  // units per second
    bool walk, walkgorro, walkbolso, runFlag, gorroFlag, bolsoFlag, flip;
};

class PlayerVariants : public ::testing::TestWithParam<Variante> {};

TEST_P(PlayerVariants, EveryActiveBranchAddsItsOwnMover) {
    const Variante& v = GetParam();
    Boy b;
    b.pm.gorro = v.gorro;
    b.pm.bolso = v.bolso;
    b.pm.run = v.run;
    if (v.der) b.pm.DerTrue();
    if (v.izq) b.pm.IzqTrue();
    EXPECT_NEAR(b.speed(60), v.velocidad, kTol);
    EXPECT_EQ(b.anim.getBool("walk"), v.walk);
    EXPECT_EQ(b.anim.getBool("walkgorro"), v.walkgorro);
    EXPECT_EQ(b.anim.getBool("walkbolso"), v.walkbolso);
    EXPECT_EQ(b.anim.getBool("run"), v.runFlag);
    EXPECT_EQ(b.anim.getBool("gorro"), v.gorroFlag);
    EXPECT_EQ(b.anim.getBool("bolso"), v.bolsoFlag);
    if (v.der || v.izq) {
        EXPECT_EQ(b.flipped(), v.flip);
    }
    EXPECT_EQ(b.pm.SonidoPasos, !v.run);
    EXPECT_EQ(b.pm.SonidoPasosRapido, v.run);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PlayerVariants,
    ::testing::Values(
        //        name           gorro  bolso  run    der    izq    speed  walk   wgorro wbolso run    gorroF bolsoF
        //        flip
        Variante{"plainRight", false, false, false, true, false, 0.6f, true, false, false, false, false, false, false},
        Variante{"plainLeft", false, false, false, false, true, -0.6f, true, false, false, false, false, false, true},
        Variante{"bothRightWins", false, false, false, true, true, 0.6f, true, false, false, false, false, false,
                 false},
        Variante{"standing", false, false, false, false, false, 0.0f, false, false, false, false, false, false, false},
        Variante{"running", false, false, true, true, false, 1.2f, true, false, false, true, false, false, false},
        Variante{"runningStill", false, false, true, false, false, 0.0f, false, false, false, false, false, false,
                 false},
        Variante{"hat", true, false, false, true, false, 0.6f, false, true, false, false, true, false, false},
        Variante{"hatLeft", true, false, false, false, true, -0.6f, false, true, false, false, true, false, true},
        Variante{"hatRunning", true, false, true, true, false, 1.2f, false, true, false, true, false, false, false},
        Variante{"bag", false, true, false, false, true, -0.6f, false, false, true, false, false, true, true},
        Variante{"hatAndBag", true, true, false, true, false, 1.2f, false, true, true, false, true, true, false},
        Variante{"hatBagRunning", true, true, true, true, false, 1.8f, false, true, true, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(PlayerMove, ReleasingOneOfTwoHeldButtonsKeepsTheFootsteps) {
    Boy b;
    b.pm.DerTrue();
    b.pm.IzqTrue();
    EXPECT_EQ(b.pasos.plays, 2);
    b.pm.DerFalse();
    EXPECT_TRUE(b.pasos.isPlaying());
    EXPECT_LT(b.speed(10), -0.5f);  // walks left at once
    b.pm.IzqFalse();
    EXPECT_FALSE(b.pasos.isPlaying());
}

TEST(PlayerMove, EverySelectedFootstepPlaysAndStopsTogether) {
    Boy b;
    b.pm.SonidoPasosRapido = true;
    b.pm.SonidoPasosAgua = true;
    b.pm.DerTrue();
    EXPECT_TRUE(b.pasos.isPlaying() && b.rapido.isPlaying() && b.agua.isPlaying());
    b.pm.DerFalse();
    EXPECT_FALSE(b.pasos.isPlaying() || b.rapido.isPlaying() || b.agua.isPlaying());
}

TEST(PlayerMove, PressWhileDeniedSetsTheFlagSilentlyAndWalksOnceAllowed) {
    Boy b;
    b.pm.movBool = false;
    b.pm.DerTrue();
    EXPECT_TRUE(b.pm.Derbool);
    EXPECT_EQ(b.pasos.plays, 0);
    EXPECT_NEAR(b.speed(10), 0.0f, 1e-6);
    EXPECT_TRUE(b.g.find("Negar").activeSelf());
    EXPECT_FALSE(b.anim.getBool("walk"));

    b.pm.movBool = true;
    EXPECT_NEAR(b.speed(10), 0.6f, kTol);  // at once, and silently
    EXPECT_FALSE(b.g.find("Negar").activeSelf());
    EXPECT_EQ(b.pasos.plays, 0);
}

TEST(PlayerMove, DenialStopsFootstepsAndKeepsHeldFlagsAndVariants) {
    Boy b;
    b.pm.DerTrue();
    b.pm.run = true;
    b.g.frames(5);
    EXPECT_TRUE(b.anim.getBool("run"));
    b.pm.movBool = false;
    b.g.frames(3);
    EXPECT_FALSE(b.pasos.isPlaying());
    EXPECT_FALSE(b.anim.getBool("walk"));
    EXPECT_TRUE(b.anim.getBool("run"));  // untouched by the denial
    EXPECT_TRUE(b.pm.Derbool);

    b.rapido.Play();
    b.pm.DerFalse();  // releasing is not tested against movBool
    EXPECT_FALSE(b.rapido.isPlaying());
}

TEST(PlayerMove, MotherFollowsTheWalkingFlagAndFacing) {
    Boy b;
    b.pm.Mama = true;
    auto& mama = *b.g.get<AnimationController>("Mama");
    b.pm.IzqTrue();
    b.g.frames(5);
    EXPECT_TRUE(mama.getBool("walk"));
    EXPECT_TRUE(b.g.get<Sprite>("Mama")->flipX);
    EXPECT_FLOAT_EQ(b.g.find("Mama").get()->position().x, -5.0f);  // never moved
    b.pm.IzqFalse();
    b.g.frames(2);
    EXPECT_FALSE(mama.getBool("walk"));
}

TEST(PlayerMove, RightWallStopsTheBoyUntilRightIsPressedAgain) {
    Boy b;
    b.pm.DerTrue();
    b.g.frames(400);  // reaches the wall at about x = 3.6
    EXPECT_GT(b.x(), 3.5f);
    EXPECT_FALSE(b.pm.derecha);
    EXPECT_FALSE(b.pm.Derbool);
    EXPECT_FALSE(b.pasos.isPlaying());
    auto& paredSonido = *b.g.get<SoundSource>("Sonidos/ParedSonido");
    EXPECT_TRUE(paredSonido.mute);
    b.pm.DerTrue();
    EXPECT_NEAR(b.speed(10), 0.0f, 1e-6);  // right is not permitted inside the wall

    b.pm.DerFalse();
    b.pm.IzqTrue();
    EXPECT_LT(b.speed(10), -0.5f);  // walking left from inside works, and leaves the wall
    EXPECT_TRUE(b.pm.derecha);
    EXPECT_FALSE(paredSonido.mute);
}

TEST(PlayerMove, LeftWallClearsTheLeftButton) {
    Boy b;
    b.pm.IzqTrue();
    b.g.frames(400);
    EXPECT_FALSE(b.pm.hizquierda);
    EXPECT_FALSE(b.pm.Izqbool);
    EXPECT_NEAR(b.speed(10), 0.0f, 1e-6);
    b.pm.DerTrue();
    b.g.frames(40);
    EXPECT_TRUE(b.pm.hizquierda);
    b.pm.DerFalse();
    EXPECT_NEAR(b.speed(10), 0.0f, 1e-6);  // leaving does not give the button back
}

TEST(PlayerMove, WaterSelectsItsFootstepsAndShowsTheSplashOnlyWhileWalking) {
    Boy b;
    b.placeAt(7.75f);  // just outside the water, past the right wall
    b.pasos.Play();
    b.pm.DerTrue();
    b.g.frames(20);
    EXPECT_TRUE(b.pm.enAgua());
    EXPECT_TRUE(b.pm.SonidoPasosAgua);
    EXPECT_TRUE(b.pm.SonidoPasos);  // selected again by every allowed step, in water too
    EXPECT_TRUE(b.g.find("Splash").activeSelf());

    b.pm.DerFalse();
    b.g.frames(2);
    EXPECT_FALSE(b.g.find("Splash").activeSelf());

    b.pm.derecha = false;  // a direction not permitted: the splash is left as it is
    b.pm.IzqTrue();
    b.g.frames(2);
    EXPECT_FALSE(b.g.find("Splash").activeSelf());
    b.pm.derecha = true;
    b.g.frames(2);
    EXPECT_TRUE(b.g.find("Splash").activeSelf());

    b.pm.IzqFalse();
    b.pm.DerTrue();
    b.agua.Play();
    b.g.frames(300);  // out of the water on the far side
    EXPECT_FALSE(b.pm.enAgua());
    EXPECT_FALSE(b.pm.SonidoPasosAgua);
    EXPECT_FALSE(b.agua.isPlaying());
    EXPECT_FALSE(b.g.find("Splash").activeSelf());
}

}  // namespace
}  // namespace umbral::test
