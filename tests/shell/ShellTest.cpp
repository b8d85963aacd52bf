// The shell: loading screen, scene-change trigger, survivors, translated texts, the pause menu,
// the frame-rate overlay and the review prompt.
#include <cmath>
#include <vector>

#include "Gui.h"
#include "Harness.h"
#include "Image.h"
#include "Review.h"
#include "SceneObject.h"
#include "TextLabel.h"
#include "shell/ActivadorColliderScript.h"
#include "shell/MostrarFPS.h"
#include "shell/PantallaDeCarga.h"
#include "shell/Pausa.h"
#include "shell/TraduccionBotones.h"
#include "state/SaveFile.h"
#include "state/VerificarScene.h"

namespace umbral::test {
namespace {

// Loading this leaves only the objects that survive a scene change, so whatever is found
// afterwards was kept.
const std::string kEmpty = R"({"objects": []})";

// Wraps a comma-separated list of JSON objects, without brackets, into a scene that also holds the
// game state as "GS". The separating comma is added only when the list isn't empty, or the JSON
// would not parse.
std::string withState(const std::string& objects) {
    return R"({"objects": [{"name": "GS", "tag": "On", "components": [{"type": "VerificarScene"}]})" +
           (objects.empty() ? "" : "," + objects) + "]}";
}

// Records each new opacity of the loading image together with the active scene, then checks both
// sequences. The scene may change only once the image covers the old one completely.
TEST(PantallaDeCarga, FadesInLoadsWaitsForTheSceneAndFadesOut) {
    struct Case {
        float in, out;
        std::vector<float> painted;  // opacities painted, frame by frame, from the request on
    };
    // Both speeds are opacity steps per frame, and the rise isn't cut at 1. In the second case 0.9
    // goes on to 1.2, the fall starts from there with 0.7 and 0.2, and the next step would be
    // below zero, where the image is switched off.
    const Case cases[] = {
        {0.5f, 0.5f, {0.0f, 0.5f, 1.0f, 0.5f}},
        {0.3f, 0.5f, {0.0f, 0.3f, 0.6f, 0.9f, 1.2f, 0.7f, 0.2f}},
    };
    for (const Case& k : cases) {
        TestGame g(R"({"objects": [{"name": "Carga", "components": [{"type": "PantallaDeCarga", "fields": {
            "imageDeCarga": "Carga/Imagen", "velocidadAparecer": )" +
                   std::to_string(k.in) + R"(, "velocidadOcultar": )" + std::to_string(k.out) + R"(}}],
            "children": [{"name": "Imagen", "components": [{"type": "Image", "fields": {"color": [0.1, 0.2, 0.3, 1]}}]}]}]})");
        EXPECT_FALSE(g.find("Carga/Imagen").activeSelf());
        g.call("Carga", "CargarEscena", "Scena_2");
        std::vector<float> painted;
        std::vector<std::string> scenes;
        // The limit of 20 frames keeps a screen that never hides from hanging the test; the last
        // check of the case then reports it.
        for (int i = 0; i < 20 && g.find("Carga/Imagen").activeSelf(); ++i) {
            const Image* img = g.get<Image>("Carga/Imagen");
            // Repeated opacities are recorded once, so the expected lists don't depend on how many
            // frames the screen waits at full cover.
            if (painted.empty() || std::abs(painted.back() - img->color.a) > 1e-4f) {
                painted.push_back(img->color.a);
                // The first value that reaches 1 already belongs to the new scene: in the first
                // case 0 and 0.5 are seen over "Test", then 1 and the falling 0.5 over "Scena_2".
                scenes.push_back(g.engine().activeSceneName());
            }
            // The fade may change only the alpha; the colour set in the scene has to stay.
            EXPECT_FLOAT_EQ(img->color.b, 0.3f);
            g.frames(1);
        }
        // Must stop the test on a mismatch, since the loops below index both lists by the same
        // counter.
        ASSERT_EQ(painted.size(), k.painted.size()) << k.in;
        for (size_t i = 0; i < painted.size(); ++i)
            EXPECT_NEAR(painted[i], k.painted[i], 1e-4f) << k.in << " step " << i;
        // Everything up to the full opacity is painted over the old scene, the rest over the new one.
        for (size_t i = 0; i < painted.size(); ++i)
            EXPECT_EQ(scenes[i], painted[i] < 1.0f && (i == 0 || painted[i] > painted[i - 1]) ? "Test" : "Scena_2");
        EXPECT_FALSE(g.find("Carga/Imagen").activeSelf());
    }
}

// Loads the same scene text twice, so a second loading screen arrives while the first is still
// alive, and then changes scene once more to show that the first one still serves.
TEST(PantallaDeCarga, LaterCopyRemovesItselfAndTheFirstKeepsWorking) {
    const std::string scene = R"({"objects": [{"name": "Carga", "components": [{"type": "PantallaDeCarga", "fields": {
        "imageDeCarga": "Carga/Imagen"}}], "children": [{"name": "Imagen", "components": [{"type": "Image"}]}]},
        {"name": "Clic", "components": [{"type": "CambiarScena", "fields": {"cargarEscena": 1}}]}]})";
    TestGame g(scene);
    // Taken before the second load, so that the identity check below compares with the original
    // object and not with one that merely has the same name.
    const ObjectRef first = g.find("Carga");
    g.engine().loadSceneText("Scena_3", scene, "copy");
    g.frames(1);
    EXPECT_EQ(g.engine().roots().size(), 2u);  // the kept screen and the new clicker
    EXPECT_TRUE(g.engine().instance<PantallaDeCarga>().object() == first);
    // This clicker came with the second copy of the scene, while the loading screen it has to work
    // with is the one kept from the first.
    g.call("Clic", "Click");
    g.frames(4);
    EXPECT_EQ(g.engine().activeSceneName(), "Escena2");
}

// Moves a collider in and out of the trigger twice and checks what lasts. The trigger's "on"
// follows the contact, the activated objects stay active after the contact ends, and the death is
// counted once however often the player returns.
TEST(ActivadorColliderScript, FiresForItsTagAndCountsOneDeathPerSceneRun) {
    struct Case {
        bool changeScene;
        const char* tag;
        bool fires;
    };
    // The cases are a plain activation, an activation that also changes scene and so counts a
    // death, and a collider with the wrong tag, which must do nothing even though a scene change
    // is set.
    const Case cases[] = {{false, "Player", true}, {true, "Player", true}, {true, "enemy", false}};
    for (const Case& k : cases) {
        TestGame g(withState(
            R"({"name": "Trigger", "components": [
              {"type": "Collider", "fields": {"size": [1, 1], "trigger": true}},
              {"type": "ActivadorColliderScript", "fields": {"Tag": "Player", "ActivarObjeto": true, "objeto": "Objeto",
               "ChangeScene": )" +
            std::string(k.changeScene ? "true" : "false") +
            R"(, "ChangeTime": 0.5, "NullAllButtons": "Bloqueo"}}]},
            {"name": "Objeto", "active": false}, {"name": "Bloqueo", "active": false},
            {"name": "Boy", "tag": ")" +
            std::string(k.tag) +
            R"(", "position": [5, 0], "components": [{"type": "Collider", "fields": {"size": [0.5, 0.5]}}]})"));
        g.frames(2);
        SceneObject* boy = g.find("Boy").get();
        auto* trigger = g.get<ActivadorColliderScript>("Trigger");
        auto* estado = g.get<VerificarScene>("GS");
        // Two visits take 12 frames, about 0.2 seconds at 60 frames a second. That is well inside
        // the ChangeTime of 0.5, so the trigger's scene is still loaded while the pointers above
        // are in use. Keep it so when adding frames.
        for (int visit = 0; visit < 2; ++visit) {
            boy->setPosition({0, 0, 0});
            g.frames(3);
            EXPECT_EQ(trigger->on, k.fires);
            boy->setPosition({5, 0, 0});
            g.frames(3);
            EXPECT_FALSE(trigger->on);
        }
        EXPECT_EQ(g.find("Objeto").activeSelf(), k.fires);
        // The button blocker belongs to the scene change, so a trigger that only activates its
        // object must leave the buttons usable.
        EXPECT_EQ(g.find("Bloqueo").activeSelf(), k.fires && k.changeScene);
        const int deaths = k.fires && k.changeScene ? 1 : 0;
        EXPECT_EQ(estado->numeroMuertesEd, deaths);
        // A separate store reads the file itself, so a count that was raised only in memory would
        // not pass.
        SaveStore store(g.engine().storage(), g.engine().log());
        auto onDisk = store.load();
        // With no save file the count is taken as zero, which is what the cases without a death
        // expect.
        EXPECT_EQ(onDisk ? onDisk->numeroMuertesEd : 0, deaths) << "the death is saved at once";
        // Half a second more, which together with the frames of the visits takes the run past
        // ChangeTime.
        g.frames(30);
        EXPECT_EQ(g.engine().activeSceneName(), deaths ? "Scena_5_2_3" : "Test");
    }
}

// The two objects carry different classes, so both survive, while a second copy of either class
// goes. Despite its name, DesactivaEnMenu leaves A active in the menu and hides it in other
// scenes.
TEST(DontDestroyScript, OneSurvivorPerClassAndTheMenuOnlyCopyHidesElsewhere) {
    const std::string scene = R"({"objects": [
        {"name": "A", "components": [{"type": "DontDestroyScript", "fields": {"DesactivaEnMenu": true}}]},
        {"name": "B", "components": [{"type": "DontDestroyScript_2"}]}]})";
    // The game starts without a scene so that the first one can be loaded under the name
    // "Scena_Menu", on which the hiding depends.
    TestGame g("");
    g.engine().loadSceneText("Scena_Menu", scene, "menu");
    g.frames(2);
    EXPECT_TRUE(g.find("A").activeSelf());
    g.engine().loadSceneText("Scena_Menu", scene, "menu again");
    g.frames(1);
    // Two roots and not four: the copies that came with the second load have removed themselves.
    EXPECT_EQ(g.engine().roots().size(), 2u);
    g.engine().loadSceneText("Scena_2", kEmpty, "play");
    g.frames(1);
    // A is only inactive, not destroyed; it is still found by name after the change.
    EXPECT_FALSE(g.find("A").activeSelf());
    EXPECT_TRUE(g.find("B").activeSelf());
}

// A menu scene with the game state, the interface texts and one translatable label.
const std::string kTextos = withState(R"({"name": "Textos", "components": [{"type": "TraduccionBotones", "fields": {
      "VerificarScene_": "GS", "NuevaPartida": "Textos/Nueva", "Pausa": "Textos/Pausa", "Seguro": "Textos/Seguro",
      "Si": "Textos/Si"}},
      {"type": "TraduccionTextos", "fields": {"TextoEspañol": "hola", "TextoIngles": "hello", "TextoPortugues": "olá",
       "TextTraducir": "Textos/Libre"}}],
    "children": [{"name": "Nueva", "components": [{"type": "TextLabel"}]}, {"name": "Pausa", "components": [{"type": "TextLabel"}]},
      {"name": "Seguro", "components": [{"type": "TextLabel"}]}, {"name": "Si", "components": [{"type": "TextLabel"}]},
      {"name": "Libre", "components": [{"type": "TextLabel"}]}]})");

// Presses each language button in the menu and reads every label one frame later, then changes the
// language once more in another scene to see which labels still follow.
TEST(Idiomas, LabelsFollowTheLanguageAndMenuTextsStayOutsideTheMenu) {
    struct Case {
        const char* boton;
        const char *nueva, *pausa, *libre, *seguro, *si;
    };
    const Case cases[] = {
        {"BotonEspanol", "Nueva Partida", "Pausa", "hola", "Perderás tu progreso actual. ¿Deseas continuar?", "Sí"},
        {"BotonIngles", "New Game", "Pause", "hello", "You will lose your current progress. Do you want to continue?",
         "Yes"},
        {"BotonPortugues", "Novo jogo", "Pausa", "olá", "Vai perder o seu progresso atual. Deseja continuar?", "Sim"}};
    TestGame g("");
    g.engine().loadSceneText("Scena_Menu", kTextos, "menu");
    auto* v = g.get<VerificarScene>("GS");
    v->InicioJuego = true;
    v->Guardar();
    g.frames(1);
    // English is the language before any button has been pressed.
    EXPECT_EQ(g.get<TextLabel>("Textos/Seguro")->text, "You will lose your current progress. Do you want to continue?");
    for (const Case& k : cases) {
        g.call("GS", k.boton);
        g.frames(1);
        EXPECT_EQ(g.get<TextLabel>("Textos/Nueva")->text, k.nueva);
        EXPECT_EQ(g.get<TextLabel>("Textos/Pausa")->text, k.pausa);
        EXPECT_EQ(g.get<TextLabel>("Textos/Libre")->text, k.libre);
        EXPECT_EQ(g.get<TextLabel>("Textos/Seguro")->text, k.seguro);
        EXPECT_EQ(g.get<TextLabel>("Textos/Si")->text, k.si);
        // The three flags are added as numbers, so 1 means that exactly one language is chosen; a
        // button that left the previous flag set would give 2.
        int flags = v->Espanol + v->Ingles + v->Portugues;
        EXPECT_EQ(flags, 1);
    }
    // Outside the menu only the pause texts follow a change.
    g.engine().loadSceneText("Scena_2", kEmpty, "play");
    g.frames(1);
    // The pointer is still valid here because the game state object outlives the scene change.
    v->BotonEspanol();
    g.frames(1);
    // Still the Portuguese text from the last case above, since menu labels are not rewritten
    // outside the menu.
    EXPECT_EQ(g.get<TextLabel>("Textos/Nueva")->text, "Novo jogo");
    EXPECT_EQ(g.get<TextLabel>("Textos/Pausa")->text, "Pausa");
    // This label belongs to TraduccionTextos and not to TraduccionBotones, and it follows the
    // language outside the menu as well.
    EXPECT_EQ(g.get<TextLabel>("Textos/Libre")->text, "hola");
}

// The pause menu with every panel, over a play scene.
const std::string kPausa = withState(R"({"name": "Pausa", "components": [{"type": "Pausa", "fields": {
      "PanelPausa": "Pausa/Panel", "PanelSubPausa": "Pausa/Panel/Sub", "PanelOpciones": "Pausa/Panel/Opciones",
      "PanelIdiomas": "Pausa/Panel/Idiomas", "AnularBotones": "Pausa/Anular", "AudioBoton": "Pausa",
      "NegroTotal": "Pausa/NegroTotal", "NegroFade": "Pausa/NegroFade", "CanvasPauseMenu": "Pausa",
      "PanelRiniciarEspanol": "Pausa/Panel/RE", "PanelRiniciarIngles": "Pausa/Panel/RI",
      "PanelRiniciarPortugues": "Pausa/Panel/RP", "VerificarScene_": "GS"}}, {"type": "SoundSource"}],
    "children": [{"name": "Panel", "active": false, "children": [{"name": "Sub"}, {"name": "Opciones", "active": false},
      {"name": "Idiomas", "active": false}, {"name": "RE", "active": false}, {"name": "RI", "active": false},
      {"name": "RP", "active": false}]},
      {"name": "Anular", "active": false}, {"name": "NegroTotal", "active": false}, {"name": "NegroFade", "active": false}]})");

// Loads the pause menu under a play scene's name and runs one frame, so each test starts unpaused
// in "Scena_3" with the components started.
struct PausaGame : TestGame {
    PausaGame() : TestGame("") {
        engine().loadSceneText("Scena_3", kPausa, "play");
        frames(1);
    }
    VerificarScene& v() { return *get<VerificarScene>("GS"); }
    // Reads the object's own flag and ignores its parents, so a page can count as shown while the
    // panel around it is closed.
    bool shown(const std::string& p) { return find("Pausa/" + p).activeSelf(); }
    // Counts how often the button sound has been played since the game was built.
    int clicks() { return get<SoundSource>("Pausa")->plays; }
};

// Each way out gets a fresh game, because two of the three leave the scene. Time must run again as
// soon as the button's call returns, before any further frame; a scale left at zero would carry
// over into the menu.
TEST(Pausa, PausingStopsGameTimeAndEveryWayOutRestoresIt) {
    for (const char* salida : {"BotonVolver", "BotonMenu", "ButtonSiPortugues"}) {
        PausaGame g;
        g.v().InicioJuego = true;
        const int before = g.v().segundos;
        g.call("Pausa", "BotonPausa");
        EXPECT_EQ(g.engine().time().timeScale(), 0.0);
        EXPECT_TRUE(g.shown("Panel") && g.shown("Anular"));
        // More than three seconds at 60 frames a second, long enough for a running clock to show.
        g.frames(200);
        EXPECT_EQ(g.v().segundos, before) << "the clock stands still while paused";
        g.call("Pausa", salida);
        EXPECT_EQ(g.engine().time().timeScale(), 1.0) << salida;
        // The ways to the menu wait about a second before they change scene, so 70 frames cover
        // the wait; the same number shows that going back to the game triggers no late change.
        g.frames(70);
        if (std::string(salida) == "BotonVolver") {
            EXPECT_FALSE(g.shown("Panel") || g.shown("Anular"));
            EXPECT_EQ(g.engine().activeSceneName(), "Scena_3");
        } else {
            EXPECT_EQ(g.engine().activeSceneName(), "Scena_Menu") << salida;
        }
    }
}

// The steps form one walk through the pages, each starting from the state the one before left, so
// their order matters. The outer panel is never opened, which is fine because only each page's own
// flag is read.
TEST(Pausa, PagesOpenAndCloseAsTheirButtonsSay) {
    struct Step {
        const char* boton;
        std::vector<std::string> shown, hidden;
    };
    // The two "Menu" variants differ from the plain ones in that the sub panel stays active while
    // the options are open.
    const Step steps[] = {
        {"BotonOpcionesOn", {"Panel/Opciones"}, {"Panel/Sub"}},
        {"BotonIdiomasON", {"Panel/Idiomas"}, {"Panel/Opciones"}},
        {"BotonIdiomasOFF", {"Panel/Opciones"}, {"Panel/Idiomas"}},
        {"BotonOpcionesOff", {"Panel/Sub"}, {"Panel/Opciones"}},
        {"BotonOpcionesOnMenu", {"Panel/Opciones", "Panel/Sub"}, {}},
        {"BotonOpcionesOffMenu", {"Panel/Sub"}, {"Panel/Opciones"}},
    };
    PausaGame g;
    int clicks = 0;
    for (const Step& s : steps) {
        g.call("Pausa", s.boton);
        // Each button must sound exactly once; a silent one or a double play shifts the count.
        EXPECT_EQ(g.clicks(), ++clicks) << s.boton;
        for (const auto& p : s.shown) EXPECT_TRUE(g.shown(p)) << s.boton << " " << p;
        for (const auto& p : s.hidden) EXPECT_FALSE(g.shown(p)) << s.boton << " " << p;
    }
}

TEST(Pausa, LanguageChangeAsksOnlyForAnotherLanguageAndReturnsToTheMenuInIt) {
    PausaGame g;
    g.v().InicioJuego = true;
    g.call("Pausa", "BotonPausa");
    // One click is from opening the pause menu and the second from this button, which sounds
    // although it opens no panel.
    g.call("Pausa", "ButtonOpenPanelIngles");  // already selected
    EXPECT_FALSE(g.shown("Panel/RI"));
    EXPECT_EQ(g.clicks(), 2);
    g.call("Pausa", "ButtonOpenPanelEspanol");
    EXPECT_TRUE(g.shown("Panel/RE"));
    g.call("Pausa", "ButtonNo");
    EXPECT_FALSE(g.shown("Panel/RE"));
    g.call("Pausa", "ButtonOpenPanelEspanol");
    g.call("Pausa", "ButtonSiEspanol");
    // No frame has run since the yes, so the file must have been written within the call itself.
    SaveStore store(g.engine().storage(), g.engine().log());
    // Checked first because the next line dereferences the result, which is empty when there is no
    // save.
    ASSERT_TRUE(store.load());
    EXPECT_TRUE(store.load()->Espanol) << "saved at once";
    // These two steps bracket the wait at one second: after 59 frames the old scene is still
    // active, and by frame 61 the menu has replaced it.
    g.frames(59);
    EXPECT_EQ(g.engine().activeSceneName(), "Scena_3");
    g.frames(2);
    EXPECT_EQ(g.engine().activeSceneName(), "Scena_Menu");
    EXPECT_TRUE(g.v().Espanol && !g.v().Ingles);
    // The pause menu survives the change, so it has to close its own panels or they would lie open
    // over the menu.
    EXPECT_FALSE(g.shown("Panel") || g.shown("Panel/RE") || g.shown("Anular"));
    // The black cover raised on the way drops on the menu, where the menu's fade shows instead.
    EXPECT_FALSE(g.shown("NegroTotal"));
    EXPECT_TRUE(g.shown("NegroFade"));
}

// "Otra" leaves Persistente at its default and gives way to the pause menu already kept from
// "Scena_3". "Menu" sets it to false, so it neither replaces the kept one nor removes itself.
TEST(Pausa, LaterPersistentCopyRemovesItselfAndSceneOnlyCopiesStay) {
    PausaGame g;
    g.engine().loadSceneText("Scena_4", R"({"objects": [{"name": "Otra", "components": [{"type": "Pausa"}]},
        {"name": "Menu", "components": [{"type": "Pausa", "fields": {"Persistente": false}}]}]})",
                             "copies");
    g.frames(1);
    EXPECT_FALSE(g.find("Otra").alive());
    EXPECT_TRUE(g.find("Menu").alive());
    EXPECT_TRUE(g.find("Pausa").alive());
}

TEST(MostrarFPS, ShowsOnlyWhenAskedForThenReadsSixtyAndScalesWithTheScreen) {
    TestGame g(R"({"objects": [{"name": "FPS", "components": [{"type": "MostrarFPS"}]}]})");
    g.engine().screen().setResolution(800, 400, true);
    g.engine().time().setTimeScale(0);  // the overlay ignores the time scale
    g.frames(10);
    EXPECT_TRUE(g.engine().gui().labels().empty()) << "the overlay shows although nobody asked for it";
    // Edits a copy of the current values and hands it back whole, so the other settings keep what
    // they had.
    SettingsValues v = g.engine().settings().values();
    v.showFps = true;
    g.engine().settings().set(v);
    g.frames(290);
    const auto& labels = g.engine().gui().labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "(60 fps)");
    // For the 800 x 400 screen set above, the label spans the full width and a fiftieth of the
    // height, 400 / 50 = 8.
    EXPECT_EQ(labels[0].h, 8.0f);
    EXPECT_EQ(labels[0].w, 800.0f);
    EXPECT_EQ(labels[0].fontSize, 16);
    EXPECT_EQ(labels[0].align, TextAlign::UpperLeft);
}

// Runs the prompt once with the request granted and once refused. Both must make a single request
// and leave no routine running; only the granted one may launch the flow.
TEST(AppReview, LaunchesTheFlowWhenGrantedAndEndsQuietlyOtherwise) {
    for (const bool grant : {true, false}) {
        TestGame g("");
        auto fake = std::make_unique<FakeReviewService>();
        // The raw pointer is taken before the move, because the engine owns the service afterwards
        // and the test still has to read its counters.
        FakeReviewService* review = fake.get();
        review->grant = grant;
        // Must come before the scene is loaded, so that the prompt finds the fake from its first
        // frame on.
        g.engine().setReviewService(std::move(fake));
        g.engine().loadSceneText("Scena_1", R"({"objects": [{"name": "R", "components": [{"type": "appreview"}]}]})",
                                 "r");
        g.frames(50);
        EXPECT_EQ(review->requests(), 0) << "waits a second first";
        // Brings the total to 80 frames, past the one-second wait that the first 50 did not reach.
        g.frames(30);
        EXPECT_EQ(review->requests(), 1);
        EXPECT_EQ(review->launched.size(), grant ? 1u : 0u);
        EXPECT_EQ(g.engine().runningRoutines(), 0u);
    }
}

// No fake is set here, so the engine's own service answers; 90 frames outlast the wait, and the
// routine must have ended by then.
TEST(AppReview, DesktopServiceFailsAndTheRoutineEnds) {
    TestGame g(R"({"objects": [{"name": "R", "components": [{"type": "appreview"}]}]})");
    g.frames(90);
    EXPECT_EQ(g.engine().runningRoutines(), 0u);
}

}  // namespace
}  // namespace umbral::test
