// The locker: hiding switches the creature's areas off and holds the boy; leaving brings them
// back, and the locker offers itself again only once its own area reopens.
#include "AnimationController.h"
#include "Collider.h"
#include "Harness.h"
#include "Sprite.h"
#include "world/PlayerMove.h"

namespace umbral::test {
namespace {

// Follows one stay in the locker from entering to the moment it can be entered again. The scene
// puts the boy inside the locker's area from the start, since he spans -0.2 to 0.2 and the area
// -0.2 to 0.8. The test calls EntrarCasillero, lets ten seconds pass, calls SaleCasillero, and
// after each call steps game time past the expected changes. The creature's three areas sit far
// away at x = -20, so only their enabled flags matter and the boy never touches them.
const char* kEscena = R"({
  "objects": [
    {"name": "Boy", "tag": "Player", "components": [
      {"type": "Sprite", "fields": {"size": [0.4, 0.8], "flipX": true}},
      {"type": "Collider", "fields": {"size": [0.4, 0.8]}},
      {"type": "AnimationController"},
      {"type": "PlayerMove", "fields": {"sprite": "Boy", "animator": "Boy"}}
    ]},
    {"name": "Locker", "position": [0.3, 0], "components": [
      {"type": "Collider", "fields": {"size": [1, 1], "trigger": true}},
      {"type": "CasilleroFuncionalidad", "fields": {
        "Player": "Boy", "target": "Locker/Dentro", "PlayerAnimador": "Boy", "Interrogante": "Hint",
        "ButtonInteractiveEntra": "Entra", "ButtonInteractiveSalir": "Salir", "AbreCasillero": "Abre",
        "saleCasillero": "Sale", "PlayerMove_": "Boy", "collider_": "Locker", "animatorPantalla": "Pantalla",
        "collider_ED": "Ed", "collRegresarD": "Ed/RegresarD", "collRegresarH": "Ed/RegresarH"}}
    ], "children": [{"name": "Dentro", "position": [0.2, 0.1]}]},
    {"name": "Ed", "position": [-20, 0], "components": [{"type": "Collider", "fields": {"trigger": true}}],
     "children": [
      {"name": "RegresarD", "components": [{"type": "Collider", "fields": {"trigger": true}}]},
      {"name": "RegresarH", "components": [{"type": "Collider", "fields": {"trigger": true}}]}]},
    {"name": "Pantalla", "components": [{"type": "AnimationController"}]},
    {"name": "Hint", "active": false},
    {"name": "Entra", "active": false},
    {"name": "Salir", "active": false},
    {"name": "Abre", "active": false},
    {"name": "Sale", "active": false}
  ]
})";

struct Casillero {
    TestGame g{kEscena};
    // Gives the physics time to report the boy in the area, which is what shows the Entra and Hint
    // objects the test expects first.
    Casillero() { g.frames(3); }
    bool on(const char* path) { return g.find(path).activeSelf(); }
    bool enabled(const char* path) { return g.get<Collider>(path)->enabled; }
    // True when one of the three is on, so a false result proves that all are off. After leaving,
    // each is tested by itself because one alone would already make this true.
    bool creatureAreas() { return enabled("Ed") || enabled("Ed/RegresarD") || enabled("Ed/RegresarH"); }
    void hasta(double t0, double s) {
        while (g.engine().time().now() < t0 + s) g.frames(1);
    }
    double ahora() { return g.engine().time().now(); }
    PlayerMove& pm() { return *g.get<PlayerMove>("Boy"); }
};

TEST(Locker, HidingAndLeavingTimeline) {
    Casillero c;
    ASSERT_TRUE(c.on("Entra"));
    ASSERT_TRUE(c.on("Hint"));

    double t0 = c.ahora();
    c.g.call("Locker", "EntrarCasillero");
    EXPECT_FALSE(c.creatureAreas());
    EXPECT_TRUE(c.on("Abre"));
    EXPECT_FALSE(c.pm().movBool);
    // Locker at 0.3 plus the inner target's 0.2.
    EXPECT_FLOAT_EQ(c.g.find("Boy").get()->position().x, 0.5f);
    EXPECT_TRUE(c.g.get<AnimationController>("Boy")->getBool("null"));
    EXPECT_TRUE(c.g.get<AnimationController>("Pantalla")->getBool("on"));
    c.g.frames(2);
    EXPECT_FALSE(c.on("Hint"));  // the locker's own area went off under him
    EXPECT_FALSE(c.on("Entra"));
    c.hasta(t0, 1.45);
    EXPECT_FALSE(c.on("Salir"));
    c.hasta(t0, 1.52);
    EXPECT_TRUE(c.on("Salir"));
    c.hasta(t0, 10.0);
    EXPECT_FALSE(c.creatureAreas());  // off for as long as he hides

    // The clock restarts here: the times below count from leaving.
    t0 = c.ahora();
    c.g.call("Locker", "SaleCasillero");
    EXPECT_TRUE(c.enabled("Ed") && c.enabled("Ed/RegresarD") && c.enabled("Ed/RegresarH"));
    // The scene starts him flipped, so this shows that leaving turns him.
    EXPECT_FALSE(c.g.get<Sprite>("Boy")->flipX);
    EXPECT_TRUE(c.on("Sale"));
    EXPECT_FALSE(c.on("Abre"));
    EXPECT_FALSE(c.on("Salir"));
    EXPECT_FALSE(c.g.get<AnimationController>("Pantalla")->getBool("on"));
    c.hasta(t0, 0.98);
    EXPECT_FALSE(c.pm().movBool);
    c.hasta(t0, 1.02);
    EXPECT_TRUE(c.pm().movBool);
    EXPECT_FALSE(c.on("Sale"));
    EXPECT_FALSE(c.g.get<AnimationController>("Boy")->getBool("null"));
    EXPECT_FLOAT_EQ(c.g.find("Boy").get()->position().x, 0.5f);  // he comes out where he stands
    c.hasta(t0, 1.45);
    EXPECT_FALSE(c.on("Entra"));  // the area is still off
    c.hasta(t0, 1.6);
    // He stands at 0.5, still inside the area, so the offer returns because the collider is
    // switched on again and not because he walked in.
    EXPECT_TRUE(c.on("Entra"));
    EXPECT_TRUE(c.on("Hint"));
}

}  // namespace
}  // namespace umbral::test
