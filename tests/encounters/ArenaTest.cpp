// The boss arena's pieces: the zones that tell the boss where the boy is, the fire zones, the
// fire lever's cycle, the jump trigger and the wall ledge, the hint panels after fight deaths
// and the chance apparition at the edges of its roll.
#include <nlohmann/json.hpp>

#include "AnimationController.h"
#include "Collider.h"
#include "PronchArena.h"
#include "Random.h"
#include "SoundSource.h"
#include "encounters/AparicionesAleatorias.h"
#include "encounters/DañoFuegoScript.h"
#include "encounters/FuegoScript.h"
#include "encounters/SaltarScript.h"
#include "state/VerificarScene.h"
#include "world/PlayerMove.h"

namespace umbral::test {
namespace {

// Reads a field through the class information, so one test body can serve classes with different
// flags. A name the class does not have also gives false, so a lowered flag means something only
// next to a check that sees it raised.
bool boolField(const Component& c, const std::string& name) {
    const FieldInfo* f = c.classInfo().findField(name);
    return f && f->write(c).get<bool>();
}

struct Zone {
    const char* name;
    const char* type;
    const char* fields;
    const char* on;   // the flag raised while the boy is inside
    const char* off;  // a flag that must stay down ("" for none)
    // False for a zone whose fields choose nothing: the boy inside must leave the flag down.
    bool raised;
};

class ArenaZones : public ::testing::TestWithParam<Zone> {};

TEST_P(ArenaZones, FollowTheBoyAndNobodyElse) {
    const Zone& z = GetParam();
    TestGame g(std::string(R"({"objects": [
      {"name": "Zona", "components": [{"type": "Collider", "fields": {"size": [2, 2], "trigger": true}},
                                      {"type": ")") +
               z.type + R"(", "fields": )" + z.fields + R"(}]},
      {"name": "Boy", "tag": "Player", "position": [-10, 0], "components": [{"type": "Collider"}]},
      {"name": "Otro", "tag": "boss", "position": [10, 0], "components": [{"type": "Collider"}]}]})");
    // Index 1 is the zone script, as the Collider is listed first in the scene text above.
    Component& zona = *g.find("Zona").get()->components()[1];
    auto put = [&](const char* who, float x) {
        g.find(who).get()->setPosition({x, 0, 0});
        g.frames(3);
    };
    // Otro goes in first and stays there to the end, so the last check also shows that he does not
    // hold the flag up once the boy has left.
    put("Otro", 0);
    EXPECT_FALSE(boolField(zona, z.on));
    put("Boy", 0);
    EXPECT_EQ(boolField(zona, z.on), z.raised);
    if (*z.off) {
        EXPECT_FALSE(boolField(zona, z.off));
    }
    put("Boy", -10);
    EXPECT_FALSE(boolField(zona, z.on));
}

// AceleradorScript appears three times: A raises only Acelera, M raises only MoverCamera, and with
// neither set both stay down.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArenaZones,
    ::testing::Values(Zone{"Right", "DerechaScript", "{}", "MoverDerecha", "", true},
                      Zone{"Left", "HizquierdaScript", "{}", "MoverHizquierda", "", true},
                      Zone{"Facing", "FlipDerecha", "{}", "XDerecha", "", true},
                      Zone{"Speed", "AceleradorScript", R"({"A": true})", "Acelera", "MoverCamera", true},
                      Zone{"Camera", "AceleradorScript", R"({"M": true})", "MoverCamera", "Acelera", true},
                      Zone{"SpeedZoneUnconfigured", "AceleradorScript", "{}", "Acelera", "MoverCamera", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Two things are tracked apart: contadorDañoPlayer on the boss counts the burns, and
// dañoPlayerFuego on the fire marks the boy. Both the burn and the clearing of the mark depend on
// the boss not burning, which is why the steps move boss and boy in turn.
TEST(ArenaFire, BurnsTheBoyOnlyWhileTheBossIsNotBurning) {
    PronchArena a;
    a.game().frames(1);
    DañoFuegoScript& fuego = a.at<DañoFuegoScript>("Fuego_3");
    a.moveTo("Boy", 50);
    a.game().frames(3);
    EXPECT_TRUE(fuego.dañoPlayerFuego);
    EXPECT_EQ(a.jefe().contadorDañoPlayer, 1);
    EXPECT_TRUE(a.shown("FuegoNiño"));
    EXPECT_TRUE(a.shown("Sangre"));
    EXPECT_TRUE(a.flag("Camara", "shakeGrande"));

    // The boss walks into another fire: the boy leaving now keeps his mark.
    a.moveTo("Boss", 40);
    a.game().frames(2);
    a.moveTo("Boy", -20);
    a.game().frames(2);
    EXPECT_TRUE(fuego.dañoPlayerFuego);
    // Entering again while the boss burns costs nothing.
    a.moveTo("Boy", 50);
    a.game().frames(2);
    a.moveTo("Boy", -20);
    a.game().frames(2);
    EXPECT_EQ(a.jefe().contadorDañoPlayer, 1);
    EXPECT_TRUE(fuego.dañoPlayerFuego);

    // Out of the fire and 3 s later the fire burns again; a leave now clears the mark.
    a.moveTo("Boss", 0);
    // 3.2 s leaves a margin over the 3 s wait, and the count below then goes from 1 to 2.
    a.seconds(3.2);
    EXPECT_TRUE(a.jefe().dañoPorFuego);
    a.moveTo("Boy", 50);
    a.game().frames(2);
    EXPECT_EQ(a.jefe().contadorDañoPlayer, 2);
    a.moveTo("Boy", -20);
    a.game().frames(2);
    EXPECT_FALSE(fuego.dañoPlayerFuego);
}

TEST(ArenaJump, TriggerSwitchesItselfOffASecondAfterTheBoyStepsIn) {
    PronchArena a;
    a.find("Warps").setActive(false);
    a.find("Salto").setActive(true);
    a.moveTo("Boy", 60);
    a.game().frames(3);
    SaltarScript& salto = a.at<SaltarScript>("Salto");
    EXPECT_TRUE(salto.SaltarBool);
    // With the 3 frames above this is 0.95 s after the boy was moved, and 0.2 s more makes 1.15 s,
    // so the checks lie on both sides of one second.
    a.seconds(0.9);
    EXPECT_TRUE(a.shown("Salto"));
    a.seconds(0.2);
    EXPECT_FALSE(a.shown("Salto"));
    EXPECT_FALSE(salto.SaltarBool);  // switching off reports the boy's leave
    EXPECT_TRUE(a.shown("Warps"));
}

// Times are seconds counted from the boy being put on the ledge. backAt is read only when leaveAt
// is not negative, and has to lie after it.
struct Ledge {
    const char* name;
    double leaveAt;  // negative: he stays
    double backAt;   // negative: he stays away
    bool dies;
};

class ArenaLedge : public ::testing::TestWithParam<Ledge> {};

// The checks follow one timeline: the warps go at about 29 s if the boy is on the ledge, he dies
// at about 30.5 s, the fade is on by 31.6 s and Scena_18 is active by 33.1 s. A boy who left for
// good goes through the same times with the opposite results.
TEST_P(ArenaLedge, KillsABoyOnItWhenACheckFallsDue) {
    const Ledge& c = GetParam();
    PronchArena a;
    a.game().frames(1);
    a.moveTo("Boy", 70);
    a.game().frames(2);
    // Stepping on the ledge raises TpCentro and lowers poderSaltar_3; leaving, further down,
    // reverses both. The boss stands at his fixed spot within one more frame.
    EXPECT_TRUE(a.jefe().TpCentro);
    EXPECT_FALSE(a.jefe().poderSaltar_3);
    a.game().frames(1);
    EXPECT_NEAR(a.find("Boss").get()->position().x, 7.79f, 1e-4f);
    EXPECT_NEAR(a.find("Boss").get()->position().y, -12.025f, 1e-4f);
    // Three frames have run since the boy was moved, 2 + 1. until() turns times on this clock into
    // differences, for example 5 - 0.05 = 4.95 s. The two frames after a leave are not added to t,
    // so from then on the game is 2/60 s further than t says.
    double t = 3.0 / 60;
    auto until = [&](double when) {
        a.seconds(when - t);
        t = when;
    };
    if (c.leaveAt >= 0) {
        until(c.leaveAt);
        a.moveTo("Boy", -20);
        a.game().frames(2);
        EXPECT_FALSE(a.jefe().TpCentro);
        EXPECT_TRUE(a.jefe().poderSaltar_3);
        if (c.backAt >= 0) {
            until(c.backAt);
            a.moveTo("Boy", 70);
        }
    }
    until(28.9);
    EXPECT_TRUE(a.shown("Warps"));
    until(29.2);
    // LeavesForGood gives 5 >= 0 and -1 < 0, so the warps remain; with a return at 28 the second
    // half is false and they are gone.
    EXPECT_EQ(a.shown("Warps"), c.leaveAt >= 0 && c.backAt < 0);  // a boy on the ledge at 29 s loses them
    until(30.45);
    EXPECT_TRUE(a.at<PlayerMove>("Boy").movBool);
    until(30.65);
    EXPECT_EQ(a.at<PlayerMove>("Boy").movBool, !c.dies);
    EXPECT_EQ(a.flag("Boy", "muerto"), c.dies);
    EXPECT_EQ(a.shown("SalirPronch"), c.dies);
    EXPECT_EQ(a.shown("SangreEnPantalla"), c.dies);
    EXPECT_EQ(a.flag("Camara", "shakeGrande"), c.dies);
    until(31.6);
    EXPECT_EQ(a.flag("Fundido", "fadepuertas"), c.dies);
    // This death does not go into numeroMuertesPronch, so the count is 0 whichever way the case
    // ends.
    EXPECT_EQ(a.game().get<VerificarScene>("Estado")->numeroMuertesPronch, 0);
    until(33.1);
    EXPECT_EQ(a.engine().activeSceneName(), c.dies ? "Scena_18" : "Test");
}

INSTANTIATE_TEST_SUITE_P(Cases, ArenaLedge,
                         ::testing::Values(Ledge{"Stays", -1, -1, true}, Ledge{"LeavesForGood", 5, -1, false},
                                           Ledge{"BackWhenTheFirstCheckFalls", 5, 28, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Tentacles {
    const char* name;
    int hits;
    bool hidden;
};

class ArenaTentacles : public ::testing::TestWithParam<Tentacles> {};

TEST_P(ArenaTentacles, HideFromTheFifthHitAndComeBack) {
    PronchArena a;
    // The hit count is set directly instead of being fought for. With 5 or 10 hits the call hides
    // the tentacles at once, with 4 it leaves them alone. After 2.1 s they are shown in all three
    // cases.
    a.jefe().contadorDaño = GetParam().hits;
    a.game().frames(1);
    a.game().call("Pared", "DesactivadorTentaculoFunsion");
    EXPECT_EQ(a.shown("Tentaculos"), !GetParam().hidden);
    a.seconds(2.1);
    EXPECT_TRUE(a.shown("Tentaculos"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ArenaTentacles,
                         ::testing::Values(Tentacles{"Fourth", 4, false}, Tentacles{"Fifth", 5, true},
                                           Tentacles{"Tenth", 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArenaLedge, HitSoundMutesWithItsObject) {
    PronchArena a;
    a.game().frames(1);
    a.game().call("Pared", "MuteSoudHit");
    EXPECT_TRUE(a.at<SoundSource>("SonidoGolpe").mute);
    EXPECT_FALSE(a.shown("ObjetoGolpe"));
    a.game().call("Pared", "DesmuteSoudHit");
    EXPECT_FALSE(a.at<SoundSource>("SonidoGolpe").mute);
    EXPECT_TRUE(a.shown("ObjetoGolpe"));
}

// The lever starts ready: Verde and ColliderFuego are active and Rojo is off. The script points at
// its own object for the animator and the collider, and the button calls OnFuego by name, so
// renaming either the object or the method breaks the click.
const char* kLever = R"({"objects": [
  {"name": "Palanca", "components": [
    {"type": "Collider", "fields": {"size": [1, 1], "trigger": true}}, {"type": "AnimationController"},
    {"type": "FuegoScript", "fields": {"animator": "Palanca", "Luz": "Llamas", "Boton": "Canvas/Boton",
      "Interrogante": "Interrogante", "LuzVerde": "Verde", "LuzRojo": "Rojo", "Collider_": "Palanca",
      "Collider_Fuego": "ColliderFuego"}}]},
  {"name": "Llamas", "active": false}, {"name": "Interrogante", "active": false}, {"name": "Verde"},
  {"name": "Rojo", "active": false}, {"name": "ColliderFuego"},
  {"name": "Boy", "tag": "Player", "position": [-10, 0], "components": [{"type": "Collider"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Boton", "active": false, "components": [{"type": "Button", "fields": {
      "size": [80, 80], "onClick": [{"target": "Palanca", "method": "OnFuego"}]}}]}]}]})";

TEST(ArenaLever, PullsOnlyWhenReadyAndRechargesInThirtySeconds) {
    TestGame g(kLever);
    FuegoScript& lever = *g.get<FuegoScript>("Palanca");
    auto shown = [&](const char* p) { return g.find(p).activeSelf(); };
    g.frames(1);
    // Calling the method directly bypasses the button, so this shows that the lever itself refuses
    // a pull without the boy in its area.
    lever.OnFuego();  // nobody at the lever
    EXPECT_FALSE(lever.LuzRojaBool);

    g.find("Boy").get()->setPosition({0, 0, 0});
    g.frames(2);
    EXPECT_TRUE(shown("Interrogante"));
    EXPECT_TRUE(shown("Canvas/Boton"));
    ASSERT_TRUE(g.click("Canvas/Boton"));
    EXPECT_TRUE(lever.LuzRojaBool);
    EXPECT_FALSE(g.get<Collider>("Palanca")->enabled);
    EXPECT_FALSE(shown("Verde"));
    EXPECT_TRUE(shown("Rojo"));
    EXPECT_FALSE(shown("Canvas/Boton"));
    EXPECT_TRUE(g.get<AnimationController>("Palanca")->getBool("on"));
    // Counts whole frames from the pull so that rounding does not add up. The 0.5 rounds to the
    // nearest frame: 0.35 s is 21 frames, and a product of 20.99 would otherwise be cut to 20.
    int frame = 0;  // frames since the pull
    auto until = [&](double s) {
        const int to = static_cast<int>(s * 60.0 + 0.5);
        g.frames(to - frame);
        frame = to;
    };
    until(0.05);
    EXPECT_FALSE(shown("Interrogante"));  // its area went off with the boy inside
    EXPECT_FALSE(shown("Llamas"));
    until(0.35);
    EXPECT_TRUE(shown("Llamas"));
    // The parts end one after another: the fire's collider at about 2.2 s, the flames between 2.25
    // and 2.45 s, and the lever's "on" flag by 2.95 s.
    until(2.15);
    EXPECT_TRUE(shown("ColliderFuego"));
    until(2.25);
    EXPECT_FALSE(shown("ColliderFuego"));
    EXPECT_TRUE(shown("Llamas"));
    until(2.45);
    EXPECT_FALSE(shown("Llamas"));
    EXPECT_TRUE(g.get<AnimationController>("Palanca")->getBool("on"));
    until(2.95);
    EXPECT_FALSE(g.get<AnimationController>("Palanca")->getBool("on"));
    // poderUsar() is true here although the recharge is still running, so it does not tell whether
    // the lever is ready.
    EXPECT_TRUE(lever.poderUsar());
    EXPECT_FALSE(g.click("Canvas/Boton"));  // hidden while recharging

    until(29.95);
    EXPECT_TRUE(shown("Rojo"));
    EXPECT_FALSE(g.click("Canvas/Boton"));
    until(30.05);  // ready, and the boy still stands at it
    EXPECT_TRUE(shown("Verde"));
    EXPECT_FALSE(shown("Rojo"));
    EXPECT_TRUE(shown("ColliderFuego"));
    EXPECT_FALSE(lever.LuzRojaBool);
    EXPECT_TRUE(g.get<Collider>("Palanca")->enabled);
    // The collider has just come back on; two frames let it find the boy already inside, which
    // brings the button back without his stepping out.
    g.frames(2);
    EXPECT_TRUE(shown("Canvas/Boton"));
    EXPECT_TRUE(g.click("Canvas/Boton"));
    EXPECT_TRUE(lever.LuzRojaBool);
}

// ContadorMuertesFight is used in two roles: with DetectorMuertes it counts the death, with the
// panel references it opens the hint.
const char* kHints = R"({"objects": [
  {"name": "Estado", "tag": "On", "components": [{"type": "VerificarScene"}]},
  {"name": "Contador", "components": [{"type": "ContadorMuertesFight", "fields": {"DetectorMuertes": true}}]},
  {"name": "Consejos", "components": [{"type": "ContadorMuertesFight", "fields": {
    "PanelConsejo": "Panel", "Consejo_1": "Panel/C1", "Consejo_2": "Panel/C2", "Consejo_3": "Panel/C3"}}]},
  {"name": "Panel", "active": false, "children": [
    {"name": "C1", "active": false}, {"name": "C2", "active": false}, {"name": "C3", "active": false}]}]})";

struct Hint {
    const char* name;
    int deathsBefore;   // counted before this start of the scene
    const char* shows;  // "" for none
};

class ArenaHints : public ::testing::TestWithParam<Hint> {};

TEST_P(ArenaHints, OpenOnExactlyTheThirdSixthAndNinthDeath) {
    const Hint& c = GetParam();
    TestGame g(kHints);
    // Set before the first frame, as the start of the scene adds one to it: 2 becomes 3 and opens
    // C1, while 3 becomes 4 and opens nothing.
    g.get<VerificarScene>("Estado")->numeroMuertesFight = c.deathsBefore;
    g.frames(2);
    EXPECT_EQ(g.get<VerificarScene>("Estado")->numeroMuertesFight, c.deathsBefore + 1);
    const std::string shows = c.shows;
    EXPECT_EQ(g.find("Panel").activeSelf(), !shows.empty());
    for (const char* hint : {"C1", "C2", "C3"})
        EXPECT_EQ(g.find(std::string("Panel/") + hint).activeSelf(), shows == hint) << hint;
}

INSTANTIATE_TEST_SUITE_P(Cases, ArenaHints,
                         ::testing::Values(Hint{"Second", 1, ""}, Hint{"Third", 2, "C1"}, Hint{"Fourth", 3, ""},
                                           Hint{"Sixth", 5, "C2"}, Hint{"Ninth", 8, "C3"}, Hint{"Tenth", 9, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArenaHints, EveryStartOfTheSceneCountsOnce) {
    TestGame g(kHints);
    // Thirty frames, to show that the count goes up once per start and not per frame; the second
    // load makes it 2.
    g.frames(30);
    g.engine().loadSceneText("Test", kHints, "test scene");
    g.frames(30);
    // The game state came through the load; the new scene's copy of it removed itself.
    EXPECT_EQ(g.engine().instance<VerificarScene>().get()->numeroMuertesFight, 2);
}

const char* kApparition = R"({"objects": [
  {"name": "Aparicion", "components": [{"type": "AparicionesAleatorias", "fields": {
    "Sombra": "Sombra", "SombraWalk": "SombraWalk", "ButtonSombra": "ButtonSombra",
    "Pronch": "Pronch", "PronchSusto": "PronchSusto", "ButtonPronch": "ButtonPronch"}}]},
  {"name": "Sombra", "active": false}, {"name": "SombraWalk", "active": false},
  {"name": "ButtonSombra", "active": false}, {"name": "Pronch", "active": false},
  {"name": "PronchSusto", "active": false}, {"name": "ButtonPronch", "active": false}]})";

struct Apparition {
    const char* name;
    int roll;
    bool shadow;
    bool pronch;
};

class ArenaApparition : public ::testing::TestWithParam<Apparition> {};

TEST_P(ArenaApparition, ShowsWhatTheRollSays) {
    const Apparition& c = GetParam();
    // The seed is chosen so that the roll among 0, 1 and 2 comes out as the case wants, which
    // makes chance repeatable.
    TestGame g(kApparition, seedGiving(0, 3, c.roll));
    g.frames(1);
    EXPECT_EQ(g.get<AparicionesAleatorias>("Aparicion")->numero, c.roll);
    EXPECT_EQ(g.find("Sombra").activeSelf(), c.shadow);
    EXPECT_EQ(g.find("ButtonSombra").activeSelf(), c.shadow);
    EXPECT_EQ(g.find("Pronch").activeSelf(), c.pronch);
    EXPECT_EQ(g.find("ButtonPronch").activeSelf(), c.pronch);
    // The follow-up action is tried only on the figure that appeared. Both actions put their
    // button away; SustoPronch also hides Pronch as PronchSusto takes its place.
    if (c.shadow) {
        g.call("Aparicion", "MueveSombra");
        EXPECT_TRUE(g.find("SombraWalk").activeSelf());
        EXPECT_FALSE(g.find("ButtonSombra").activeSelf());
    }
    if (c.pronch) {
        g.call("Aparicion", "SustoPronch");
        EXPECT_FALSE(g.find("Pronch").activeSelf());
        EXPECT_TRUE(g.find("PronchSusto").activeSelf());
        EXPECT_FALSE(g.find("ButtonPronch").activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ArenaApparition,
                         ::testing::Values(Apparition{"Bottom", 0, false, false}, Apparition{"Shadow", 1, true, false},
                                           Apparition{"Top", 2, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Missing {
    const char* name;
    const char* component;  // on a trigger area at the origin
    const char* says;       // what its one log line says
};

class ArenaMissing : public ::testing::TestWithParam<Missing> {};

// The component under test is placed without the references it needs. It must say so in one log
// line and keep running while bodies enter and leave.
TEST_P(ArenaMissing, SceneDataWithoutItsReferencesIsToldOnceAndPlaysOn) {
    const Missing& c = GetParam();
    TestGame g(std::string(R"({"objects": [
      {"name": "Pieza", "components": [{"type": "Collider", "fields": {"size": [2, 2], "trigger": true}}, )") +
               c.component + R"(]},
      {"name": "Boy", "tag": "Player", "position": [-10, 0], "components": [{"type": "Collider"}]},
      {"name": "Jefe", "tag": "boss", "position": [10, 0], "components": [{"type": "Collider"}]}]})");
    g.frames(2);
    // Both go in and out, with 120 frames after each move, so a message repeated per contact or
    // per frame would show up in the count.
    for (const char* who : {"Boy", "Jefe"}) g.find(who).get()->setPosition({0, 0, 0});
    g.frames(120);
    for (const char* who : {"Boy", "Jefe"}) g.find(who).get()->setPosition({-10, 0, 0});
    g.frames(120);
    int lines = 0;
    for (const std::string& l : g.log()) lines += l.find(c.says) != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(g.log().size(), 1u) << g.log().back();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArenaMissing,
    ::testing::Values(
        Missing{"FireZone", R"({"type": "DañoFuegoScript"})", "DañoFuegoScript on Pieza: no PronchJefe_"},
        Missing{"StrikeZone",
                R"({"type": "HitDañoScript", "fields": {"ColliderSolo": true, "UsarParaPoderSaltar": true}})",
                "HitDañoScript on Pieza: no PronchJefe_"},
        Missing{"Ledge", R"({"type": "SaltarScript", "fields": {"ParedBool": true}})",
                "SaltarScript on Pieza: a ledge without PronchJefe_"},
        Missing{"DeathCounter", R"({"type": "ContadorMuertesFight", "fields": {"DetectorMuertes": true}})",
                "ContadorMuertesFight on Pieza: no game state"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArenaMissing, BossWithoutBodyOrGameStateStillFights) {
    TestGame g(
        R"({"objects": [{"name": "Jefe", "components": [{"type": "PronchJefe", "fields": {"contadorDañoPlayer": 2}}]}]})");
    // contadorDañoPlayer starts at 2, which is enough for the death to run without a hit. Once the
    // scene has changed, Jefe could no longer be looked up for the last checks.
    g.frames(60);  // before the death's scene change
    // ASSERT, since the next two lines index the log; they also fix the order of the two messages.
    ASSERT_EQ(g.log().size(), 2u);
    EXPECT_NE(g.log()[0].find("PronchJefe on Jefe: no Jefe"), std::string::npos) << g.log()[0];
    EXPECT_NE(g.log()[1].find("PronchJefe on Jefe: no game state"), std::string::npos) << g.log()[1];
    ASSERT_NE(g.get<PronchJefe>("Jefe"), nullptr);
    EXPECT_TRUE(g.get<PronchJefe>("Jefe")->muere());  // the death ran, with nothing to count it on
}

}  // namespace
}  // namespace umbral::test
