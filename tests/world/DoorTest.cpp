// Doors: the passage timeline behind the fade, a door used while walking, automatic and
// one-shot doors.
#include "AnimationController.h"
#include "Harness.h"
#include "SoundSource.h"
#include "Sprite.h"
#include "world/PlayerMove.h"
#include "world/Teleport.h"

namespace umbral::test {
namespace {

// Checks what using a door does to the boy, the fade and the buttons, in a small scene built from
// JSON text. Each test splices its options into the door's fields, so that text must be empty or
// end in a comma. It then calls Entrar or moves the boy into the area, runs frames up to chosen
// game times and compares states on both sides of an expected change. The boy starts at x = 0,
// clear of the area, which spans 0.7 to 1.3.
std::string escena(const std::string& puerta) {
    return R"({
  "objects": [
    {"name": "Boy", "tag": "Player", "components": [
      {"type": "Sprite", "fields": {"size": [0.4, 0.8]}},
      {"type": "Collider", "fields": {"size": [0.4, 0.8]}},
      {"type": "AnimationController"},
      {"type": "PlayerMove", "fields": {"SonidoPasos": true, "pasos": "Pasos", "sprite": "Boy", "animator": "Boy"}}
    ]},
    {"name": "Pasos", "components": [{"type": "SoundSource", "fields": {"loop": true}}]},
    {"name": "Door", "position": [1, 0], "components": [
      {"type": "Collider", "fields": {"size": [0.6, 1], "trigger": true}},
      {"type": "SoundSource"},
      {"type": "Teleport", "fields": {)" +
           puerta + R"(
        "EntrarSonido": "Door", "target": "Destino", "BotonEntrar": "Boton", "Interrogante": "Hint",
        "Viejero": "Boy", "animator": "Fade", "AnularBotones": "Anular", "sprite": "Boy",
        "animatorPlayer": "Boy"}}
    ]},
    {"name": "Destino", "position": [10, 0], "children": [{"name": "Marca", "position": [0.5, 1]}]},
    {"name": "Fade", "components": [{"type": "AnimationController"}]},
    {"name": "Boton", "active": false},
    {"name": "Hint", "active": false},
    {"name": "Anular", "active": false}
  ]
})";
}

struct Puerta {
    TestGame g;
    explicit Puerta(const std::string& campos) : g(escena(campos)) { g.frames(1); }
    PlayerMove& pm() { return *g.get<PlayerMove>("Boy"); }
    Vec3 boy() { return g.find("Boy").get()->position(); }
    bool on(const char* path) { return g.find(path).activeSelf(); }
    bool fade() { return g.get<AnimationController>("Fade")->getBool("fadepuertas"); }
    bool puerta() { return g.get<AnimationController>("Boy")->getBool("puerta"); }
    /// Runs frames until `s` game seconds have passed since `t0`.
    void hasta(double t0, double s) {
        while (g.engine().time().now() < t0 + s) g.frames(1);
    }
    double ahora() { return g.engine().time().now(); }
};

TEST(Door, ButtonAndHintFollowTheBoyInTheArea) {
    Puerta p(R"("AparecerInterrogante": true,)");
    p.g.find("Boy").get()->setPosition(Vec3{1, 0, 0});
    // The area reports the boy from a physics step, and steps and frames do not line up exactly,
    // so a few frames are allowed.
    p.g.frames(3);
    EXPECT_TRUE(p.on("Boton"));
    EXPECT_TRUE(p.on("Hint"));
    p.g.find("Boy").get()->setPosition(Vec3{-3, 0, 0});
    p.g.frames(3);
    EXPECT_FALSE(p.on("Boton"));
    EXPECT_FALSE(p.on("Hint"));
}

TEST(Door, PassageTimeline) {
    Puerta p(R"("sonidoEntrar": true, "PasandoPuerta": true, "flipXBOOL": true, "MirarHizquierda": true,)");
    const double t0 = p.ahora();
    p.g.call("Door", "Entrar");
    EXPECT_TRUE(p.on("Anular"));
    EXPECT_FALSE(p.on("Destino"));
    EXPECT_TRUE(p.fade());
    EXPECT_TRUE(p.puerta());
    EXPECT_EQ(p.g.get<SoundSource>("Door")->plays, 1);

    // hasta stops at the first frame at or past the given time, so the pair 1.15 and 1.18 holds
    // the move to a gap of about two frames.
    p.hasta(t0, 1.15);
    EXPECT_FLOAT_EQ(p.boy().x, 0.0f);  // not yet
    p.hasta(t0, 1.18);
    // Destination 10 plus the marker's own 0.5 gives 10.5; the marker's position counts although
    // its parent is still switched off.
    EXPECT_FLOAT_EQ(p.boy().x, 10.5f);  // on the destination's first child
    EXPECT_FLOAT_EQ(p.boy().y, 1.0f);
    EXPECT_TRUE(p.g.get<Sprite>("Boy")->flipX);
    EXPECT_TRUE(p.on("Anular"));
    // Three things end at separate times: Anular by 1.21 s, the puerta flag by 1.31 s and the fade
    // by 3.01 s.
    p.hasta(t0, 1.21);
    EXPECT_FALSE(p.on("Anular"));
    EXPECT_TRUE(p.puerta());
    p.hasta(t0, 1.31);
    EXPECT_FALSE(p.puerta());
    p.hasta(t0, 2.98);
    EXPECT_FALSE(p.on("Destino"));  // hidden until the fade ends, long after the arrival
    EXPECT_TRUE(p.fade());
    p.hasta(t0, 3.01);
    EXPECT_TRUE(p.on("Destino"));
    EXPECT_FALSE(p.fade());
    EXPECT_TRUE(p.g.find("Door").alive());  // not a one-shot door
}

TEST(Door, UsedWhileWalkingStopsTheBoyForGood) {
    Puerta p("");
    p.pm().DerTrue();
    // At about 0.6 units per second ten frames move the boy only 0.1, so he is still short of the
    // area and only the call below starts the passage.
    p.g.frames(10);
    EXPECT_TRUE(p.g.get<SoundSource>("Pasos")->isPlaying());
    const double t0 = p.ahora();
    p.g.call("Door", "Entrar");
    EXPECT_FALSE(p.pm().Derbool);
    EXPECT_FALSE(p.g.get<SoundSource>("Pasos")->isPlaying());
    EXPECT_TRUE(p.pm().movBool);  // the door never touches movBool
    // By 4 s the passage is over, so a walk that resumed by itself would show as a change of x in
    // the next half second.
    p.hasta(t0, 4.0);
    const float x = p.boy().x;
    p.g.frames(30);
    EXPECT_FLOAT_EQ(p.boy().x, x);  // still until a button is pressed again
}

TEST(Door, AutomaticDoorStillOffersItsButtonAndHint) {
    Puerta p(R"("teleportAutomatic": true, "AparecerInterrogante": true,)");
    p.g.find("Boy").get()->setPosition(Vec3{1, 0, 0});
    // No Entrar call is made: touching the area alone has to start the fade.
    p.g.frames(2);
    EXPECT_TRUE(p.fade());
    EXPECT_TRUE(p.on("Boton"));
    EXPECT_TRUE(p.on("Hint"));
}

TEST(Door, OneShotDoorIsDestroyedAfterThreePointTwoSeconds) {
    Puerta p(R"("usar_Destroy": true,)");
    const double t0 = p.ahora();
    p.g.call("Door", "Entrar");
    // 3.1 s lies after the end of the fade at about 3 s, so the door is seen to outlast its own
    // passage.
    p.hasta(t0, 3.1);
    EXPECT_TRUE(p.g.find("Door").alive());
    p.hasta(t0, 3.25);
    EXPECT_FALSE(p.g.find("Door").alive());
}

TEST(Door, DestinationWithoutMarkerLandsOnTheDestinationAndLogs) {
    Puerta p("");
    p.g.engine().destroy(p.g.find("Destino/Marca"));
    p.g.frames(1);
    const double t0 = p.ahora();
    p.g.call("Door", "Entrar");
    p.hasta(t0, 1.2);
    EXPECT_FLOAT_EQ(p.boy().x, 10.0f);
    // Reads the newest entry only, so the message must be the last thing logged by 1.2 s.
    EXPECT_NE(p.g.log().back().find("landing marker"), std::string::npos);
}

}  // namespace
}  // namespace umbral::test
