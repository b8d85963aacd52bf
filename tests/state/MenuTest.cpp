// The menu buttons, Continue's mapping from markers to scenes, and the ending screens.
#include "StateFixture.h"
#include "TextLabel.h"
#include "state/EleccionFinales.h"
#include "state/FinalesScript.h"
#include "state/ManagerStats.h"

namespace umbral::test {
namespace {

// Presses the menu buttons and loads the ending screens in a simulated game, then checks the
// scene, objects, labels and saved state that result. Each case builds its own StateGame and sets
// fields on the VerificarScene that g.v() returns. Where the menu is entered, Guardar must come
// first, because entering it reloads the saved record. A button call mostly just starts a
// timeline, so the tests step frames up to and past the moments of interest. The ending tests
// instead load a small scene from inline text, whose scripts read the same state.
TEST(Menu, ContinueLoadsTheSceneOfTheLastTrueMarker) {
    struct Case {
        std::set<std::string> markers;
        const char* scene;  // the scene after the load
        // The markers right after Continue acts, so a row can show that earlier markers are
        // dropped.
        std::set<std::string> after;
    };
    // Which marker counts as last is not the order of the set, which sorts by text:
    // scena_Alternative_0_1 sorts before scena_Alternative_1, yet its scene is the one loaded.
    // With scena_3 and scena_7 set, Scena_7 loads and scena_3 is cleared. The rows that end in
    // Test load nothing, since Test is the scene the fixture starts in.
    const Case cases[] = {
        {{"scena_5_2_4"}, "Scena_5_2_4", {"scena_5_2_4"}},
        {{"scena_3", "scena_7"}, "Scena_7", {"scena_7"}},
        {{"scena_Alternative_1", "scena_Alternative_0_1"},
         "Scena_Alternative_0.1",
         {"scena_Alternative_1", "scena_Alternative_0_1"}},
        {{"scena_2", "scena_Alternative_1"}, "Scena_Alternative_1", {"scena_Alternative_1"}},
        {{"scena_4", "scena_20"}, "Scena_4", {}},  // the closing row clears the markers before it
        {{"scena_20"}, "Test", {}},
        {{"scena_14_copia"}, "Test", {"scena_14_copia"}},
    };
    for (const Case& k : cases) {
        StateGame g;
        g.setMarkers(k.markers);
        // Calls the action itself and not the button, so the fade and its delay play no part here.
        g.v().AccionContinuar();
        // The tracking of the loaded scene then sets its marker again; look at the state before it.
        EXPECT_EQ(g.markers(), k.after) << k.scene;
        // The load takes effect in the next frame, and a frame of zero length is enough because no
        // time has to pass.
        g.engine().runFrame(0.0);
        EXPECT_EQ(g.engine().activeSceneName(), k.scene);
    }
}

// Continue and a confirmed new game share the same fade and delays and differ only in the scene
// they reach. A frame is 1/60 s: the old scene is still active after 257 frames, the new one is
// active by 259 (about 4.32 s), and GS/X is gone by 364 (about 6.07 s).
TEST(Menu, ContinueAndNewGameFollowTheirTimeline) {
    for (const bool nueva : {false, true}) {
        StateGame g(R"({"name": "Negro", "components": [{"type": "AnimationController"}]})");
        // The fixture's scene holds no link to the added animator, so it is connected by hand
        // before a button uses it.
        g.get<VerificarScene>("GS")->animatorNegro = g.find("Negro").get()->getRef<AnimationController>();
        // Gives Continue a scene of its own to reach; the new game must ignore this marker and
        // open Scena_0.0.1.
        g.v().scena_5_2_4 = true;
        g.v().Guardar();
        if (nueva)
            g.v().BotonSI();
        else
            g.v().BotonContinuar();
        EXPECT_TRUE(g.get<AnimationController>("Negro")->getBool("fadeInverse"));
        EXPECT_TRUE(g.find("GS/X").activeSelf());
        g.frames(257);  // 4.28 s
        EXPECT_EQ(g.engine().activeSceneName(), "Test");
        g.frames(2);
        EXPECT_EQ(g.engine().activeSceneName(), nueva ? "Scena_0.0.1" : "Scena_5_2_4");
        // GS/X has to outlast the scene change and is switched off only later in the timeline.
        EXPECT_TRUE(g.find("GS/X").activeSelf());
        g.frames(105);  // past 6 s
        EXPECT_FALSE(g.find("GS/X").activeSelf());
    }
}

TEST(Menu, NewGameAsksFirstOnlyWhenThereIsAGameToLose) {
    struct Case {
        std::set<std::string> markers;
        bool continueShown;
    };
    // The two scena_14 markers do not count as a game to lose, while scena_20 does, even though
    // Continue loads no scene for it alone.
    const Case cases[] = {
        {{}, false}, {{"scena_14_copia", "scena_14y15"}, false}, {{"scena_20"}, true}, {{"scena_1"}, true}};
    for (const Case& k : cases) {
        StateGame g;
        g.v().InicioJuego = true;
        g.setMarkers(k.markers);
        g.v().Guardar();
        g.enter("Scena_Menu");
        EXPECT_EQ(g.find("GS/Continuar").activeSelf(), k.continueShown);
        EXPECT_EQ(g.v().SeguroPanel, k.continueShown);
        g.v().BotonNuevaPartida();
        EXPECT_EQ(g.find("GS/Panel").activeSelf(), k.continueShown) << "confirmation panel";
        // One pending call may exist without a new game, so only more than one shows that its
        // timeline was started. Where the panel opens, nothing may be scheduled until the player
        // answers.
        EXPECT_EQ(g.engine().pendingCalls() > 1, !k.continueShown) << "a new game started at once";
        if (k.continueShown) {
            g.v().BotonNO();
            EXPECT_FALSE(g.find("GS/Panel").activeSelf());
        }
    }
}

TEST(Menu, ConfirmedNewGameResetsProgressButKeepsGhostExtrasAndLanguage) {
    // ghost_Obtenido must survive the reset with either value, and it also decides the first
    // scene.
    for (const bool ghost : {false, true}) {
        StateGame g;
        VerificarScene& v = g.v();
        v.InicioJuego = v.Extras = true;
        v.ghost_Obtenido = ghost;
        v.ghost_ON = true;
        v.Portugues = true;
        // A fresh record has Ingles on, so choosing Portuguese here lets a reset of the language
        // show.
        v.Ingles = false;
        v.Coleccionable_1 = true;
        v.numeroColeccionables = 1;
        v.final_2 = 4;
        v.numeroMuertesPronch = 3;
        v.minutos = 12;
        v.scena_9 = v.scena_14_copia = true;
        v.Guardar();
        g.enter("Scena_Menu");
        v.BotonNuevaPartida();
        v.BotonSI();
        g.frames(1);  // the menu's reload reads the reset record
        EXPECT_TRUE(g.markers().empty());
        EXPECT_FALSE(v.Coleccionable_1 || v.ghost_ON || v.SeguroPanel);
        // The four values start as 1, 4, 3 and 12, so a counter left as it was would make the sum
        // 20 or less but not 0.
        EXPECT_EQ(v.numeroColeccionables + v.final_2 + v.numeroMuertesPronch + v.minutos, 0);
        EXPECT_TRUE(v.Extras && v.InicioJuego && v.Portugues);
        EXPECT_EQ(v.ghost_Obtenido, ghost);
        EXPECT_TRUE(g.find("GS/Extras").activeSelf());
        // With the frame above this makes 261, about 4.35 s, just past the scene change of the
        // timeline.
        g.frames(260);
        EXPECT_EQ(g.engine().activeSceneName(), ghost ? "Scena_Ghost" : "Scena_0.0.1");
    }
}

TEST(Menu, ExtrasButtonLoadsTheGalleryAfterASecondAndItsFadeDropsThere) {
    StateGame g;
    g.v().InicioJuego = g.v().Extras = true;
    g.v().Guardar();
    g.enter("Scena_Menu");
    g.v().GoExtras();
    EXPECT_TRUE(g.find("GS/FadeExtras").activeSelf());
    // 62 frames are about 1.03 s, just past the one second delay.
    g.frames(62);
    EXPECT_EQ(g.engine().activeSceneName(), "Scena_Extras");
    g.frames(1);
    EXPECT_FALSE(g.find("GS/FadeExtras").activeSelf());
}

TEST(Endings, PendingPointsFromScenesAndTheChosenDialogue) {
    struct Case {
        int a, b, c;
        const char* log;
        const char* shown;
        const char* name[3];  // English, Spanish, Portuguese
    };
    // The highest score wins: 0, 3, 1 gives ending 1. A shared highest score, as in 1, 4, 4, falls
    // back to ending 0 and logs a tie, which 5, 1, 2 does not.
    const Case cases[] = {
        {0, 0, 0, "--empate-- Final_0", "D0", {"Reunion", "Reencuentro", "Reunião"}},
        {1, 4, 4, "--empate-- Final_0", "D0", {"Reunion", "Reencuentro", "Reunião"}},
        {0, 3, 1, "--Final_1--", "D1", {"Tragedy", "Tragedia", "Tragédia"}},
        {2, 1, 5, "--Final_2--", "D2", {"Hope", "Esperanza", "Esperança"}},
        {5, 1, 2, "--Final_0--", "D0", {"Reunion", "Reencuentro", "Reunião"}},
    };
    // The dialogues start inactive, so an active one was switched on by EleccionFinales, while
    // ManagerStats fills the name label.
    const std::string ending = R"({"name": "Fin", "components": [
        {"type": "EleccionFinales", "fields": {"DialogoFinal_0": "Fin/D0", "DialogoFinal_1": "Fin/D1", "DialogoFinal_2": "Fin/D2"}},
        {"type": "ManagerStats", "fields": {"TextFinal": "Fin/Nombre"}}],
      "children": [{"name": "D0", "active": false}, {"name": "D1", "active": false}, {"name": "D2", "active": false},
                   {"name": "Nombre", "components": [{"type": "TextLabel"}]}]})";
    for (const Case& k : cases) {
        for (int idioma = 0; idioma < 3; ++idioma) {
            StateGame g;
            g.v().final_0 = k.a;
            g.v().final_1 = k.b;
            g.v().final_2 = k.c;
            // If these were added, the row 5, 1, 2 would become 5, 11, 2 and choose ending 1.
            g.v().final_1_ = 10;  // pending points do not count
            g.v().Ingles = idioma == 0;
            g.v().Espanol = idioma == 1;
            g.v().Portugues = idioma == 2;
            g.frames(1);
            g.engine().loadSceneText("Scena_Fin", "{\"objects\": [" + ending + "]}", "ending");
            g.frames(2);
            EXPECT_EQ(g.log().back(), k.log);
            for (const char* d : {"D0", "D1", "D2"})
                EXPECT_EQ(g.find(std::string("Fin/") + d).activeSelf(), std::string(d) == k.shown) << d;
            EXPECT_EQ(g.get<TextLabel>("Fin/Nombre")->text, k.name[idioma]);
        }
    }
}

TEST(Endings, FinalesScriptAwardsPendingPointsAtStartAndOnCall) {
    StateGame g(R"({"name": "Eleccion", "components": [{"type": "FinalesScript", "fields": {
                    "AumentarEnStart": true, "AuFinal_0": true, "AuFinal_2": true}}]})");
    // The object leaves AuFinal_1 out, so only the first and third pending counts rise at start.
    EXPECT_EQ(std::make_tuple(g.v().final_0_, g.v().final_1_, g.v().final_2_), std::make_tuple(1, 0, 1));
    g.call("Eleccion", "AumentaFinal_1");
    g.call("Eleccion", "AumentaFinal_1");
    EXPECT_EQ(g.v().final_1_, 2);
    // The calls raise the pending count alone; the settled score stays untouched.
    EXPECT_EQ(g.v().final_1, 0);
}

TEST(Endings, StatisticsFormatTimeAndSumDeathsAtStart) {
    const std::string stats = R"({"name": "Stats", "components": [{"type": "ManagerStats", "fields": {
        "TiempoTotal": "Stats/Tiempo", "NumMuertesTotales": "Stats/Total", "NumMuertesBici": "Stats/Bici",
        "NumColeccionables": "Stats/Col", "Coleccionable_1": "Stats/I1", "Coleccionable_2": "Stats/I2",
        "Coleccionable_3": "Stats/I3"}}],
      "children": [{"name": "Tiempo", "components": [{"type": "TextLabel"}]},
                   {"name": "Total", "components": [{"type": "TextLabel"}]},
                   {"name": "Bici", "components": [{"type": "TextLabel"}]},
                   {"name": "Col", "components": [{"type": "TextLabel"}]},
                   {"name": "I1", "active": false}, {"name": "I2", "active": false}, {"name": "I3", "active": false}]})";
    struct Case {
        int h, m, s;
        const char* text;
    };
    // Each part is padded to two digits, so 1, 5, 9 reads 01 : 05 : 09.
    const Case cases[] = {{0, 7, 30, "00 : 07 : 30"}, {12, 0, 9, "12 : 00 : 09"}, {1, 5, 9, "01 : 05 : 09"}};
    for (const Case& k : cases) {
        StateGame g;
        VerificarScene& v = g.v();
        v.numeroMuertesBici = 2;
        v.numeroMuertesEd = 1;
        v.numeroMuertesNave = 3;
        v.numeroMuertesGusano = 4;
        v.numeroMuertesPronch = 5;
        // Fight deaths stay out of the total: 2 + 1 + 3 + 4 + 5 is 15, and this value would make
        // it 115.
        v.numeroMuertesFight = 100;
        // Leaving out the second collectible shows that each icon follows its own flag and not the
        // count of 2.
        v.Coleccionable_1 = v.Coleccionable_3 = true;
        v.numeroColeccionables = 2;
        g.engine().loadSceneText("Scena_Estadisticas", "{\"objects\": [" + stats + "]}", "stats");
        v.horas = k.h;
        v.minutos = k.m;
        v.segundos = k.s;
        g.frames(1);
        EXPECT_EQ(g.get<TextLabel>("Stats/Tiempo")->text, k.text);
        EXPECT_EQ(g.get<TextLabel>("Stats/Total")->text, "15");
        EXPECT_EQ(g.get<TextLabel>("Stats/Col")->text, "2");
        EXPECT_TRUE(g.find("Stats/I1").activeSelf() && g.find("Stats/I3").activeSelf());
        EXPECT_FALSE(g.find("Stats/I2").activeSelf());
        // A death while the screen is up moves its own label but not the total summed at start.
        v.numeroMuertesBici = 3;
        g.frames(1);
        EXPECT_EQ(g.get<TextLabel>("Stats/Bici")->text, "3");
        EXPECT_EQ(g.get<TextLabel>("Stats/Total")->text, "15");
    }
}

}  // namespace
}  // namespace umbral::test
