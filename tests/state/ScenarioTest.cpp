// Whole roads through the shipped menu scenes, played by the headless runner from input scripts.
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <sstream>

#include "Harness.h"
#include "SceneObject.h"
#include "TextLabel.h"
#include "state/DataSave.h"
#include "state/SaveFile.h"
#include "state/VerificarScene.h"

namespace umbral::test {
namespace {

// Plays input scripts against the shipped data and checks what the runner dumped on the way.
// play() runs a script with a save folder and sorts the dumped JSON lines into Played; tests then
// read states by frame number and objects through object(). writeSave() fills the folder when a
// test must not begin as a first start, so it has to run before play(). The last test drives a
// TestGame directly instead, since it compares live object counts and pointers. State keys count
// from 0: a dump that says frame 3 is states.at(2).
struct Played {
    std::map<int, nlohmann::json> states;                           // frame -> state dump
    std::map<std::pair<int, std::string>, nlohmann::json> objects;  // (frame, path) -> object dump
    std::string err;
    int code = 0;
};

// The fixed seed keeps runs repeatable. frames must exceed the last frame a test looks up: 330
// frames give keys up to 329, and at() throws on a frame that was not dumped.
Played play(const std::string& script, const TempDir& save, uint64_t frames) {
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/state/scripts/" + script;
    o.frames = frames;
    o.seed = 7;
    const RunResult r = runHeadless(o);
    Played run;
    run.code = r.code;
    run.err = r.err;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '{') continue;
        auto j = nlohmann::json::parse(line);
        // The number in an object's key is the count of dumps stored so far: after two states and
        // one object, the next object gets 3.
        if (j.contains("path"))
            run.objects[{static_cast<int>(run.states.size() + run.objects.size()), j["path"]}] = j;
        else
            run.states[j["frame"].get<int>() - 1] = j;  // the dump counts frames from 1
    }
    return run;
}

// Object dumps carry no frame; the scripts dump each path once, so look them up by path.
const nlohmann::json& object(const Played& r, const std::string& path) {
    // That count grows with each object, so the walk meets dumps in printed order and returns the
    // first one for a path.
    for (const auto& [key, j] : r.objects)
        if (key.second == path) return j;
    // Static because a reference to it is returned. ADD_FAILURE is used since the fatal assertions
    // need a function that returns void.
    static const nlohmann::json none;
    ADD_FAILURE() << "no dump of " << path;
    return none;
}

// InicioJuego is set so that the menu does not send the game to the language scene. A name that
// matches no bool member is ignored without an error.
void writeSave(const TempDir& dir, const std::set<std::string>& markers) {
    DataSave d;
    d.InicioJuego = true;
    DataSave::forEachMember(d, [&](std::string_view n, auto& m) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(m)>, bool>)
            if (markers.count(std::string(n))) m = true;
    });
    dir.write("Saved.dat", encodeDataSave(d));
}

TEST(Scenario, FirstStartChoosesTheLanguageThenNewGameOpensTheFirstScene) {
    TempDir save;
    const Played r = play("first_start.txt", save, 330);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.states.at(2)["scene"], "Scena_Idiomas");
    EXPECT_EQ(object(r, "Canvas/Espanol/Select")["active"], true);
    const auto& menu = r.states.at(50);
    EXPECT_EQ(menu["scene"], "Scena_Menu");
    EXPECT_EQ(menu["state"]["Espanol"], true);
    EXPECT_EQ(menu["state"]["Ingles"], false);
    EXPECT_EQ(menu["state"]["InicioJuego"], true);
    EXPECT_EQ(object(r, "MenuCanvas/Botones/NuevaPartida")["components"]["TextLabel"]["text"], "Nueva Partida");
    EXPECT_EQ(object(r, "MenuCanvas/PanelIdiomas/VerdeEspanol_1")["active"], true);
    EXPECT_EQ(object(r, "MenuCanvas/PanelIdiomas/VerdeIngles_1")["active"], false);
    EXPECT_EQ(r.states.at(300)["scene"], "Scena_Menu");
    EXPECT_EQ(r.states.at(320)["scene"], "Scena_0.0.1");

    // A separate store reads the folder again, so this checks the file and not the game's memory.
    Storage storage(save.path());
    Log log;
    auto onDisk = SaveStore(storage, log).load();
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->Espanol && onDisk->InicioJuego);
}

TEST(Scenario, ContinueOpensTheLatestChapterOfTheSave) {
    struct Case {
        std::set<std::string> markers;
        const char* scene;
    };
    // Numbers alone do not decide: scena_11y12 wins over scena_14_copia, and scena_Alternative_0_1
    // over scena_Alternative_1.
    const Case cases[] = {
        {{"scena_5_2_4"}, "Scena_5_2_4"},
        {{"scena_3", "scena_Alternative_1", "scena_Alternative_0_1"}, "Scena_Alternative_0.1"},
        {{"scena_11y12", "scena_14_copia"}, "Scena_11y12"},
    };
    for (const Case& k : cases) {
        // A new folder for each case, because entering a chapter saves the game's own markers.
        TempDir save;
        writeSave(save, k.markers);
        const Played r = play("continue.txt", save, 310);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(object(r, "MenuCanvas/Botones/ContinuarPartida")["active"], true);
        EXPECT_EQ(r.states.at(200)["scene"], "Scena_Menu");
        EXPECT_EQ(r.states.at(300)["scene"], k.scene);
    }
}

TEST(Scenario, PauseStopsTimeAndALanguageChangeReturnsToTheMenuInIt) {
    TempDir save;
    writeSave(save, {});
    const Played r = play("pause.txt", save, 430);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.states.at(331)["scene"], "Scena_0.0.1");
    EXPECT_EQ(r.states.at(331)["time"], r.states.at(340)["time"]) << "game time stands still while paused";
    EXPECT_EQ(object(r, "PauseMenu/Canvas/PanelPausa/ReiniciarIngles")["active"], false)
        << "the language in use needs no confirmation";
    EXPECT_EQ(r.states.at(347)["state"]["Portugues"], true);
    EXPECT_EQ(r.states.at(400)["scene"], "Scena_0.0.1");
    EXPECT_EQ(r.states.at(420)["scene"], "Scena_Menu");
    EXPECT_EQ(object(r, "MenuCanvas/Botones/NuevaPartida")["components"]["TextLabel"]["text"], "Novo jogo");
    EXPECT_EQ(object(r, "PauseMenu/Canvas/PanelPausa/SubPausa/Titulo")["components"]["TextLabel"]["text"], "Pausa");
    EXPECT_EQ(object(r, "PauseMenu/Canvas/NegroTotal")["active"], false);
}

TEST(Scenario, ReturningToTheMenuKeepsOneOfEachSurvivorAndItsButtonsWork) {
    TestGame g("");
    g.engine().loadSceneNow("Scena_Menu");
    auto* v = g.engine().findWithTag("On").get()->getComponent<VerificarScene>();
    // The menu reloads the save file, so the flag must be written and not just set.
    v->InicioJuego = true;
    v->Guardar();
    g.frames(2);
    const size_t roots = g.engine().roots().size();
    const size_t objects = g.engine().objectCount();
    // Repeated visits make even one object left over per return show against the counts taken
    // above.
    for (int visit = 0; visit < 3; ++visit) {
        g.engine().loadScene("Scena_2");
        g.frames(2);
        EXPECT_FALSE(g.find("MenuCanvas").activeSelf()) << "the menu canvas hides outside the menu";
        g.call("PauseMenu", "BotonMenu");
        g.frames(2);
        ASSERT_EQ(g.engine().activeSceneName(), "Scena_Menu");
        EXPECT_EQ(g.engine().roots().size(), roots);
        EXPECT_EQ(g.engine().objectCount(), objects);
        EXPECT_TRUE(g.find("MenuCanvas").activeSelf());
    }
    // The same pointer shows that the first component survived, rather than an equal replacement.
    EXPECT_EQ(g.engine().findWithTag("On").get()->getComponent<VerificarScene>(), v);
    g.tap("MenuCanvas/Botones/Opciones");
    EXPECT_TRUE(g.find("MenuCanvas/PanelOpciones").activeSelf());
    g.tap("MenuCanvas/PanelOpciones/Idiomas");
    g.tap("MenuCanvas/PanelIdiomas/Portugues");
    g.frames(1);
    EXPECT_TRUE(v->Portugues);
    EXPECT_TRUE(g.find("MenuCanvas/PanelIdiomas/VerdePortugues_2").activeSelf());
    EXPECT_EQ(g.get<TextLabel>("MenuCanvas/PanelIdiomas/Titulo")->text, "Línguas");
}

}  // namespace
}  // namespace umbral::test
