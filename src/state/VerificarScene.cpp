/*
 * Keeps the game's progress in one object that lives across scene loads, and drives the menu, the
 * play-time clock and the save file from it. onCreate keeps the first instance and destroys later
 * ones, and onStart loads the record. onFrame then does the steady work: it picks the ending,
 * carries the clock, reloads and rewrites the file on the menu, and passes the active scene name
 * to seguirCapitulo. The chapter table ties markers to scenes, and its order counts as story
 * order: reaching a scene clears earlier markers, and Continue loads the furthest one. Ending
 * points stay pending until a checkpoint scene commits them.
 */
#include "state/VerificarScene.h"

#include <array>
#include <string_view>

#include "Describe.h"
#include "Engine.h"
#include "SceneObject.h"
#include "state/DataSave.h"
#include "state/SaveFile.h"

namespace umbral {

namespace {

using Marker = bool VerificarScene::*;

// The 42 chapter markers in declaration order, with the scene each one stands for (none for
// scena_20, which no scene sets).
struct Chapter {
    // A pointer to member, so one table serves for testing, setting and clearing the flag on
    // whichever object is at hand.
    Marker marker;
    // Null means no scene; it must be tested before the name is compared with a string or passed
    // to loadScene.
    const char* scene;
};
// Row order carries meaning: "clear the earlier markers" is a loop over lower indexes, and the
// constants below, the checkpoint rows and kMarkerNames in describe() all rely on these positions.
constexpr std::array<Chapter, 42> kChapters{{
    {&VerificarScene::scena_1, "Scena_1"},
    {&VerificarScene::scena_2, "Scena_2"},
    {&VerificarScene::scena_3, "Scena_3"},
    {&VerificarScene::scena_4, "Scena_4"},
    {&VerificarScene::scena_4y5, "Scena_4y5"},
    {&VerificarScene::scena_5, "Scena_5"},
    {&VerificarScene::scena_5_1, "Scena_5_1"},
    {&VerificarScene::scena_5_2_1, "Scena_5_2_1"},
    {&VerificarScene::scena_5_2_2, "Scena_5_2_2"},
    {&VerificarScene::scena_5_2_3, "Scena_5_2_3"},
    {&VerificarScene::scena_5_2_4, "Scena_5_2_4"},
    {&VerificarScene::scena_5_2_5, "Scena_5_2_5"},
    {&VerificarScene::scena_5_2_6, "Scena_5_2_6"},
    {&VerificarScene::scena_5_3, "Scena_5_3"},
    {&VerificarScene::scena_5_4, "Scena_5_4"},
    {&VerificarScene::scena_5_6, "Scena_5_6"},
    {&VerificarScene::scena_5_7, "Scena_5_7"},
    {&VerificarScene::scena_5_8, "Scena_5_8"},
    {&VerificarScene::scena_5_10, "Scena_5_10"},
    {&VerificarScene::scena_5_11, "Scena_5_11"},
    {&VerificarScene::scena_5_12, "Scena_5_12"},
    {&VerificarScene::scena_5_14, "Scena_5_14"},
    {&VerificarScene::scena_5_15, "Scena_5_15"},
    {&VerificarScene::scena_5_17, "Scena_5_17"},
    {&VerificarScene::scena_6, "Scena_6"},
    {&VerificarScene::scena_7, "Scena_7"},
    {&VerificarScene::scena_7y8, "Scena_7y8"},
    {&VerificarScene::scena_8, "Scena_8"},
    {&VerificarScene::scena_9, "Scena_9"},
    {&VerificarScene::scena_11, "Scena_11"},
    {&VerificarScene::scena_11y12, "Scena_11y12"},
    {&VerificarScene::scena_12, "Scena_12"},
    {&VerificarScene::scena_14, "Scena_14"},
    {&VerificarScene::scena_15, "Scena_15"},
    {&VerificarScene::scena_16, "Scena_16"},
    {&VerificarScene::scena_17, "Scena_17"},
    {&VerificarScene::scena_19, "Scena_19"},
    {&VerificarScene::scena_Alternative_1, "Scena_Alternative_1"},
    {&VerificarScene::scena_Alternative_0_1, "Scena_Alternative_0.1"},
    {&VerificarScene::scena_20, nullptr},
    {&VerificarScene::scena_14_copia, "Scena_14 - copia"},
    {&VerificarScene::scena_14y15, "Scena_14y15"},
}};

// Positions in kChapters that the special rows need.
constexpr std::size_t kAlternative1 = 37;    // scena_Alternative_1: markers before it are scena_1..scena_19
// This row clears only indexes 0 to 36, so scena_Alternative_1 at 37 keeps its value.
constexpr std::size_t kAlternative0_1 = 38;  // scena_Alternative_0_1
constexpr std::size_t kScena20 = 39;
constexpr std::size_t kCopia = 40;
constexpr std::size_t kScena14y15 = 41;
// A count, not a position: loops below it visit indexes 0 to 39 and so leave out scena_14_copia
// and scena_14y15.
constexpr std::size_t kStoryMarkers = 40;  // scena_1..scena_20: the ones that mean "a game to continue"
// Adding or moving a row shifts the positions after it; these checks turn a stale constant into a
// compile error. kStoryMarkers has no check of its own and must stay one more than kScena20.
static_assert(kChapters[kAlternative1].marker == &VerificarScene::scena_Alternative_1);
static_assert(kChapters[kAlternative0_1].marker == &VerificarScene::scena_Alternative_0_1);
static_assert(kChapters[kScena20].marker == &VerificarScene::scena_20);
static_assert(kChapters[kCopia].marker == &VerificarScene::scena_14_copia);
static_assert(kChapters[kScena14y15].marker == &VerificarScene::scena_14y15);

// Checkpoints: the chapter scenes that commit the pending ending points once per run.
struct Checkpoint {
    // Index into kChapters of the scene that commits.
    std::size_t chapter;
    // True while the commit is still open; comprometerPuntos sets it to false when it uses it.
    Marker flag;
};
// FinalBoolScena_15 is not a row here: it belongs to Scena_14y15, whose branch in seguirCapitulo
// commits directly and does not reach the loop over this table. Code that walks these rows to
// re-arm the flags must set that one separately.
constexpr std::array<Checkpoint, 5> kCheckpoints{{
    {3, &VerificarScene::FinalBoolScena_4},
    {19, &VerificarScene::FinalBoolScena_5_11},
    {26, &VerificarScene::FinalBoolScena_7y8},
    {31, &VerificarScene::FinalBoolScena_12},
    {32, &VerificarScene::FinalBoolScena_14},
}};
// Ties the bare chapter numbers above to the markers they are meant to hit, so reordering
// kChapters cannot silently move a checkpoint to another scene.
static_assert(kChapters[3].marker == &VerificarScene::scena_4);
static_assert(kChapters[19].marker == &VerificarScene::scena_5_11);
static_assert(kChapters[26].marker == &VerificarScene::scena_7y8);
static_assert(kChapters[31].marker == &VerificarScene::scena_12);
static_assert(kChapters[32].marker == &VerificarScene::scena_14);

// Scenes where the play-time clock stands still.
constexpr std::array<std::string_view, 6> kNoPlayTime{"Scena_Ghost", "Scena_Menu",  "Scena_Extras",
                                                      "Scena_Final", "Scena_21y22", "Scena_Idiomas"};

// Every saved member, by name, in either direction (the record orders the language flags
// differently from the game state, so nothing may go by position).
template <class To, class From>
void copySaved(To& to, const From& from) {
// Expanded once per entry of the saved-member list. Both types need a member of the same name, or
// this does not compile; the type and fresh value are not used for copying.
#define UMBRAL_COPY_SAVED(type, name, fresh) to.name = from.name;
    UMBRAL_SAVED_FIELDS(UMBRAL_COPY_SAVED)
#undef UMBRAL_COPY_SAVED
}

}  // namespace

// Constructor and destructor are defined here, where SaveStore is a complete type: a unique_ptr
// needs that to delete what it owns.
VerificarScene::VerificarScene() = default;
VerificarScene::~VerificarScene() = default;

// The timers in this file name their methods by string, as in invoke("DesactiveX", 6.0), so a name
// registered here and the strings that use it must change together.
ClassInfo VerificarScene::describe() {
    auto d = Describe<VerificarScene>("VerificarScene");
    d.field("InicioJuego", &VerificarScene::InicioJuego)
        .field("Ingles", &VerificarScene::Ingles)
        .field("Espanol", &VerificarScene::Espanol)
        .field("Portugues", &VerificarScene::Portugues)
        .field("Extras", &VerificarScene::Extras)
        .field("Coleccionable_1", &VerificarScene::Coleccionable_1)
        .field("Coleccionable_2", &VerificarScene::Coleccionable_2)
        .field("Coleccionable_3", &VerificarScene::Coleccionable_3)
        .field("numeroColeccionables", &VerificarScene::numeroColeccionables)
        .field("ghost_Obtenido", &VerificarScene::ghost_Obtenido)
        .field("ghost_ON", &VerificarScene::ghost_ON)
        .field("numeroMuertesBici", &VerificarScene::numeroMuertesBici)
        .field("numeroMuertesEd", &VerificarScene::numeroMuertesEd)
        .field("numeroMuertesGusano", &VerificarScene::numeroMuertesGusano)
        .field("numeroMuertesNave", &VerificarScene::numeroMuertesNave)
        .field("numeroMuertesPronch", &VerificarScene::numeroMuertesPronch)
        .field("horas", &VerificarScene::horas)
        .field("minutos", &VerificarScene::minutos)
        .field("segundos", &VerificarScene::segundos);
    // The marker names are the member names.
    static constexpr std::array<const char*, 42> kMarkerNames{"scena_1",
                                                              "scena_2",
                                                              "scena_3",
                                                              "scena_4",
                                                              "scena_4y5",
                                                              "scena_5",
                                                              "scena_5_1",
                                                              "scena_5_2_1",
                                                              "scena_5_2_2",
                                                              "scena_5_2_3",
                                                              "scena_5_2_4",
                                                              "scena_5_2_5",
                                                              "scena_5_2_6",
                                                              "scena_5_3",
                                                              "scena_5_4",
                                                              "scena_5_6",
                                                              "scena_5_7",
                                                              "scena_5_8",
                                                              "scena_5_10",
                                                              "scena_5_11",
                                                              "scena_5_12",
                                                              "scena_5_14",
                                                              "scena_5_15",
                                                              "scena_5_17",
                                                              "scena_6",
                                                              "scena_7",
                                                              "scena_7y8",
                                                              "scena_8",
                                                              "scena_9",
                                                              "scena_11",
                                                              "scena_11y12",
                                                              "scena_12",
                                                              "scena_14",
                                                              "scena_15",
                                                              "scena_16",
                                                              "scena_17",
                                                              "scena_19",
                                                              "scena_Alternative_1",
                                                              "scena_Alternative_0_1",
                                                              "scena_20",
                                                              "scena_14_copia",
                                                              "scena_14y15"};
    // Pairs name and marker by index. Both arrays hold 42 entries, but nothing checks that they
    // run in the same order, so a new row must go to the same place in both. The scene names
    // cannot stand in for the member names: index 38 is scena_Alternative_0_1 here and
    // "Scena_Alternative_0.1" as a scene.
    for (std::size_t i = 0; i < kChapters.size(); ++i) d.field(kMarkerNames[i], kChapters[i].marker);
    // Three families differ only in spelling: final_0_ holds pending points, final_0 the committed
    // count, and Final_0 the flag for the chosen ending. Mixing them up still compiles, since each
    // is a member.
    return d.field("final_0_", &VerificarScene::final_0_)
        .field("final_1_", &VerificarScene::final_1_)
        .field("final_2_", &VerificarScene::final_2_)
        .field("final_0", &VerificarScene::final_0)
        .field("final_1", &VerificarScene::final_1)
        .field("final_2", &VerificarScene::final_2)
        .field("filePath", &VerificarScene::filePath)
        .field("SeguroPanel", &VerificarScene::SeguroPanel)
        .field("menu", &VerificarScene::menu)
        .field("numeroMuertesFight", &VerificarScene::numeroMuertesFight)
        .field("FinalBoolScena_4", &VerificarScene::FinalBoolScena_4)
        .field("FinalBoolScena_5_11", &VerificarScene::FinalBoolScena_5_11)
        .field("FinalBoolScena_7y8", &VerificarScene::FinalBoolScena_7y8)
        .field("FinalBoolScena_12", &VerificarScene::FinalBoolScena_12)
        .field("FinalBoolScena_14", &VerificarScene::FinalBoolScena_14)
        .field("FinalBoolScena_15", &VerificarScene::FinalBoolScena_15)
        .field("Final_0", &VerificarScene::Final_0)
        .field("Final_1", &VerificarScene::Final_1)
        .field("Final_2", &VerificarScene::Final_2)
        .field("Panel", &VerificarScene::Panel)
        .field("BotonContinuarPartida", &VerificarScene::BotonContinuarPartida)
        .field("animatorNegro", &VerificarScene::animatorNegro)
        .field("X", &VerificarScene::X)
        .field("CanvasBotones", &VerificarScene::CanvasBotones)
        .field("BotonExtras", &VerificarScene::BotonExtras)
        .field("PanelFadeExtras", &VerificarScene::PanelFadeExtras)
        .field("VerdeEspañol_1", &VerificarScene::VerdeEspañol_1)
        .field("VerdeEspañol_2", &VerificarScene::VerdeEspañol_2)
        .field("VerdeIngles_1", &VerificarScene::VerdeIngles_1)
        .field("VerdeIngles_2", &VerificarScene::VerdeIngles_2)
        .field("VerdePortugues_1", &VerificarScene::VerdePortugues_1)
        .field("VerdePortugues_2", &VerificarScene::VerdePortugues_2)
        .field("FadeReiniciar", &VerificarScene::FadeReiniciar)
        .field("AudioBoton", &VerificarScene::AudioBoton)
        .method("Guardar", &VerificarScene::Guardar)
        .method("Cargar", &VerificarScene::Cargar)
        .method("ColeccionablesEn3", &VerificarScene::ColeccionablesEn3)
        .method("CargarScena_1", &VerificarScene::CargarScena_1)
        .method("CargarScena_Final", &VerificarScene::CargarScena_Final)
        .method("AccionesMenu", &VerificarScene::AccionesMenu)
        .method("Cronometro", &VerificarScene::Cronometro)
        .method("BotonContinuar", &VerificarScene::BotonContinuar)
        .method("BotonNuevaPartida", &VerificarScene::BotonNuevaPartida)
        .method("BotonSI", &VerificarScene::BotonSI)
        .method("BotonNO", &VerificarScene::BotonNO)
        .method("GoExtras", &VerificarScene::GoExtras)
        .method("AccionContinuar", &VerificarScene::AccionContinuar)
        .method("AccionBotonSi", &VerificarScene::AccionBotonSi)
        .method("DesactiveX", &VerificarScene::DesactiveX)
        .method("CargaScenaExtras", &VerificarScene::CargaScenaExtras)
        .method("OffFadeReset", &VerificarScene::OffFadeReset)
        .method("BotonIngles", &VerificarScene::BotonIngles)
        .method("BotonEspanol", &VerificarScene::BotonEspanol)
        .method("BotonPortugues", &VerificarScene::BotonPortugues)
        .methodLoads("CargarScena_1", "Scena_1")
        .methodLoads("CargarScena_Final", "Scena_Final")
        .done();
}

// Built on the first call and then reused, because the store remembers which bytes the file holds
// in order to skip identical writes. It keeps references to the engine's storage and log and a
// pointer to its writer, so these must outlive it.
SaveStore& VerificarScene::store() {
    // Written on the engine's writer thread: a changed record never stalls a frame.
    if (!store_)
        store_ = std::make_unique<SaveStore>(engine().storage(), engine().log(), "Saved.dat", &engine().saveWriter());
    return *store_;
}

void VerificarScene::onCreate() {
    // Taken by reference, so the assignment below fills the engine's own slot and later instances
    // find it occupied.
    auto& inst = engine().instance<VerificarScene>();
    if (!inst.get()) {
        inst = selfRef<VerificarScene>();
        engine().keepAcrossLoads(objectRef());
    } else {
        // The return matters as much as the destroy: it keeps a duplicate from starting a second
        // clock below.
        engine().destroy(objectRef());
        return;
    }
    // First tick at once, then one per second; Cronometro counts each tick as a second, so the
    // interval must stay 1.0.
    invokeEvery("Cronometro", 0.0, 1.0);
}

void VerificarScene::onStart() {
    engine().screen().targetFrameRate = 60;
    engine().screen().setResolution(800, 400, true);
    // The store does not read this member; it gets its file name in store(). Changing the name
    // means changing both places.
    filePath = engine().storage().path() + "/Saved.dat";
    Cargar();
}

// Both directions share copySaved, so a member added to the saved list is written and read back
// without further edits here.
void VerificarScene::toRecord(DataSave& record) const { copySaved(record, *this); }
void VerificarScene::fromRecord(const DataSave& record) { copySaved(*this, record); }

// Cheap enough to call every frame, as the chapter scenes do, because the store skips a record
// whose bytes have not changed. The result is ignored: the store logs a failure itself.
void VerificarScene::Guardar() {
    DataSave record;
    toRecord(record);
    store().save(record);
}

void VerificarScene::Cargar() {
    // A missing or damaged file leaves the state as it is (the store logs damage once).
    if (auto record = store().load()) {
        // Overwrites the saved members in memory, so any change to them that was not passed to
        // Guardar first is lost.
        fromRecord(*record);
        // The Continue button and the New game confirmation depend on the markers just loaded, so
        // they are worked out again.
        AccionesMenu();
    }
}

// Any one of the 40 story markers counts as progress. If only scena_14_copia or scena_14y15 were
// set, progreso would stay false, Continue would be hidden and New game would start without
// asking.
void VerificarScene::AccionesMenu() {
    bool progreso = false;
    for (std::size_t i = 0; i < kStoryMarkers; ++i) progreso = progreso || this->*kChapters[i].marker;
    BotonContinuarPartida.setActive(progreso);
    SeguroPanel = progreso;
}

// Sets exactly the value that the Scena_21y22 branch of seguirCapitulo tests before granting the
// ghost.
void VerificarScene::ColeccionablesEn3() { numeroColeccionables = 3; }
void VerificarScene::CargarScena_1() { engine().loadScene("Scena_1"); }
void VerificarScene::CargarScena_Final() { engine().loadScene("Scena_Final"); }

// Only seconds are counted here; onFrame carries them into minutes and hours. In the listed scenes
// the timer keeps firing but adds nothing.
void VerificarScene::Cronometro() {
    const std::string& scene = engine().activeSceneName();
    for (std::string_view quiet : kNoPlayTime)
        if (scene == quiet) return;
    ++segundos;
}

void VerificarScene::onFrame() {
    Input& input = engine().input();
    if (input.key("z")) engine().loadScene("Scena_3");
    // The save is needed for the change to last: on the menu, Cargar runs later in this same frame
    // and would bring back the old values. With InicioJuego false, the menu branch then goes to
    // the language scene.
    if (input.key("c")) {
        ghost_Obtenido = false;
        InicioJuego = false;
        Extras = false;
        Guardar();
    }

    // Runs before the menu's reload below, so a value of Extras that the reload changes reaches
    // the button one frame later.
    BotonExtras.setActive(Extras);

    const std::string& scene = engine().activeSceneName();
    if (scene == "Scena_Extras") PanelFadeExtras.setActive(false);

    // Ending selection: a unique highest count wins, every tie at the top goes to ending 0.
    Final_0 = !(final_1 > final_0 && final_1 > final_2) && !(final_2 > final_0 && final_2 > final_1);
    // Example: counts 2, 3, 1 set Final_1, while 1, 3, 3 set neither this nor Final_2, so Final_0
    // holds. All zeros also give Final_0. Points committed by seguirCapitulo at the end of the
    // frame count from the next frame on.
    Final_1 = final_1 > final_0 && final_1 > final_2;
    Final_2 = final_2 > final_0 && final_2 > final_1;

    // Seconds carry before minutes so that a full roll-over settles in one frame: 0 h 59 min 60 s
    // becomes 60 min 0 s here, then 1 h 0 min 0 s below.
    if (segundos == 60) {
        ++minutos;
        segundos = 0;
    }
    if (minutos == 60) {
        ++horas;
        minutos = 0;
    }

    if (scene == "Scena_Menu") {
        // The menu's canvas survives the story: the black fade of the last New game or
        // Continue must not still cover it when the player comes back.
        if (!menu)
            if (auto* a = animatorNegro.get()) a->setBool("fadeInverse", false);
        // On the menu the file is the master copy: reload, then write it back.
        Cargar();
        // When the file was just read, this normally yields the same bytes and is skipped. When it
        // was missing, this creates it from the state in memory.
        Guardar();
        // Limits the fade reset above to the first frame of a menu visit. Without it, the fade
        // started by Continue or New game would be undone on the next frame, long before their 4.3
        // seconds are over.
        menu = true;
        CanvasBotones.setActive(true);
        // Points gained since the last checkpoint are dropped on returning to the menu; only
        // committed ones survive.
        final_0_ = final_1_ = final_2_ = 0;
        // Must follow Cargar, since the flag may come from the file.
        if (!InicioJuego) engine().loadScene("Scena_Idiomas");
    } else {
        // Re-arms the fade reset for the next menu visit.
        menu = false;
    }

    // Placed after the menu's reload, so the highlights show the language just read.
    VerdeIngles_1.setActive(Ingles);
    VerdeIngles_2.setActive(Ingles);
    VerdeEspañol_1.setActive(Espanol);
    VerdeEspañol_2.setActive(Espanol);
    VerdePortugues_1.setActive(Portugues);
    VerdePortugues_2.setActive(Portugues);

    seguirCapitulo(scene);
}

// Called every frame while a checkpoint scene is active; the flag makes the first call the only
// one that adds. Example: final_1 = 2 with final_1_ = 1 becomes 3 and 0, and the next frame
// returns at once. Points gained later in the same scene stay pending for a later checkpoint.
void VerificarScene::comprometerPuntos(bool VerificarScene::*checkpoint) {
    if (!(this->*checkpoint)) return;
    this->*checkpoint = false;
    final_0 += final_0_;
    final_1 += final_1_;
    final_2 += final_2_;
    final_0_ = final_1_ = final_2_ = 0;
}

void VerificarScene::seguirCapitulo(const std::string& scene) {
    for (std::size_t i = 0; i < kChapters.size(); ++i) {
        // The null test comes first because comparing a std::string with a null pointer is
        // undefined.
        if (!kChapters[i].scene || scene != kChapters[i].scene) continue;
        if (i == kCopia) {
            // Nothing is cleared here, so the chapter marker already set stays, and Continue,
            // which looks only at story markers, still returns to that chapter.
            scena_14_copia = true;
            Guardar();
        } else if (i == kScena14y15) {
            // This scene counts only once the copy of chapter 14 was reached; otherwise nothing is
            // marked, saved or committed.
            if (!scena_14_copia) return;
            scena_14y15 = true;
            Guardar();
            comprometerPuntos(&VerificarScene::FinalBoolScena_15);
        } else {
            // Saves before the markers change, so the first frame in a scene writes the state the
            // player arrived with, and the next frame's call writes the new marker.
            Guardar();
            // The alternative ending's second scene keeps the first one's marker.
            const std::size_t clearUpTo = i == kAlternative0_1 ? kAlternative1 : i;
            // Scena_5 is row 5: it clears 0 to 4 and sets 5. Later markers are left alone, so
            // entering an earlier scene does not lower the chapter that Continue will load.
            for (std::size_t k = 0; k < clearUpTo; ++k) this->*kChapters[k].marker = false;
            this->*kChapters[i].marker = true;
            for (const Checkpoint& c : kCheckpoints)
                if (c.chapter == i) comprometerPuntos(c.flag);
        }
        return;
    }
    // Clears the 40 story markers, after which the menu offers no Continue; scena_14_copia and
    // scena_14y15 keep their values. As above, the cleared state is written by the following
    // frame's save.
    if (scene == "Scena_21") {
        Guardar();
        for (std::size_t k = 0; k < kStoryMarkers; ++k) this->*kChapters[k].marker = false;
    } else if (scene == "Scena_22") {
        // Also saves first and resets afterwards, on each frame. The reset takes in all 42 markers
        // but leaves the language, ghost_Obtenido and the checkpoint flags, which BotonSI arms
        // again.
        Guardar();
        numeroColeccionables = 0;
        final_0 = final_1 = final_2 = 0;
        Final_0 = Final_1 = Final_2 = false;
        for (const Chapter& c : kChapters) this->*c.marker = false;
        Extras = true;
        Coleccionable_1 = Coleccionable_2 = Coleccionable_3 = false;
        numeroMuertesBici = numeroMuertesEd = numeroMuertesGusano = numeroMuertesNave = numeroMuertesPronch = 0;
        horas = minutos = segundos = 0;
    } else if (scene == "Scena_21y22") {
        ghost_ON = false;
        // The count must be read before Scena_22 sets it to zero.
        if (numeroColeccionables == 3) ghost_Obtenido = true;
    }
}

// --- Menu --------------------------------------------------------------------------------

void VerificarScene::BotonContinuar() {
    // Stays active for 6.0 seconds, 1.7 seconds beyond the load request at 4.3.
    X.setActive(true);
    invoke("DesactiveX", 6.0);
    if (auto* a = animatorNegro.get()) a->setBool("fadeInverse", true);
    // AccionContinuar reads the markers when it fires, not now; until then the menu keeps
    // reloading them from the file.
    invoke("AccionContinuar", 4.3);
}

void VerificarScene::BotonNuevaPartida() {
    // SeguroPanel mirrors "there is progress to lose" from AccionesMenu: with progress the player
    // must confirm, without it the new game starts directly.
    if (SeguroPanel) {
        Panel.setActive(true);
        if (auto* s = AudioBoton.get()) s->Play();
    } else {
        BotonSI();
    }
}

void VerificarScene::BotonSI() {
    Panel.setActive(false);
    SeguroPanel = false;
    Coleccionable_1 = Coleccionable_2 = Coleccionable_3 = false;
    numeroColeccionables = 0;
    final_0 = final_1 = final_2 = 0;
    Final_0 = Final_1 = Final_2 = false;
    ghost_ON = false;
    numeroMuertesBici = numeroMuertesEd = numeroMuertesGusano = numeroMuertesNave = numeroMuertesPronch = 0;
    horas = minutos = segundos = 0;
    // Covers all 42 markers, including the two that AccionesMenu does not look at; a leftover
    // scena_14_copia would let Scena_14y15 count too early in the new game.
    for (const Chapter& c : kChapters) this->*c.marker = false;
    // The committed points start again from zero, so each checkpoint may commit once more: a
    // second play-through in the same run must reach the ending its own choices chose.
    for (const Checkpoint& c : kCheckpoints) this->*c.flag = true;
    // Set by hand because it has no row in kCheckpoints.
    FinalBoolScena_15 = true;
    X.setActive(true);
    invoke("DesactiveX", 6.0);
    if (auto* a = animatorNegro.get()) a->setBool("fadeInverse", true);
    // The scene is chosen when this fires, from ghost_Obtenido, which the reset above deliberately
    // does not touch.
    invoke("AccionBotonSi", 4.3);
    // The menu reloads the file next frame: the reset record must be on disk by then.
    Guardar();
}

void VerificarScene::BotonNO() {
    // Only closes the panel: progress and SeguroPanel stay, so the next press on New game asks
    // again.
    Panel.setActive(false);
    if (auto* s = AudioBoton.get()) s->Play();
}

void VerificarScene::GoExtras() {
    if (auto* s = AudioBoton.get()) s->Play();
    // Switched off again by onFrame once Scena_Extras is the active scene.
    PanelFadeExtras.setActive(true);
    invoke("CargaScenaExtras", 1.0);
}

void VerificarScene::AccionContinuar() {
    // Each true marker clears the ones before it and asks for its scene; the last request of
    // the frame wins, so the latest chapter is the one loaded.
    for (std::size_t i = 0; i < kStoryMarkers; ++i) {
        if (!(this->*kChapters[i].marker)) continue;
        // From scena_Alternative_0_1 on, clearing stops before index 37, so scena_Alternative_1
        // keeps its marker, as in seguirCapitulo.
        const std::size_t clearUpTo = i >= kAlternative0_1 ? kAlternative1 : i;
        // With scena_4 (3) and scena_5 (5) both set, the first pass requests Scena_4, the second
        // clears 0 to 4 and requests Scena_5, and only scena_5 remains.
        for (std::size_t k = 0; k < clearUpTo; ++k) this->*kChapters[k].marker = false;
        // Its scene is null and must not reach loadScene, so the marker is dropped and a request
        // made by an earlier row stands.
        if (i == kScena20)
            scena_20 = false;
        else
            engine().loadScene(kChapters[i].scene);
    }
}

void VerificarScene::AccionBotonSi() { engine().loadScene(ghost_Obtenido ? "Scena_Ghost" : "Scena_0.0.1"); }
void VerificarScene::DesactiveX() { X.setActive(false); }
void VerificarScene::CargaScenaExtras() { engine().loadScene("Scena_Extras"); }
void VerificarScene::OffFadeReset() { FadeReiniciar.setActive(false); }

// --- Languages -----------------------------------------------------------------------------

void VerificarScene::elegirIdioma(bool VerificarScene::*idioma) {
    // Clearing all three before setting one keeps exactly one language active.
    Ingles = Espanol = Portugues = false;
    this->*idioma = true;
    // Must happen now: the menu reloads the file every frame and would restore the previous
    // language.
    Guardar();
    FadeReiniciar.setActive(true);
    VerdeIngles_1.setActive(Ingles);
    VerdeIngles_2.setActive(Ingles);
    VerdeEspañol_1.setActive(Espanol);
    VerdeEspañol_2.setActive(Espanol);
    VerdePortugues_1.setActive(Portugues);
    VerdePortugues_2.setActive(Portugues);
    invoke("OffFadeReset", 1.1);
}

void VerificarScene::BotonIngles() { elegirIdioma(&VerificarScene::Ingles); }
void VerificarScene::BotonEspanol() { elegirIdioma(&VerificarScene::Espanol); }
void VerificarScene::BotonPortugues() { elegirIdioma(&VerificarScene::Portugues); }

}  // namespace umbral
