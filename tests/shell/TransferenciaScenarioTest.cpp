// Export and import of the save from the menu's Options, played through the real menu: the
// exported file holds the save's bytes, a whole save file becomes the game, and anything else
// is refused with a notice while the save stays as it was.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Harness.h"
#include "ScriptRun.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

const char* const kAviso = "MenuCanvas/PanelOpciones/AvisoTransferencia";

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string savedIn(const TempDir& dir) { return fileBytes(dir.path() + "/Saved.dat"); }

ScriptRun play(const TempDir& save, const char* script) {
    ScriptRun r = runScript(std::string("shell/scripts/") + script, save.path(), 100);
    EXPECT_EQ(r.result.code, 0) << r.result.err;
    EXPECT_EQ(r.result.err.find("no live button"), std::string::npos) << r.result.err;
    return r;
}

DataSave anotherGame() {
    DataSave d;
    d.InicioJuego = true;
    d.Ingles = false;
    d.Portugues = true;
    d.scena_3 = true;
    d.horas = 2;
    d.final_1 = 5;
    return d;
}

TEST(Transferencia, ExportedFileIsTheSaveAndImportsBackUnchanged) {
    TempDir save;
    const ScriptRun r = play(save, "transferencia_ida_vuelta.txt");
    EXPECT_EQ(r.text(kAviso, 0), "Partida exportada");
    EXPECT_EQ(r.text(kAviso, 1), "Partida importada");
    const std::string saved = savedIn(save);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(fileBytes(save.path() + "/Umbral-save.dat"), saved);
    std::string error;
    const auto record = decodeDataSave(saved, error);
    ASSERT_TRUE(record) << error;
    EXPECT_TRUE(record->Espanol && record->InicioJuego);
}

TEST(Transferencia, WholeSaveBecomesTheGameAndItsSaveFile) {
    TempDir save;
    const std::string bytes = encodeDataSave(anotherGame());
    save.write("Umbral-save.dat", bytes);
    const ScriptRun r = play(save, "transferencia.txt");
    EXPECT_EQ(savedIn(save), bytes);
    const nlohmann::json& state = r.states.at(82)["state"];
    EXPECT_TRUE(state["Portugues"].get<bool>());
    EXPECT_FALSE(state["Espanol"].get<bool>());
    EXPECT_TRUE(state["scena_3"].get<bool>());
    EXPECT_EQ(state["horas"], 2);
    EXPECT_TRUE(r.object("MenuCanvas/Botones/ContinuarPartida")["active"].get<bool>());  // progress to go on with
    EXPECT_EQ(r.text(kAviso), "Jogo importado");  // already in the imported game's language
}

TEST(Transferencia, AnythingButAWholeSaveIsRefusedAndTheSaveKept) {
    // The save a first start in Spanish leaves, with no import at all.
    TempDir reference;
    play(reference, "transferencia.txt");
    const std::string untouched = savedIn(reference);
    ASSERT_FALSE(untouched.empty());

    const std::string whole = encodeDataSave(anotherGame());
    struct Case {
        const char* what;
        std::optional<std::string> file;  // nothing: no file to import
        const char* notice;
        const char* logged;  // in the run's log, or nothing
    };
    const Case cases[] = {
        {"no file", std::nullopt, "No hay archivo que importar", nullptr},
        {"cut short", whole.substr(0, whole.size() - 9), "Archivo no válido: la partida no cambió", "import: refused"},
        {"not a save", std::string("{\"InicioJuego\": true}"), "Archivo no válido: la partida no cambió",
         "import: refused"},
        {"empty", std::string(), "Archivo no válido: la partida no cambió", "import: refused"},
        {"far too large", std::string(kMaxSaveFileBytes + 1, 'x'), "Archivo no válido: la partida no cambió",
         "import: refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir save;
        if (c.file) save.write("Umbral-save.dat", *c.file);
        const ScriptRun r = play(save, "transferencia.txt");
        EXPECT_EQ(r.text(kAviso), c.notice);
        EXPECT_EQ(savedIn(save), untouched);
        EXPECT_TRUE(r.states.at(82)["state"]["Espanol"].get<bool>());
        if (c.logged) {
            EXPECT_NE(r.result.err.find(c.logged), std::string::npos) << r.result.err;
        }
    }
}

}  // namespace
}  // namespace umbral::test
