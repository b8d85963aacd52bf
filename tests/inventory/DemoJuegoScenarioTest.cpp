// The shipped Demo_Juego scene played end to end by its input script in the headless runner:
// conversation, take / leave choice, the bag with a key used away from and at its chest, a
// door used while walking, and the locker.
#include <nlohmann/json.hpp>

#include "Harness.h"

namespace umbral::test {
namespace {

using nlohmann::json;

struct Dumps {
    std::vector<json> lines;
    size_t next = 0;
    /// The next object dump, which must be of `path`.
    const json& of(const std::string& path) {
        EXPECT_LT(next, lines.size()) << "no dump left for " << path;
        if (next >= lines.size()) {
            static const json vacio = json::object();
            return vacio;
        }
        const json& j = lines[next++];
        EXPECT_EQ(j.value("path", ""), path);
        return j;
    }
};

TEST(DemoJuego, TheWholeLoopPlaysThroughInTheChosenLanguage) {
    TempDir save;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.scene = "Demo_Juego";
    o.frames = 1460;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/inventory/scripts/demo_juego.txt";
    const RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("no live button"), std::string::npos) << r.err;

    Dumps d;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '{') d.lines.push_back(json::parse(line));

    auto boy = [&d] { return d.of("Boy")["components"]; };
    auto texto = [&d](const std::string& p) { return d.of(p)["components"]["TextLabel"]["text"].get<std::string>(); };
    auto activo = [&d](const std::string& p) { return d.of(p)["active"].get<bool>(); };

    // The conversation, in Portuguese; the bag is locked while it is open.
    EXPECT_TRUE(activo("Canvas/Interactivos/Hablar"));
    EXPECT_EQ(texto("Canvas/PanelDialogo/Texto"), "Há uma chave caída mais adiante.");
    json b = boy();
    EXPECT_FALSE(b["PlayerMove"]["movBool"]);
    EXPECT_FALSE(b["Inventory"]["poderUsarInventario"]);
    EXPECT_FALSE(boy()["Inventory"]["OpenInventoryBool"]);
    EXPECT_EQ(texto("Canvas/PanelDialogo/Texto"), "Ela abre o baú perto da porta.");
    EXPECT_FALSE(activo("Canvas/PanelDialogo"));  // closed on the empty sentence
    b = boy();
    EXPECT_TRUE(b["PlayerMove"]["movBool"]);
    EXPECT_TRUE(b["Inventory"]["poderUsarInventario"]);

    // Take the key.
    EXPECT_TRUE(activo("Canvas/Interactivos/Opciones"));
    d.of("Canvas/PanelInventario/Tira/S0/Llave");
    EXPECT_EQ(boy()["Inventory"]["isFull"], json({true, false, false}));
    b = boy();  // a walk button is held: the bag stays shut
    EXPECT_TRUE(b["PlayerMove"]["Derbool"]);
    EXPECT_FALSE(b["Inventory"]["OpenInventoryBool"]);

    // Away from the chest: the cannot-use panel, the key stays.
    EXPECT_TRUE(activo("Canvas/PanelInventario"));
    EXPECT_TRUE(activo("Canvas/NoPuedo"));
    EXPECT_FALSE(activo("Cofre/Abierto"));
    EXPECT_EQ(texto("Canvas/PanelInventario/Tira/S0/Llave"), "Chave");
    EXPECT_EQ(boy()["Inventory"]["isFull"], json({true, false, false}));

    // At the chest: it opens, the key is spent and its slot is free.
    EXPECT_TRUE(activo("Cofre/Abierto"));
    EXPECT_EQ(boy()["Inventory"]["isFull"], json({false, false, false}));

    // The door, used while walking.
    b = boy();
    EXPECT_FALSE(b["PlayerMove"]["Derbool"]);
    EXPECT_TRUE(b["AnimationController"]["flags"]["puerta"]);
    const json tras = d.of("Boy");
    EXPECT_FLOAT_EQ(tras["position"][0].get<float>(), 3.8f);
    EXPECT_TRUE(activo("Destino"));

    // The locker.
    EXPECT_EQ(texto("Canvas/Interactivos/Esconderse"), "Esconder");
    b = boy();
    EXPECT_FALSE(b["PlayerMove"]["movBool"]);
    EXPECT_TRUE(b["AnimationController"]["flags"]["null"]);
    EXPECT_FALSE(d.of("Criatura")["components"]["Collider"]["enabled"]);
    b = boy();
    EXPECT_TRUE(b["PlayerMove"]["movBool"]);
    EXPECT_FALSE(b["AnimationController"]["flags"]["null"]);
    EXPECT_TRUE(d.of("Criatura")["components"]["Collider"]["enabled"]);
    EXPECT_EQ(d.next, d.lines.size());
}

}  // namespace
}  // namespace umbral::test
