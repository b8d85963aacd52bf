// Scripted story events: the newspaper, the progress checks, the timed appearances, the exam
// scare and the bag conversations.
#include <nlohmann/json.hpp>

#include "AnimationController.h"
#include "Harness.h"
#include "SoundSource.h"
#include "dialogue/CosasParaIrseScript.h"
#include "dialogue/PaginasPeriodicoScript.h"

namespace umbral::test {
namespace {

using nlohmann::json;

// Each inner pair starts with a string, so the JSON library builds an object rather than an array.
// Components must arrive as an array, even for a single one, which is why the calls wrap it in an
// extra pair of braces.
json obj(const std::string& name, bool active = true, json components = json::array()) {
    return {{"name", name}, {"active", active}, {"components", std::move(components)}};
}

// The list must be an array of objects; it goes under the one key "objects" and is turned into the
// text that TestGame loads.
std::string scene(json objects) { return json{{"objects", std::move(objects)}}.dump(); }

/// Runs frames until the game time has passed t seconds since the start of the test game.
void hasta(TestGame& g, double t) {
    while (g.engine().time().now() < t) g.frames(1);
}

// Follows the newspaper from its timed first page through five button presses to page 6, then to
// the end state 7, which shows no text and leads to a scene change. The time checks sit just
// before and just after the moment they look for.
TEST(PaginasPeriodicoScript, PagesThenTheEndOnPageSeven) {
    TempDir data;
    // The end of the newspaper loads this scene, so an empty one has to be on disk, in the
    // directory given to TestGame, before the game gets there.
    data.write("scenes/Scena_Alternative_3.json", R"({"objects": []})");
    json fields = {{"FadeNegro", "FadeNegro"},
                   {"NullScreemBoton", "Bloqueo"},
                   {"FadeQuitarPeriodico", "FadeQuitar"},
                   {"AudioPag", "Audio"}};
    // Periodico has to stay first in the list: the loop below writes its Texto_ fields through
    // objects[0].
    json objects = {obj("Periodico", true, {{{"type", "PaginasPeriodicoScript"}, {"fields", fields}}}),
                    obj("FadeNegro", false), obj("FadeQuitar", false), obj("Bloqueo"),
                    obj("Audio", true, {{{"type", "SoundSource"}}})};
    for (int i = 1; i <= 6; ++i) {
        objects.push_back(obj("T" + std::to_string(i), false));
        objects[0]["components"][0]["fields"]["Texto_" + std::to_string(i)] = "T" + std::to_string(i);
    }
    TestGame g(scene(objects), 0, {}, data.path());
    auto* p = g.get<PaginasPeriodicoScript>("Periodico");
    auto* audio = g.get<SoundSource>("Audio");
    const auto texto = [&](int i) { return g.find("T" + std::to_string(i)).activeSelf(); };

    // Page 1 arrives without a press, between 6.4 and 6.6 s. Until then pagina is 0.
    hasta(g, 6.4);
    EXPECT_EQ(p->pagina, 0);
    EXPECT_TRUE(g.find("Bloqueo").activeSelf());
    hasta(g, 6.6);
    EXPECT_EQ(p->pagina, 1);
    EXPECT_EQ(audio->plays, 1);
    EXPECT_TRUE(texto(1));
    hasta(g, 7.6);
    EXPECT_FALSE(g.find("Bloqueo").activeSelf());

    // One press, one page: the old text goes as the new one comes. The frame after the press gives
    // the script time to switch the texts.
    for (int pagina = 2; pagina <= 6; ++pagina) {
        g.call("Periodico", "botonSigPagina");
        g.frames(1);
        EXPECT_EQ(p->pagina, pagina);
        EXPECT_FALSE(texto(pagina - 1)) << pagina;
        EXPECT_TRUE(texto(pagina)) << pagina;
    }
    // One sound for page 1 and one for each of the five presses that led to pages 2 to 6: 1 + 5 =
    // 6.
    EXPECT_EQ(audio->plays, 6);

    g.call("Periodico", "botonSigPagina");  // page 6 to the end, without a page sound
    EXPECT_EQ(p->pagina, 7);
    EXPECT_EQ(audio->plays, 6);
    g.frames(1);
    // fin is read one frame after the press, and the two limits below count from there: the old
    // scene is still active at 3.4 s and the new one by 3.55 s.
    const double fin = g.engine().time().now();
    EXPECT_FALSE(texto(6));
    EXPECT_TRUE(g.find("FadeNegro").activeSelf());
    EXPECT_TRUE(g.find("FadeQuitar").activeSelf());
    EXPECT_FALSE(p->puedePasarPagina());
    g.call("Periodico", "botonSigPagina");  // the button is dead
    EXPECT_EQ(p->pagina, 7);
    EXPECT_EQ(audio->plays, 6);

    hasta(g, fin + 3.4);
    EXPECT_EQ(g.engine().activeSceneName(), "Test");
    hasta(g, fin + 3.55);
    EXPECT_EQ(g.engine().activeSceneName(), "Scena_Alternative_3");
    EXPECT_FALSE(g.engine().fatalError());
}

TEST(CosasParaIrseScript, ConversationFollowsWhatIsDone) {
    json fields = {{"DialogoComienzo", "Comienzo"},
                   {"DialogoObjetivo", "Objetivo"},
                   {"DialogoFaltaComida", "FaltaComida"},
                   {"DialogoFaltaPastilla", "FaltaPastilla"}};
    // A fresh game per case, because the calls leave lasting changes such as the destroyed
    // Comienzo.
    const auto nuevo = [&] {
        return std::make_unique<TestGame>(
            scene({obj("Cosas", true, {{{"type", "CosasParaIrseScript"}, {"fields", fields}}}), obj("Comienzo"),
                   obj("Objetivo", false), obj("FaltaComida", false), obj("FaltaPastilla", false)}));
    };
    // After each set of calls: Comienzo alive?, then shown? for Objetivo, FaltaComida, FaltaPastilla.
    struct Paso {
        const char* metodo;
        bool comienzo, objetivo, comida, pastilla;
    };
    // Both orders are played. After CosaUnoTrue alone FaltaComida shows, after CosaDosTrue alone
    // FaltaPastilla; the second call, in either order, swaps that reminder for Objetivo.
    const std::vector<std::vector<Paso>> casos = {
        {{nullptr, true, false, false, false}},
        {{"CosaUnoTrue", false, false, true, false}, {"CosaDosTrue", false, true, false, false}},
        {{"CosaDosTrue", false, false, false, true}, {"CosaUnoTrue", false, true, false, false}},
    };
    for (const auto& pasos : casos) {
        auto g = nuevo();
        for (const auto& paso : pasos) {
            SCOPED_TRACE(paso.metodo ? paso.metodo : "nothing");
            if (paso.metodo) g->call("Cosas", paso.metodo);
            g->frames(2);
            // Comienzo is destroyed, not merely hidden, hence alive() here and activeSelf() for
            // the others.
            EXPECT_EQ(g->find("Comienzo").alive(), paso.comienzo);
            EXPECT_EQ(g->find("Objetivo").activeSelf(), paso.objetivo);
            EXPECT_EQ(g->find("FaltaComida").activeSelf(), paso.comida);
            EXPECT_EQ(g->find("FaltaPastilla").activeSelf(), paso.pastilla);
        }
    }
}

TEST(CosasFaltantes, ObjectiveOnlyOnceAllThreeAreDone) {
    TestGame g(scene({obj("Cosas", true,
                          {{{"type", "CosasFaltantes"}, {"fields", {{"dialogoNo", "No"}, {"dialogoObjetivo", "Si"}}}}}),
                      obj("No"), obj("Si", false)}));
    // Objeto3 comes first, so the test also fails if the script expects the calls in numeric
    // order.
    for (const char* m : {"Objeto3", "Objeto1"}) {
        g.call("Cosas", m);
        g.frames(2);
        EXPECT_TRUE(g.find("No").alive());
        EXPECT_FALSE(g.find("Si").activeSelf());
    }
    g.call("Cosas", "Objeto2");
    g.frames(2);
    EXPECT_FALSE(g.find("No").alive());
    EXPECT_TRUE(g.find("Si").activeSelf());
}

TEST(StoryTimers, AppearancesAndTheExamScareKeepTheirTimes) {
    // The delays run from the start of the scene and not from the previous entry: Objeto_2 at 0.5
    // s comes before Objeto_1 at 1.0 s. ObjetoBool_3 is false, so O3 stays hidden although its 0.1
    // s are long over when it is checked.
    json secuencia = {{"ObjetoBool_1", true},  {"Tiempo_1", 1.0}, {"Objeto_1", "O1"},
                      {"ObjetoBool_2", true},  {"Tiempo_2", 0.5}, {"Objeto_2", "O2"},
                      {"ObjetoBool_3", false}, {"Tiempo_3", 0.1}, {"Objeto_3", "O3"}};
    json susto = {{"cartaExtamen", "Carta"},       {"pasilloSangre", "Sangre"}, {"pasilloNormal", "Normal"},
                  {"efectoTelevisor", "Tele"},     {"animator", "Anim"},        {"sonds", "Sonidos"},
                  {"sondsDelete", "SonidosViejos"}};
    TestGame g(scene(
        {obj("Secuencia", true, {{{"type", "SecuenciaActivacionScript"}, {"fields", secuencia}}}), obj("O1", false),
         obj("O2", false), obj("O3", false),
         obj("Susto", true, {{{"type", "SustoResultadoExamen"}, {"fields", susto}}}), obj("Carta"),
         obj("Sangre", false), obj("Normal"), obj("Tele", false), obj("Sonidos", false), obj("SonidosViejos"),
         obj("Anim", true, {{{"type", "AnimationController"}}}),
         obj("Examen", true, {{{"type", "ExamenScript"}, {"fields", {{"examen", "Hoja"}}}}}), obj("Hoja"),
         obj("Mama", true, {{{"type", "AnimationController"}}}),
         obj("Abre", true,
             {{{"type", "AbrePeriodicoScript"}, {"fields", {{"animatorMama", "Mama"}, {"Periodico", "Diario"}}}}}),
         obj("Diario")}));
    g.frames(1);
    EXPECT_FALSE(g.find("Hoja").alive());
    EXPECT_FALSE(g.find("Diario").activeSelf());
    EXPECT_TRUE(g.get<AnimationController>("Mama")->getBool("OpenPeriodico"));

    hasta(g, 0.45);
    EXPECT_FALSE(g.find("O2").activeSelf());
    hasta(g, 0.55);
    EXPECT_TRUE(g.find("O2").activeSelf());
    EXPECT_FALSE(g.find("O1").activeSelf());
    hasta(g, 1.05);
    EXPECT_TRUE(g.find("O1").activeSelf());
    g.frames(60);
    EXPECT_FALSE(g.find("O3").activeSelf());

    auto* anim = g.get<AnimationController>("Anim");
    // t0 is the moment of the call. The sounds, Tele and the shock flag change by the next frame,
    // the corridor and the letter at about 0.5 s, and the flag drops at about 2 s.
    g.call("Susto", "Accion");
    const double t0 = g.engine().time().now();
    g.frames(1);
    EXPECT_FALSE(g.find("SonidosViejos").alive());
    EXPECT_TRUE(g.find("Tele").activeSelf());
    EXPECT_TRUE(g.find("Sonidos").activeSelf());
    EXPECT_TRUE(anim->getBool("shock"));
    hasta(g, t0 + 0.45);
    EXPECT_TRUE(g.find("Normal").alive());
    EXPECT_TRUE(g.find("Carta").activeSelf());
    hasta(g, t0 + 0.55);
    EXPECT_FALSE(g.find("Normal").alive());
    EXPECT_FALSE(g.find("Carta").activeSelf());
    EXPECT_TRUE(g.find("Sangre").activeSelf());
    hasta(g, t0 + 1.95);
    EXPECT_TRUE(anim->getBool("shock"));
    hasta(g, t0 + 2.05);
    EXPECT_FALSE(anim->getBool("shock"));
}

TEST(BolsasOrdenAparecer, SignalHidesTheBagConversationsForGood) {
    json boy = obj("Boy", true, {{{"type", "Collider"}, {"fields", {{"size", {0.4, 0.8}}}}}});
    boy["tag"] = "Player";
    boy["position"] = {-6, 0};
    TestGame g(scene({boy,
                      obj("Bolsas", true,
                          {{{"type", "Collider"}, {"fields", {{"size", {2, 2}}, {"trigger", true}}}},
                           {{"type", "BolsasOrdenAparecer"}, {"fields", {{"DialogosBolsas", "Dialogos"}}}}}),
                      obj("Dialogos", false)}));
    // The boy is put in place at once rather than walked there; the two frames let the trigger
    // area notice that he came or went.
    const auto mover = [&](float x) {
        g.find("Boy").get()->setPosition({x, 0, 0});
        g.frames(2);
    };
    mover(0);
    mover(-6);  // leaving shows them while there is no signal
    EXPECT_TRUE(g.find("Dialogos").activeSelf());
    // The signal does two things: it hides conversations already shown, and the second pass
    // through the area shows that leaving no longer brings them back.
    g.call("Bolsas", "SeñalOn");
    g.frames(1);
    EXPECT_FALSE(g.find("Dialogos").activeSelf());
    mover(0);
    mover(-6);
    EXPECT_FALSE(g.find("Dialogos").activeSelf());
}

}  // namespace
}  // namespace umbral::test
