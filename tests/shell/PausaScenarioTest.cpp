// The pause menu of the shipped scenes, played from input scripts: the ways back to the menu
// and the language confirmation.
#include <nlohmann/json.hpp>

#include "Harness.h"
#include "ScriptRun.h"
#include "state/DataSave.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

using nlohmann::json;

// A player who chose English on an earlier start and has no progress.
void writeEnglishSave(const TempDir& dir) {
    DataSave d;
    d.InicioJuego = true;
    dir.write("Saved.dat", encodeDataSave(d));
}

// The rectangle of a dumped button, in canvas pixels, lies inside the 800 x 400 canvas.
void expectOnCanvas(const json& dump) {
    const auto& p = dump["position"];
    const auto& size = dump["components"]["Button"]["size"];
    const float x = p[0], y = p[1], w = size[0], h = size[1];
    EXPECT_GE(x - w / 2, 0) << dump["path"];
    EXPECT_LE(x + w / 2, 800) << dump["path"];
    EXPECT_GE(y - h / 2, 0) << dump["path"];
    EXPECT_LE(y + h / 2, 400) << dump["path"];
}

TEST(PausaScenario, EveryWayBackToTheMenuEndsOnAUsableMenu) {
    struct Case {
        const char* script;
        int dumpFrame, endFrame;
    };
    const Case cases[] = {{"shell/scripts/pausa_menu.txt", 400, 670},
                          {"shell/scripts/pausa_idioma_menu.txt", 450, 720}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.script);
        TempDir save;
        writeEnglishSave(save);
        const ScriptRun r = runScript(k.script, save.path(), k.endFrame + 1);
        ASSERT_EQ(r.result.code, 0) << r.result.err;
        const json& fade = r.object("MenuCanvas/FadeNegro");
        EXPECT_TRUE(fade["activeInHierarchy"]);
        EXPECT_EQ(fade["components"]["Image"]["color"][3], 0.0) << "the black fade of the last new game is gone";
        EXPECT_FALSE(r.object("PauseMenu/Canvas/NegroTotal")["active"]);
        EXPECT_EQ(r.states.at(k.endFrame)["scene"], "Scena_0.0.1") << "a new game from the menu starts again";
    }
}

TEST(PausaScenario, TheLanguageConfirmationIsOnScreenAndInOneLanguage) {
    TempDir save;
    writeEnglishSave(save);
    const ScriptRun r = runScript("shell/scripts/pausa_idiomas.txt", save.path(), 341);
    ASSERT_EQ(r.result.code, 0) << r.result.err;
    const std::string panel = "PauseMenu/Canvas/PanelPausa/ReiniciarPortugues";
    EXPECT_TRUE(r.object(panel)["activeInHierarchy"]);
    EXPECT_EQ(r.object(panel)["position"][0], 400.0);
    EXPECT_EQ(r.object(panel)["position"][1], 200.0);
    expectOnCanvas(r.object(panel + "/Si"));
    expectOnCanvas(r.object(panel + "/No"));

    // Before OK: all English; after it: all Portuguese.
    EXPECT_EQ(r.text("PauseMenu/Canvas/PanelPausa/Idiomas/Titulo", 0), "Languages");
    EXPECT_EQ(r.text(panel + "/Texto", 0), "Switch to Portuguese? You will return to the menu.");
    EXPECT_EQ(r.text("PauseMenu/Canvas/PanelPausa/Idiomas/Titulo", 1), "Línguas");
    EXPECT_EQ(r.text(panel + "/Texto", 1), "Mudar para português? Vai voltar ao menu.");
}

// The history page of the pause menu: a word that nobody has spoken yet, then the two lines
// of Will's thought; its Back returns to the first page.
TEST(PausaScenario, TheHistoryReadsBackTheConversationsLines) {
    TempDir save;
    const ScriptRun r = runScript("shell/scripts/pausa_historial.txt", save.path(), 511, "Scena_1");
    ASSERT_EQ(r.result.code, 0) << r.result.err;
    const std::string texto = "PauseMenu/Canvas/PanelPausa/Historial/Texto";
    EXPECT_EQ(r.text(texto, 0), "Nobody has spoken yet.");
    EXPECT_EQ(
        r.text(texto, 1),
        "Will: The knocking came from the corner. From the drain.\n\nWill: I'll just take a look. Only a moment.");
    EXPECT_FALSE(r.object("PauseMenu/Canvas/PanelPausa/Historial/Anteriores")["active"]) << "one page only";
    EXPECT_TRUE(r.object("PauseMenu/Canvas/PanelPausa/SubPausa")["active"]);
    EXPECT_FALSE(r.object("PauseMenu/Canvas/PanelPausa/Historial")["active"]);
}

}  // namespace
}  // namespace umbral::test
