// An item whose use starts a conversation at once, played from an input script: the bag used to
// stay open over the play screen's buttons, the conversation's own button among them, for good.
#include "Harness.h"
#include "ScriptRun.h"

namespace umbral::test {
namespace {

bool activo(const ScriptRun& r, const std::string& path, size_t n) { return r.object(path, n).value("active", false); }

TEST(BolsoConversacion, TheBagClosesAndTheConversationCanBeEnded) {
    TempDir save;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.scene = "UI_BolsoConversacion";
    o.frames = 320;
    o.seed = 7;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/inventory/scripts/bolso_conversacion.txt";
    const ScriptRun r = runScript(o);
    ASSERT_EQ(r.result.code, 0) << r.result.err;
    EXPECT_EQ(r.result.err.find("no live button"), std::string::npos) << r.result.err;

    // While the conversation is open: the bag has closed and the conversation's button shows.
    EXPECT_FALSE(activo(r, "Canvas/PanelInventory", 0));
    EXPECT_TRUE(activo(r, "Canvas/Controles/Derecha", 0));
    EXPECT_TRUE(activo(r, "Canvas/Controles/Botones/BotonInteractiveAbierto", 0));
    EXPECT_TRUE(activo(r, "Canvas/DialoguePanel", 0));

    // A press ends it: the boy walks again, the bag stays closed, the touch buttons stay.
    EXPECT_FALSE(activo(r, "Canvas/PanelInventory", 1));
    EXPECT_TRUE(activo(r, "Canvas/Controles/Derecha", 1));
    EXPECT_TRUE(activo(r, "Canvas/Controles/Izquierda", 0));
    EXPECT_FALSE(activo(r, "Canvas/DialoguePanel", 1));
    EXPECT_TRUE(r.object("Boy", 0)["components"]["PlayerMove"].value("movBool", false));
}

}  // namespace
}  // namespace umbral::test
