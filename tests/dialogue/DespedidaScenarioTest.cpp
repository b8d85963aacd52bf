// A scene-ending conversation that removes its own object, played from an input script in a
// small data folder of its own.
#include "DialogoFixture.h"
#include "ScriptRun.h"

namespace umbral::test {
namespace {

TEST(DespedidaScenario, ASceneEndingConversationThatRemovesItselfStillLeavesTheScene) {
    struct Case {
        const char* sceneName;
        const char* sceneAfter;  // the active scene 5 s after the close
        bool freed;              // the boy walks again
    };
    const Case cases[] = {{"Llegada", "Llegada", false}, {"", "Despedida", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sceneName);
        TempDir data, save;
        json scene = json::parse(
            dialogoScene({{"CargarSceneFinalizar", true}, {"deleteDialogoPrevio", true}, {"sceneName", k.sceneName}}));
        for (json& o : scene["objects"])
            if (o["name"] == "Boy") o["position"] = {0, 0};  // already inside the conversation's area
        data.write("scenes/Despedida.json", scene.dump());
        data.write("scenes/Llegada.json", R"({"objects": []})");

        RunOptions o;
        o.dataDir = data.path();
        o.saveDir = save.path();
        o.scene = "Despedida";
        o.frames = 401;
        o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/dialogue/scripts/despedida.txt";
        const ScriptRun r = runScript(o);
        ASSERT_EQ(r.result.code, 0) << r.result.err;
        EXPECT_FALSE(r.object("Boy", 0)["components"]["PlayerMove"]["movBool"]) << "frozen while the fade runs";
        EXPECT_EQ(r.states.at(400)["scene"], k.sceneAfter);
        if (!k.freed) continue;
        EXPECT_TRUE(r.object("Boy", 1)["components"]["PlayerMove"]["movBool"]);
        EXPECT_FALSE(r.object("Fade")["components"]["AnimationController"]["flags"]["fadeInverse"]);
        EXPECT_TRUE(r.object("Talk").value("missing", false)) << "the conversation's object is gone";
    }
}

}  // namespace
}  // namespace umbral::test
