// The conversation component: opening, typing, advancing, the ways a conversation ends and
// what each of them leaves behind for the next opening.
#include <functional>

#include "DialogoFixture.h"
#include "shell/HistorialDialogo.h"

namespace umbral::test {
namespace {

// Plays short conversations frame by frame and checks what shows on the panel and what state the
// boy, inventory, sounds and history are left in. Apart from the load-error and paging tests, a
// test builds a Charla with its field overrides, walks the boy in with entrar() so the
// conversation can start, then alternates presses with runs of frames. Waits are counted in
// frames, sixty to the second. By default a press goes on even while a sentence types, so tests
// that need the whole line call escribir() first. A Charla owns its game, so nothing carries over
// between tests or table rows.
const Color kRojo{1, 0, 0, 1};
// With kRojo, the first two of the fixture's default colours, so a colour check also tells which
// sentence position is in use.
const Color kVerde{0, 1, 0, 1};

TEST(DialogoManager, FullConversationInEachLanguage) {
    struct Caso {
        Idioma idioma;
        std::string primera, primeraLetra, segunda, segundaLetra;
    };
    const Caso casos[] = {
        {Idioma::Espanol, "¡Hola!", "¡", "Adiós.", "A"},  // a two-byte character types as one
        {Idioma::Ingles, "Hello.", "H", "Bye.", "B"},
        {Idioma::Portugues, "Olá.", "O", "Tchau.", "T"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.primera);
        Charla c({{"sonidoComienzo", true}, {"animacionHaciendo", true}, {"desactiveAnimacion", 30.0}}, k.idioma);
        EXPECT_FALSE(c.boton());
        c.entrar();
        ASSERT_TRUE(c.boton());
        EXPECT_TRUE(c.g.find("Talk/Interrogante").activeSelf());

        c.pulsar();
        EXPECT_TRUE(c.panel());
        EXPECT_FALSE(c.g.find("Talk/Interrogante").activeSelf());
        // Checked right after the press: the first character belongs to the press itself, and the
        // rest follow as frames run.
        EXPECT_EQ(c.texto(), k.primeraLetra);
        EXPECT_EQ(c.color(), kRojo);
        EXPECT_FALSE(c.puedeAndar());
        EXPECT_FALSE(c.inventarioLibre());
        EXPECT_TRUE(c.haciendo());
        EXPECT_EQ(c.sonidoComienzo(), 1);
        c.escribir();
        EXPECT_EQ(c.texto(), k.primera);
        EXPECT_TRUE(c.flecha());

        c.pulsar();
        EXPECT_EQ(c.texto(), k.segundaLetra);
        EXPECT_EQ(c.color(), kVerde);
        EXPECT_FALSE(c.flecha());
        c.escribir();
        EXPECT_EQ(c.texto(), k.segunda);

        c.pulsar();  // the empty sentence ends it
        EXPECT_FALSE(c.panel());
        EXPECT_TRUE(c.puedeAndar());
        EXPECT_TRUE(c.inventarioLibre());
        EXPECT_FALSE(c.haciendo());
        EXPECT_TRUE(c.dm().signal);
        // Zero means the next opening starts from the first sentence. A conversation cut short
        // leaves a higher number here instead, as the timer and leaving cases further down show.
        EXPECT_EQ(c.dm().numeritoActual(), 0);

        c.pulsar();  // and the next press starts over, with the opening sound and flag
        EXPECT_TRUE(c.panel());
        EXPECT_EQ(c.texto(), k.primeraLetra);
        EXPECT_EQ(c.color(), kRojo);
        // The opening sound counts starts from the first sentence, not presses: it stayed at 1
        // through the second and third press and rises only now.
        EXPECT_EQ(c.sonidoComienzo(), 2);
        EXPECT_TRUE(c.haciendo());
        EXPECT_FALSE(c.g.engine().fatalError()) << *c.g.engine().fatalError();
    }
}

TEST(DialogoManager, PressWhileTypingReplacesTheSentenceAtOnce) {
    Charla c({{"sentenceListIngles", {"A rather long sentence.", "Next.", ""}}});
    c.entrar();
    c.pulsar();
    // At one character a frame about four are on show, so the loose bounds below prove only that
    // typing has begun and is far from done.
    c.g.frames(3);
    EXPECT_GT(c.texto().size(), 1u);
    EXPECT_LT(c.texto().size(), 10u);
    EXPECT_FALSE(c.flecha());
    c.pulsar();
    EXPECT_EQ(c.texto(), "N");
    // Forty frames outlast the 23 characters of the first sentence, so typing that had survived
    // the press would have had time to write over "Next.".
    c.escribir(40);  // the unfinished first sentence does not come back
    EXPECT_EQ(c.texto(), "Next.");
    EXPECT_TRUE(c.flecha());
}

TEST(DialogoManager, ListWithoutEmptyEndRepeatsAndNeverCloses) {
    Charla c({{"sentenceListIngles", {"A.", "B."}}});
    c.entrar();
    // The queue traced with A and B: press 1 adds two and takes A, leaving B; press 2 makes B A B
    // and takes B, leaving A B; press 3 takes A, leaving B A B. After five presses 5 x 2 - 5 = 5
    // remain. With no empty sentence to end on, the panel never closes and the boy stays frozen.
    const char* esperado[] = {"A.", "B.", "A.", "B.", "A."};
    for (int i = 0; i < 5; ++i) {
        c.pulsar();
        c.escribir();
        EXPECT_EQ(c.texto(), esperado[i]) << "press " << i + 1;
        EXPECT_TRUE(c.panel());
        EXPECT_FALSE(c.puedeAndar());
    }
    // Each press adds a whole copy of the list and takes one sentence.
    EXPECT_EQ(c.dm().sentenciasEnCola(), 5u);
}

TEST(DialogoManager, ClosedByTimerOrLeavingReopensAtTheNextSentence) {
    struct Caso {
        const char* nombre;
        json campos;
        std::function<void(Charla&)> cerrar;
    };
    // The waits leave a margin over the timers: 65 frames for a second counted from the press, and
    // 60 for about six frames of typing "Hello." plus the 30 of half a second.
    const Caso casos[] = {
        {"timer on every press",
         {{"dialogoCerrarPorTiempo2", true}, {"tiempo2", 1.0}},
         [](Charla& c) { c.g.frames(65); }},
        {"timer after typing", {{"dialogoCerrarPorTiempo", true}, {"tiempo", 0.5}}, [](Charla& c) { c.g.frames(60); }},
        {"leaving the area",
         {},
         [](Charla& c) {
             // Leaving takes the button away with the panel, so the boy has to walk back in before
             // the shared checks can press again.
             c.escribir();
             c.salir();
             EXPECT_FALSE(c.boton());
             c.entrar();
         }},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        json campos = k.campos;
        // The row for leaving has {} as its fields, which is a null json. Assigning by key turns
        // null into an object, and without that the conversion to object_t below would throw.
        campos["sonidoComienzo"] = true;
        campos["sentenceListIngles"] = {"Hello.", "Bye.", "Again.", ""};
        Charla c(campos.get<json::object_t>());
        c.entrar();
        c.pulsar();
        k.cerrar(c);
        EXPECT_FALSE(c.panel());
        EXPECT_TRUE(c.puedeAndar());
        EXPECT_TRUE(c.inventarioLibre());
        // The position survives this kind of close: sentence 0 was shown, so 1 comes next, in its
        // text and in its colour.
        EXPECT_EQ(c.dm().numeritoActual(), 1);

        c.pulsar();
        EXPECT_TRUE(c.panel());
        EXPECT_EQ(c.texto(), "B");
        EXPECT_EQ(c.color(), kVerde);
        // Still 1 after two openings, because going on from the middle is not a new start.
        EXPECT_EQ(c.sonidoComienzo(), 1);
    }
}

TEST(DialogoManager, ScheduledCallAfterLeavingOpensNothing) {
    Charla c(json::object_t{});
    c.entrar();
    c.pulsar();
    c.escribir();
    c.salir();
    // Taken after leaving, so the comparisons below measure the late call alone.
    const size_t cola = c.dm().sentenciasEnCola();
    const int abrir = c.g.get<SoundSource>("Sonidos/Abrir")->plays;
    // Goes through the method because leaving has hidden the button. The call still shows the
    // button and plays the opening sound, but it takes no sentence, leaves the old text in place
    // and does not freeze the boy.
    c.llamar();
    EXPECT_TRUE(c.boton());
    EXPECT_EQ(c.g.get<SoundSource>("Sonidos/Abrir")->plays, abrir + 1);
    EXPECT_FALSE(c.panel());
    EXPECT_EQ(c.dm().sentenciasEnCola(), cola);
    EXPECT_EQ(c.texto(), "Hello.");
    EXPECT_TRUE(c.puedeAndar());
}

TEST(DialogoManager, DelayedAppearanceFreezesTheBoyThenOpens) {
    Charla c({{"apareceDialogoTiempo", true}, {"tiempoDeAparacion", 1.0}});
    // Walking in is enough here: the boy freezes at once, while the panel and the button wait for
    // the delay.
    c.entrar();
    EXPECT_FALSE(c.boton());
    EXPECT_FALSE(c.puedeAndar());
    EXPECT_FALSE(c.panel());
    // Just past the 60 frames of the one-second delay. Some typing may already have run by then,
    // hence only the first letter is compared.
    c.g.frames(62);
    EXPECT_TRUE(c.panel());
    EXPECT_TRUE(c.boton());
    EXPECT_EQ(c.texto().substr(0, 1), "H");
}

// A press starts a chain of its own and leaves the earlier ones running. The first moves on at
// frames 150 and 300, the one from the press at frame 60 at 210, so the sentences come at uneven
// gaps. The checks sit six frames either side of those points.
TEST(DialogoManager, NextSoloAdvancesEveryTwoAndAHalfSecondsAndPressesAddChains) {
    Charla c({{"DialogoNextSolo", true}, {"sentenceListIngles", {"A", "B", "C", "D", "E", "F", "G", "H", ""}}});
    c.entrar();
    c.pulsar();  // t = 0: A, next by itself at 2.5
    int t = 0;   // frames since the press
    // Takes a frame counted from the first press and runs only the difference, so calls must go
    // forward in time.
    const auto hasta = [&](int frame) {
        c.g.frames(frame - t);
        t = frame;
        return c.texto();
    };
    EXPECT_EQ(hasta(60), "A");
    c.pulsar();  // t = 1: B at once, and its own chain at 3.5
    EXPECT_EQ(c.texto(), "B");
    EXPECT_EQ(hasta(144), "B");
    EXPECT_EQ(hasta(156), "C");  // 2.5
    EXPECT_EQ(hasta(204), "C");
    EXPECT_EQ(hasta(216), "D");  // 3.5
    EXPECT_EQ(hasta(294), "D");
    EXPECT_EQ(hasta(306), "E");  // 5.0
}

TEST(DialogoManager, SceneEndingCloseKeepsTheBoyFrozenAndLoadsLater) {
    // Declared outside the loop so the folder with the next scene outlives both games that load
    // from it.
    TempDir data;
    data.write("scenes/Demo_Siguiente.json", R"({"objects": []})");
    for (const bool corto : {false, true}) {
        SCOPED_TRACE(corto ? "fadeCorto" : "fadeInverse");
        Charla c({{"CargarSceneFinalizar", true}, {"corto", corto}, {"sceneName", "Demo_Siguiente"}}, Idioma::Ingles,
                 data.path());
        c.entrar();
        // Shows "Hello.", then "Bye.", then closes on the empty sentence; the ten frames after
        // that last press are the ones counted below.
        for (int i = 0; i < 3; ++i) {
            c.pulsar();
            c.escribir(10);
        }
        // 30 frames after the close on the empty sentence
        EXPECT_FALSE(c.panel());
        EXPECT_FALSE(c.puedeAndar());
        // The inventory is released as in an ordinary close; only walking stays blocked until the
        // new scene comes.
        EXPECT_TRUE(c.inventarioLibre());
        EXPECT_TRUE(c.fade().getBool(corto ? "fadeCorto" : "fadeInverse"));
        EXPECT_FALSE(c.fade().getBool(corto ? "fadeInverse" : "fadeCorto"));
        // The music loses 0.003 a frame: ten frames give 1 - 0.03 = 0.97. The tolerance is just
        // over one frame's step.
        EXPECT_NEAR(c.musica().volume, 1.0f - 0.003f * 10, 0.0035f);
        // 10 + 220 = 230 frames is 3.83 s, and twelve more make 242, or 4.03 s, so the two checks
        // close in on a load four seconds after the close.
        c.g.frames(220);  // 3.83 s after the close
        EXPECT_EQ(c.g.engine().activeSceneName(), "Test");
        EXPECT_FALSE(c.puedeAndar());
        c.g.frames(12);  // 4.03 s
        EXPECT_EQ(c.g.engine().activeSceneName(), "Demo_Siguiente");
    }
}

TEST(DialogoManager, ColourStaysFromPosition26AndAShortListIsLoggedOnce) {
    json lista = json::array();
    json colores = json::array();
    for (int i = 0; i < 28; ++i) lista.push_back("s" + std::to_string(i));
    // The red channel carries the colour's index: 0.07 is colour 7. Sentences 26 and 27 must both
    // still show 0.25, the last of the 26.
    for (int i = 0; i < 26; ++i) colores.push_back({i / 100.0, 0, 0, 1});
    Charla c({{"sentenceListIngles", lista}, {"colores", colores}});
    c.entrar();
    for (int i = 0; i < 28; ++i) {
        c.pulsar();
        EXPECT_FLOAT_EQ(c.color().r, std::min(i, 25) / 100.0f) << "sentence " << i;
    }

    // A list shortened in play (a scene's own is refused at load) keeps the last colour.
    Charla corta({{"sentenceListIngles", {"A", "B", "C"}}});
    // Replaced after loading and before the first press. Sentences two and three then have no
    // colour of their own, yet together they may log only one line.
    corta.dm().colores = {kRojo};
    corta.entrar();
    for (int i = 0; i < 3; ++i) corta.pulsar();
    EXPECT_EQ(corta.color(), kRojo);
    int avisos = 0;
    for (const auto& l : corta.g.log()) avisos += l.find("colores") != std::string::npos;
    EXPECT_EQ(avisos, 1);
}

// The three lists must be equally long, and colours must cover the sentences up to the 26th: two
// for three sentences is refused, while five for three or 26 for thirty loads. Rows that expect an
// error about lengths give all three lists, since the fixture would otherwise fill in matching
// ones.
TEST(DialogoManager, ListsThatDoNotMatchAreALoadErrorNamingTheField) {
    const json tres = {"A", "B", ""};
    json treinta = json::array(), veintiseis = json::array();
    for (int i = 0; i < 30; ++i) treinta.push_back("s");
    for (int i = 0; i < 26; ++i) veintiseis.push_back("#ffffff");
    struct Caso {
        const char* nombre;
        json campos;
        const char* error;  // empty: it loads
    } casos[] = {
        {"English shorter",
         {{"sentenceList", tres}, {"sentenceListIngles", {"A", ""}}, {"sentenceListPortugues", tres}},
         "field 'sentenceListIngles': 2 sentences, but sentenceList has 3"},
        {"Portuguese longer",
         {{"sentenceList", tres}, {"sentenceListIngles", tres}, {"sentenceListPortugues", {"A", "B", "C", ""}}},
         "field 'sentenceListPortugues': 4 sentences"},
        {"fewer colours than sentences",
         {{"sentenceList", tres},
          {"sentenceListIngles", tres},
          {"sentenceListPortugues", tres},
          {"colores", {"#ffffff", "#ffffff"}}},
         "field 'colores': 2 colours for 3 sentences"},
        {"more colours than sentences",
         {{"sentenceList", tres},
          {"sentenceListIngles", tres},
          {"sentenceListPortugues", tres},
          {"colores", {"#ffffff", "#ffffff", "#ffffff", "#ffffff", "#ffffff"}}},
         ""},
        {"26 colours for 30 sentences",
         {{"sentenceList", treinta},
          {"sentenceListIngles", treinta},
          {"sentenceListPortugues", treinta},
          {"colores", veintiseis}},
         ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        try {
            TestGame g(dialogoScene(k.campos));
            // Reached only if the scene loaded, which is right only for a row with an empty error.
            // The handler makes the opposite check, so a row fails whichever way it goes wrong.
            EXPECT_STREQ(k.error, "") << "loaded";
        } catch (const LoadError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("test scene: object 'Talk', component 'DialogoManager'"), std::string::npos) << m;
            EXPECT_NE(*k.error, '\0') << m;
            if (*k.error) {
                EXPECT_NE(m.find(k.error), std::string::npos) << m;
            }
        }
    }
}

TEST(DialogoManager, NoSentencesInTheLanguageClosesAtOnce) {
    // The fixture copies this empty list to the other two languages, so the lengths match and the
    // scene loads.
    Charla c({{"sentenceListIngles", json::array()}});
    c.entrar();
    for (int i = 0; i < 2; ++i) {
        c.pulsar();
        EXPECT_FALSE(c.panel());
        EXPECT_TRUE(c.puedeAndar());
        EXPECT_TRUE(c.inventarioLibre());
    }
    // Both presses found nothing to say, but the log mentions it once.
    int avisos = 0;
    for (const auto& l : c.g.log()) avisos += l.find("no sentences") != std::string::npos;
    EXPECT_EQ(avisos, 1) << testing::PrintToString(c.g.log());
}

TEST(DialogoManager, TimedCloseFromTheTypingCanRemoveItsOwnObject) {
    // The close runs inside the typing routine, which then loses its object.
    for (const char* campo : {"desctiveDialogoPrevio", "deleteDialogoPrevio"}) {
        SCOPED_TRACE(campo);
        Charla c({{"dialogoCerrarPorTiempo", true}, {"tiempo", 0.2}, {campo, true}});
        c.entrar();
        c.pulsar();
        // About six frames of typing and twelve of waiting, so the timed close has happened well
        // before frame 40.
        c.g.frames(40);
        EXPECT_FALSE(c.panel());
        EXPECT_TRUE(c.puedeAndar());
        EXPECT_FALSE(c.g.find("Talk").activeSelf());
        // Both fields leave the object inactive to the check above; only this one tells a hidden
        // object from a destroyed one.
        EXPECT_EQ(c.g.find("Talk").alive(), std::string(campo) == "desctiveDialogoPrevio");
        // No check follows: these frames let anything still pending from the typing run after its
        // object has gone.
        c.g.frames(10);
    }
}

TEST(DialogoManager, OpenAndCloseActionsOnTheirObjects) {
    Charla c({{"objetivoComienzoDialogo", true},
              {"objetoComienzoDialogo", "Cosas/D"},
              {"objetivoFinalDialogo", true},
              {"objetoFinalDialogo", "Cosas/A"},
              {"DesactiveObejtoFinal", true},
              {"objetoDesactiveFinal", "Cosas/B"},
              {"DestroyObjetofinal", true},
              {"Objeto_DestruirFinal", "Cosas/C"},
              {"tiempoDestroy", 1.0},
              {"DestroyButtonDialogo", true},
              {"desctiveDialogoPrevio", true}});
    c.entrar();
    c.pulsar();
    EXPECT_TRUE(c.g.find("Cosas/D").activeSelf());
    // Hidden again by hand, so that the last check can tell whether a second opening shows it once
    // more.
    c.g.find("Cosas/D").setActive(false);
    c.pulsar();
    c.pulsar();  // the end
    c.g.frames(1);
    EXPECT_TRUE(c.g.find("Cosas/A").activeSelf());
    EXPECT_FALSE(c.g.find("Cosas/B").activeSelf());
    // The removal waits for its one second: still there after one frame, gone after the sixty that
    // follow.
    EXPECT_TRUE(c.g.find("Cosas/C").alive());
    EXPECT_FALSE(c.g.find("Canvas/Boton").alive());
    EXPECT_FALSE(c.g.find("Talk").activeSelf());
    c.g.frames(60);
    EXPECT_FALSE(c.g.find("Cosas/C").alive());

    // A later call with the button gone still runs; the opening object shows only once.
    c.g.find("Talk").setActive(true);
    c.entrar();
    // The button was destroyed by the first ending, so a tap has nothing to land on.
    c.llamar();
    EXPECT_TRUE(c.panel());
    EXPECT_FALSE(c.g.find("Cosas/D").activeSelf());
}

// The player's text speed: how much of a 23-character sentence shows after a few frames. The
// default types one character a frame, as the conversations always have.
TEST(DialogoManager, TheTextSpeedSettingTypesSlowerFasterOrAtOnce) {
    struct Caso {
        TextSpeed speed;
        size_t after10;  // characters shown ten frames after the press
    };
    // The expected counts include the character written at the press: Normal gives 1 + 10 = 11,
    // and Slow, at one every two frames, 1 + 5 = 6. Fast has all 23 within the ten frames.
    for (const Caso k : {Caso{TextSpeed::Slow, 6}, Caso{TextSpeed::Normal, 11}, Caso{TextSpeed::Fast, 23},
                         Caso{TextSpeed::Instant, 23}}) {
        SCOPED_TRACE(static_cast<int>(k.speed));
        Charla c({{"sentenceListIngles", {"A rather long sentence.", ""}}});
        // The whole set of values is copied, changed in one field and put back, so the other
        // settings keep what they had.
        SettingsValues v = c.g.engine().settings().values();
        v.textSpeed = k.speed;
        c.g.engine().settings().set(v);
        c.entrar();
        c.pulsar();
        // After ten frames Fast and Instant both show 23 characters; only this check at the press
        // separates them.
        if (k.speed == TextSpeed::Instant) {
            EXPECT_EQ(c.texto(), "A rather long sentence.") << "at the press";
        }
        c.g.frames(10);
        EXPECT_NEAR(static_cast<double>(c.texto().size()), static_cast<double>(k.after10), 1.0) << c.texto();
        // Slow needs about 44 frames for the 22 characters after the first, so 70 in all are
        // enough at any of the speeds.
        c.escribir(60);
        EXPECT_EQ(c.texto(), "A rather long sentence.");
        EXPECT_TRUE(c.flecha());
    }
}

// "A tap finishes the line first": a press while the line types shows it whole and nothing
// more; the next press goes on. Off (the default), the press goes on at once.
TEST(DialogoManager, ATapFinishesTheLineFirstWhenThePlayerAsks) {
    Charla c({{"sentenceListIngles", {"A rather long sentence.", "Next.", ""}}});
    SettingsValues v = c.g.engine().settings().values();
    v.tapFinishesLine = true;
    c.g.engine().settings().set(v);
    c.entrar();
    c.pulsar();
    c.g.frames(3);
    // Stops the test if the line is already complete, since the next press would then go on
    // instead of finishing it.
    ASSERT_LT(c.texto().size(), 10u);
    c.pulsar();
    EXPECT_EQ(c.texto(), "A rather long sentence.");
    EXPECT_TRUE(c.flecha());
    c.escribir(40);  // the typing stopped: nothing is written twice
    EXPECT_EQ(c.texto(), "A rather long sentence.");
    c.pulsar();
    EXPECT_EQ(c.texto(), "N");
    // "Next." has to be complete first; otherwise the press below would only finish it and the
    // panel would stay open.
    c.escribir();
    c.pulsar();  // a finished line: the press goes on, here to the end
    EXPECT_FALSE(c.panel());
    EXPECT_TRUE(c.puedeAndar());
}

// What the pause menu's history reads back: the lines of the current conversation as they
// were shown, started again when the conversation starts again.
TEST(DialogoManager, TheHistoryHoldsTheCurrentConversationsLines) {
    Charla c({});
    Engine& e = c.g.engine();
    EXPECT_TRUE(HistorialDialogo::lineas(e).empty());
    c.entrar();
    c.pulsar();
    c.escribir();
    EXPECT_EQ(HistorialDialogo::lineas(e), (std::vector<std::string>{"Hello."}));
    c.pulsar();
    c.escribir();
    c.pulsar();  // closed: the lines stay to be read back
    // The empty sentence that ended the conversation is not kept as a line.
    EXPECT_EQ(HistorialDialogo::lineas(e), (std::vector<std::string>{"Hello.", "Bye."}));
    c.pulsar();
    // Read straight after the press, when typing has only begun: the history takes the whole
    // sentence as it is shown, not the letters typed so far. The restart has also dropped the two
    // earlier lines.
    EXPECT_EQ(HistorialDialogo::lineas(e), (std::vector<std::string>{"Hello."}));
}

// Lines go in oldest first. Pages are filled from the newest backwards, but within a page the
// lines keep their order, so page 0 reads second, third and page 1 holds the first.
TEST(HistorialDialogo, PagesHoldWhatFitsNewestFirst) {
    EXPECT_TRUE(HistorialDialogo::paginas({}).empty());
    const std::string corta = "Short.";
    const std::string larga(150, 'x');  // four rows of the page
    // Two one-row lines with a row between them take three rows, well inside a page.
    const auto one = HistorialDialogo::paginas({corta, corta});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].size(), 2u);
    // Three long lines take 4 + 1 + 4 rows; the third would need 14 of the 11: a page of its own.
    const auto pages = HistorialDialogo::paginas({"first " + larga, "second " + larga, "third " + larga});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"second " + larga, "third " + larga}));
    EXPECT_EQ(pages[1], (std::vector<std::string>{"first " + larga}));
    // A line longer than a page still shows, alone.
    EXPECT_EQ(HistorialDialogo::paginas({std::string(2000, 'y')}).size(), 1u);
}

}  // namespace
}  // namespace umbral::test
