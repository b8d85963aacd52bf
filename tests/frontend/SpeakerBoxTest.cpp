// A speaker's dialogue box, in the frame the window would draw: below the bag and pause
// buttons, the speaker's portrait in it, and the name in the game's language.
#include "Harness.h"
#include "frontend/SceneView.h"
#include "state/VerificarScene.h"

namespace umbral::test {
namespace {

bool rectsMeet(const view::Rect& a, const view::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct SpeakerCase {
    const char* language;
    const char* name;
};

class SpeakerBox : public ::testing::TestWithParam<SpeakerCase> {};

TEST_P(SpeakerBox, MamasBoxInScena2ClearsTheButtonsAndNamesHerInTheLanguage) {
    Registry registry;
    registerAllClasses(registry);
    TempDir save;
    EngineOptions eo;
    eo.dataDir = sourceData();
    eo.saveDir = save.path();
    Engine engine(registry, eo);
    // From the menu, as a player comes: the game state that the name's translation reads.
    engine.loadSceneNow("Scena_Menu");
    auto* state = engine.findFirst<VerificarScene>();
    ASSERT_TRUE(state);
    const std::string lang = GetParam().language;
    state->InicioJuego = true;
    state->Espanol = lang == "es";
    state->Ingles = lang == "en";
    state->Portugues = lang == "pt";
    state->Guardar();
    engine.loadScene("Scena_2");
    for (int i = 0; i < 3; ++i) engine.runFrame(1.0 / 60.0);
    ObjectRef box = engine.findByPath("Canvas/HablanteMama");
    ASSERT_TRUE(box.get()) << "Mama's conversation has no box of its own";
    box.setActive(true);
    engine.runFrame(1.0 / 60.0);

    view::Frame frame;
    view::build(engine, frame);
    const view::Item* panel = nullptr;
    const view::Item* portrait = nullptr;
    const view::Item* name = nullptr;
    for (const view::Item& it : frame.items) {
        if (it.kind == view::Item::Kind::Picture && it.image == "art/ui/panel_760x130.png") panel = &it;
        if (it.kind == view::Item::Kind::Picture && it.image == "art/portraits/mama.png") portrait = &it;
        if (it.kind == view::Item::Kind::Text && it.text == GetParam().name) name = &it;
    }
    ASSERT_TRUE(panel && portrait) << "the box or Mama's portrait is not drawn";
    ASSERT_TRUE(name) << "no \"" << GetParam().name << "\" over the box";
    EXPECT_TRUE(rectsMeet(name->rect, panel->rect));
    for (const char* button : {"Canvas/Controles/BotonBolso", "PauseMenu/Canvas/BotonPausa"}) {
        const ObjectRef o = engine.findByPath(button);
        bool drawn = false;
        for (const view::HitArea& h : frame.hits) {
            if (h.object != o) continue;
            drawn = true;
            EXPECT_FALSE(rectsMeet(h.rect, panel->rect)) << button << " cuts the speaker's box";
        }
        EXPECT_TRUE(drawn) << button << " has no place on screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SpeakerBox,
                         ::testing::Values(SpeakerCase{"es", "Mamá"}, SpeakerCase{"en", "Mama"},
                                           SpeakerCase{"pt", "Mamãe"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace umbral::test
