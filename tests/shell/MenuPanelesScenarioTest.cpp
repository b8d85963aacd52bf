// The menu's own panels played through the real menu from an input script: the donation
// question, the about panel over its blocker, the play effect and the menu canvas kept once.
#include "Harness.h"
#include "ScriptRun.h"

namespace umbral::test {
namespace {

bool activo(const ScriptRun& r, const std::string& path, size_t n = 0) {
    return r.object(path, n).value("active", false);
}

TEST(MenuPaneles, EachPanelOpensAndClosesAndTheCanvasSurvivesOnce) {
    TempDir save;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.frames = 520;
    o.seed = 7;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/shell/scripts/menu_paneles.txt";
    const ScriptRun r = runScript(o);
    ASSERT_EQ(r.result.code, 0) << r.result.err;
    EXPECT_EQ(r.result.err.find("no live button"), std::string::npos) << r.result.err;

    EXPECT_EQ(r.text("MenuCanvas/Donar"), "Apoyar");
    EXPECT_EQ(r.text("MenuCanvas/PanelDonar/Pregunta"), "¿Quieres apoyar a Umbral con una donación?");
    EXPECT_TRUE(activo(r, "MenuCanvas/PanelDonar", 0));   // opened
    EXPECT_FALSE(activo(r, "MenuCanvas/PanelDonar", 1));  // "not now"
    EXPECT_FALSE(activo(r, "MenuCanvas/PanelDonar", 2));  // "yes" closes it too

    EXPECT_TRUE(activo(r, "MenuCanvas/PanelAcerca", 0));
    EXPECT_TRUE(activo(r, "MenuCanvas/PanelAcerca/Bloqueo"));
    EXPECT_FALSE(activo(r, "MenuCanvas/PanelAcerca", 1));

    const auto alfa = [&](size_t n) {
        return r.object("MenuCanvas/EfectoJugar", n)["components"]["Image"]["color"][3].get<double>();
    };
    EXPECT_TRUE(activo(r, "MenuCanvas/EfectoJugar", 0));
    EXPECT_GT(alfa(0), 0.1);  // New game glows

    // Into the first scene and back through the pause menu: the kept canvas still answers, and
    // the glow has faded out instead of waiting over New game.
    EXPECT_EQ(r.states.at(415)["scene"], "Scena_0.0.1");
    EXPECT_EQ(r.states.at(500)["scene"], "Scena_Menu");
    EXPECT_TRUE(activo(r, "MenuCanvas/PanelAcerca", 2));
    EXPECT_EQ(alfa(1), 0.0);
}

}  // namespace
}  // namespace umbral::test
