// A speaker's dialogue box, in the frame the window would draw: below the bag and pause
// buttons, the speaker's portrait in it, and the name in the game's language; a line of someone
// else of the cast, Will's own too, draws that one's face and name in the same box.
#include "FromMenu.h"
#include "Harness.h"
#include "frontend/SceneView.h"

namespace umbral::test {
namespace {

bool rectsMeet(const view::Rect& a, const view::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct SpeakerCase {
    const char* language;
    const char* name;
    const char* teacher;
};

class SpeakerBox : public ::testing::TestWithParam<SpeakerCase> {
protected:
    // From the menu, as a player comes: the game state that the name's translation reads.
    void play(const std::string& scene) {
        registerAllClasses(registry);
        EngineOptions eo;
        eo.dataDir = sourceData();
        eo.saveDir = save.path();
        engine = std::make_unique<Engine>(registry, eo);
        ASSERT_TRUE(startAtMenu(*engine, GetParam().language));
        engine->loadScene(scene);
        frames(3);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->runFrame(1.0 / 60.0);
    }
    // The portrait in the speaker's box and the name over it, as drawn (one of `names`).
    std::pair<std::string, std::string> shown(const std::vector<std::string>& names) {
        view::Frame frame;
        view::build(*engine, frame);
        const view::Item* panel = nullptr;
        std::pair<std::string, std::string> out;
        for (const view::Item& it : frame.items)
            if (it.kind == view::Item::Kind::Picture && it.image == "art/ui/panel_760x130.png") panel = &it;
        for (const view::Item& it : frame.items) {
            if (!panel || !rectsMeet(it.rect, panel->rect)) continue;
            if (it.kind == view::Item::Kind::Picture && it.image.starts_with("art/portraits/")) out.first = it.image;
            for (const std::string& who : names)
                if (it.kind == view::Item::Kind::Text && it.text == who) out.second = it.text;
        }
        return out;
    }

    Registry registry;
    TempDir save;
    std::unique_ptr<Engine> engine;
};

TEST_P(SpeakerBox, MamasBoxInScena2ClearsTheButtonsAndNamesHerInTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(play("Scena_2"));
    Engine& engine = *this->engine;
    ObjectRef box = engine.findByPath("Canvas/HablanteMama");
    ASSERT_TRUE(box.get()) << "Mama's conversation has no box of its own";
    box.setActive(true);
    frames(1);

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

// In Scena_4y5, Will tells on Chuk: his own line, the teacher's and Scott's in Chuk's box.
TEST_P(SpeakerBox, WillsTheTeachersAndScottsLinesInChuksBoxDrawTheirFacesAndNames) {
    ASSERT_NO_FATAL_FAILURE(play("Scena_4y5"));
    // The third answer's branch: its conversation opens by itself, on Will's line.
    engine->findByPath("ChukF0Rama").setActive(true);
    frames(2);
    const ObjectRef boton = engine->findByPath("Canvas/Controles/Botones/BotonInteractiveChukF0");
    ASSERT_TRUE(boton.get());
    const std::pair<std::string, std::string> lines[] = {
        {"art/portraits/will.png", "Will"},  // it opens on Will's line
        {"art/portraits/maestra.png", GetParam().teacher},
        {"art/portraits/chuk.png", "Chuk"},
        {"art/portraits/scott.png", "Scott"},
    };
    for (size_t line = 0; line < std::size(lines); ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        if (line > 0) {
            ASSERT_TRUE(engine->pointerClick(boton));
        }
        frames(1);
        EXPECT_EQ(shown({"Chuk", "Scott", "Will", GetParam().teacher}), lines[line]);
    }
}

// In Escena2 Chuk asks to play and Will has the last word; talked to again, the box is Chuk's
// from its first line.
TEST_P(SpeakerBox, ChuksBoxInEscena2GivesWillHisFaceAndTakesItBackWhenOpenedAgain) {
    ASSERT_NO_FATAL_FAILURE(play("Escena2"));
    engine->findByPath("Boy").get()->setPosition({7.2f, -1.25f, 0});
    frames(3);
    const ObjectRef boton = engine->findByPath("Canvas/Controles/Botones/BotonInteractiveChuk");
    ASSERT_TRUE(boton.get());
    const std::pair<std::string, std::string> chuk{"art/portraits/chuk.png", "Chuk"};
    const std::pair<std::string, std::string> will{"art/portraits/will.png", "Will"};
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE("conversation " + std::to_string(vez + 1));
        ASSERT_TRUE(engine->pointerClick(boton));
        frames(1);
        EXPECT_EQ(shown({"Chuk", "Will"}), chuk);
        ASSERT_TRUE(engine->pointerClick(boton));
        frames(1);
        EXPECT_EQ(shown({"Chuk", "Will"}), will);
        ASSERT_TRUE(engine->pointerClick(boton));  // the closing press
        frames(2);
        EXPECT_FALSE(engine->findByPath("Canvas/HablanteChuk").get()->activeInHierarchy());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SpeakerBox,
                         ::testing::Values(SpeakerCase{"es", "Mamá", "Maestra Rosa"},
                                           SpeakerCase{"en", "Mama", "Miss Rosa"},
                                           SpeakerCase{"pt", "Mamãe", "Professora Rosa"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace umbral::test
