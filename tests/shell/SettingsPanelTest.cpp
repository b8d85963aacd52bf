// The settings rows of the Options panel, played headless from an input script: every button
// changes its setting and writes the settings file, the rows read in the chosen language, and
// the save file is left exactly as it was.
#include <fstream>

#include <nlohmann/json.hpp>

#include "Harness.h"
#include "Settings.h"

namespace umbral::test {
namespace {

// Builds one scene object that is both button and label, so a script can click and dump the same
// path. For example, row("Musica", "BajarMusica") gives an object Musica whose click calls
// BajarMusica on the PanelAjustes at Canvas/Ajustes. Both arguments go into the JSON unescaped, so
// they must not hold quotes or backslashes.
std::string row(const std::string& name, const std::string& method) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Image"},
        {"type": "Button", "fields": {"onClick": [{"target": "Canvas/Ajustes", "method": ")" +
           method + R"(", "component": "PanelAjustes"}]}},
        {"type": "TextLabel"}]})";
}

// A panel as the menu and the pause menu hold it.
const std::string kScene = R"({"objects": [
  {"name": "GS", "tag": "On", "components": [{"type": "VerificarScene"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Ajustes", "components": [{"type": "PanelAjustes", "fields": {
      "TextoMusica": "Canvas/Musica", "TextoEfectos": "Canvas/Efectos", "TextoTamano": "Canvas/Tamano",
      "TextoFPS": "Canvas/FPS", "TextoPantalla": "Canvas/Pantalla", "TextoVelocidad": "Canvas/Velocidad",
      "TextoToque": "Canvas/Toque"}}]},
    )" + row("Musica", "BajarMusica") +
                           "," + row("MasMusica", "SubirMusica") + "," + row("Efectos", "BajarEfectos") + "," +
                           row("MasEfectos", "SubirEfectos") + "," + row("Tamano", "CambiarTamano") + "," +
                           row("FPS", "CambiarFPS") + "," + row("Pantalla", "CambiarPantallaCompleta") + "," +
                           row("Velocidad", "CambiarVelocidad") + "," + row("Toque", "CambiarToque") + R"(
  ]}]})";

// Binary mode keeps zero bytes and line ends as they are, which the comparison of the save needs.
// A file that can't be opened reads as an empty string.
std::string readAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Takes one JSON document per line of output, in order. A line that isn't JSON, even a blank one,
// makes parse throw and fails the test.
std::vector<nlohmann::json> lines(const std::string& out) {
    std::vector<nlohmann::json> v;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) v.push_back(nlohmann::json::parse(l));
    return v;
}

// The dumped object must have a TextLabel, since operator[] on a const json does not allow a
// missing key.
std::string label(const nlohmann::json& dump) { return dump["components"]["TextLabel"]["text"]; }

TEST(PanelAjustes, EveryButtonChangesItsSettingInTheFileAndTheRowsSpeakTheLanguage) {
    TempDir dir;
    // The file name must match o.scene below, and the folder must lie under o.dataDir.
    dir.write("data/scenes/Opciones.json", kScene);
    RunOptions o;
    o.dataDir = dir.path() + "/data";
    o.saveDir = dir.path() + "/save";
    o.scene = "Opciones";
    // Leaves room after the script's last action, at frame 27.
    o.frames = 40;
    // The explicit length is needed because the first byte is zero: built from the pointer alone,
    // the string would be empty. The 20 bytes are the 19 written ones and the literal's closing
    // zero.
    const std::string save = std::string("\x00\x01\x00\x00\x00 kept as it is", 20);
    dir.write("save/Saved.dat", save);
    o.inputFile = dir.write("input.txt", R"(# Spanish, then each row once; music down three steps and up one
1 set GS VerificarScene Ingles false
1 set GS VerificarScene Espanol true
3 click Canvas/Musica
4 click Canvas/Musica
5 click Canvas/Musica
6 click Canvas/MasMusica
7 click Canvas/Efectos
8 click Canvas/MasEfectos
9 click Canvas/MasEfectos
10 click Canvas/Tamano
11 click Canvas/FPS
12 click Canvas/Pantalla
13 click Canvas/Velocidad
13 click Canvas/Toque
14 dump Canvas/Musica
14 dump Canvas/Efectos
14 dump Canvas/Tamano
14 dump Canvas/FPS
14 dump Canvas/Pantalla
15 set GS VerificarScene Espanol false
15 set GS VerificarScene Portugues true
17 dump Canvas/FPS
17 dump Canvas/Pantalla
20 click Canvas/Tamano
21 click Canvas/Tamano
22 dump Canvas/Tamano
22 dump Canvas/Velocidad
22 dump Canvas/Toque
23 click Canvas/Velocidad
24 click Canvas/Velocidad
25 dump Canvas/Velocidad
26 click Canvas/Velocidad
27 dump Canvas/Velocidad
)");
    const RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto d = lines(r.out);
    // The checks below index d by the order of the script's dumps: 0 to 4 from frame 14, 5 and 6
    // from frame 17, 7 to 9 from frame 22, then one each from frames 25 and 27.
    ASSERT_EQ(d.size(), 12u) << r.out;
    EXPECT_EQ(label(d[0]), "Música: 60 %");
    EXPECT_EQ(label(d[1]), "Efectos: 100 %");
    EXPECT_EQ(label(d[2]), "Texto: grande");
    EXPECT_EQ(label(d[3]), "Mostrar FPS: Sí");
    EXPECT_EQ(label(d[4]), "Pantalla completa: Sí");
    // No button is clicked between the language change at frame 15 and this dump, so the label has
    // to follow the language by itself.
    EXPECT_EQ(label(d[5]), "Mostrar FPS: Sim");
    EXPECT_EQ(label(d[6]), "Tela cheia: Sim");
    EXPECT_EQ(label(d[7]), "Texto: normal");                // large → small → normal
    EXPECT_EQ(label(d[8]), "Velocidade do texto: rápida");  // normal → fast
    EXPECT_EQ(label(d[9]), "Um toque completa a frase: Sim");
    EXPECT_EQ(label(d[10]), "Velocidade do texto: lenta");  // fast → instant → slow
    // The fourth click closes the circle: normal, fast, instant, slow, normal.
    EXPECT_EQ(label(d[11]), "Velocidade do texto: normal");

    // Holds the values after the last click, so text size and speed are back at normal here.
    const auto file = nlohmann::json::parse(readAll(o.saveDir + "/" + Settings::kFile));
    // Compared exactly as a double, so a 0.6 widened from float would not match.
    EXPECT_EQ(file["musicVolume"], 0.6);
    EXPECT_EQ(file["effectsVolume"], 1.0);
    EXPECT_EQ(file["textSize"], "normal");
    EXPECT_EQ(file["showFps"], true);
    EXPECT_EQ(file["fullScreen"], true);
    EXPECT_EQ(file["textSpeed"], "normal");
    EXPECT_EQ(file["tapFinishesLine"], true);
    EXPECT_EQ(readAll(o.saveDir + "/Saved.dat"), save) << "the settings touched the save";
}

}  // namespace
}  // namespace umbral::test
