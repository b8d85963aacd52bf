// Texts that must not sit on one another, checked in the frame the window would draw: the
// knocking of Scena_0.0.1 goes under the first dialogue box; the bag's pick-up notice under
// the open bag and its "cannot use it here" over it; Scena_3's batting hint and Scena_21's
// Continue keep clear of the bag button and of Will and Nancy; the dialogue boxes' text keeps
// off their frames' corners.
#include "FadeGroup.h"
#include "FromMenu.h"
#include "Harness.h"
#include "TextLabel.h"
#include "frontend/SceneView.h"

namespace umbral::test {
namespace {

bool overlap(const view::Rect& a, const view::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const view::Rect& a, const view::Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

view::Rect grown(view::Rect r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

struct Scene {
    Registry registry;
    TempDir save;
    std::unique_ptr<Engine> engine;
    view::Frame frame;

    explicit Scene(const std::string& name) {
        registerAllClasses(registry);
        EngineOptions eo;
        eo.dataDir = sourceData();
        eo.saveDir = save.path();
        engine = std::make_unique<Engine>(registry, eo);
        startAtMenu(*engine);
        engine->loadScene(name);
        for (int i = 0; i < 3; ++i) engine->runFrame(1.0 / 60.0);
    }
    void show(const std::string& path) {
        ObjectRef o = engine->findByPath(path);
        ASSERT_TRUE(o.get()) << path;
        o.setActive(true);
    }
    void draw() {
        frame = {};
        view::build(*engine, frame);
    }
    // Where in the drawing order the item that `match` picks comes, and its rectangle.
    template <class F>
    std::pair<size_t, view::Rect> find(F&& match) const {
        for (size_t i = 0; i < frame.items.size(); ++i)
            if (match(frame.items[i])) return {i, frame.items[i].rect};
        ADD_FAILURE() << "not drawn";
        return {0, {}};
    }
    std::pair<size_t, view::Rect> text(const std::string& t) const {
        return find([&](const view::Item& it) { return it.kind == view::Item::Kind::Text && it.text == t; });
    }
    std::pair<size_t, view::Rect> picture(const std::string& image) const {
        return find([&](const view::Item& it) { return it.kind == view::Item::Kind::Picture && it.image == image; });
    }
    view::Rect hit(const std::string& path) const {
        const ObjectRef o = engine->findByPath(path);
        for (const view::HitArea& h : frame.hits)
            if (h.object == o) return h.rect;
        ADD_FAILURE() << path << " has no place on screen";
        return {};
    }
};

// The box is see-through: the knocking must stay clear of it, not only under it.
TEST(Layout, TheKnockingStaysClearOfTheFirstDialogueBox) {
    Scene s("Scena_0.0.1");
    s.show("Canvas/Golpes");
    s.show("Canvas/DialoguePanel");
    s.draw();
    const auto golpes = s.text("Knock… knock… knock.");
    const auto box = s.picture("art/ui/panel_760x130.png");
    EXPECT_FALSE(overlap(golpes.second, box.second)) << "the knocking shows through the dialogue box";
    EXPECT_LT(golpes.first, box.first) << "the knocking is drawn over the dialogue box";
}

TEST(Layout, TheBagsNoticesGoUnderAndOverTheOpenBag) {
    Scene s("Scena_0.0.1");
    for (const char* p : {"Canvas/PanelInventory", "Canvas/AvisoItem", "Canvas/PanelNoPuedes"}) s.show(p);
    s.engine->findByPath("Canvas/AvisoItem").get()->getComponent<FadeGroup>()->setAlpha(1.0f);  // faded in
    s.draw();
    const auto bag = s.text("Bag");
    const auto nuevo = s.text("Something new in the bag!");
    const auto noSirve = s.text("That doesn't work here.");
    EXPECT_LT(nuevo.first, bag.first) << "the pick-up notice over the open bag's title";
    EXPECT_GT(noSirve.first, bag.first) << "\"that doesn't work here\" hidden under the open bag";
}

// The bag is opened by a timer after the frame's pass, so the frame it opens on is drawn
// before any frame of its own: its title must already be in the player's language.
TEST(Layout, TheBagOpensWithItsTitleInTheLanguage) {
    for (const auto& [lang, title] : {std::pair{"es", "Bolso"}, {"en", "Bag"}, {"pt", "Bolsa"}}) {
        SCOPED_TRACE(lang);
        Registry registry;
        registerAllClasses(registry);
        TempDir save;
        EngineOptions eo;
        eo.dataDir = sourceData();
        eo.saveDir = save.path();
        Engine engine(registry, eo);
        ASSERT_TRUE(startAtMenu(engine, lang));
        engine.loadScene("Scena_3");
        for (int i = 0; i < 3; ++i) engine.runFrame(1.0 / 60.0);
        ObjectRef bag = engine.findByPath("Canvas/PanelInventory");
        ASSERT_TRUE(bag.get());
        bag.setActive(true);
        EXPECT_EQ(engine.findByPath("Canvas/PanelInventory/Titulo").get()->getComponent<TextLabel>()->text, title);
    }
}

TEST(Layout, TheBattingHintAndTheEndingsContinueKeepClear) {
    {
        Scene s("Scena_3");
        s.show("Canvas/Indicador");
        s.draw();
        const view::Rect bag = s.hit("Canvas/Controles/BotonBolso");
        const auto hint = s.text("Swing when the ball reaches the red sight");
        EXPECT_FALSE(overlap(hint.second, grown(bag, 10))) << "the batting hint runs under the bag button";
    }
    {
        Scene s("Scena_21");
        s.show("Canvas/Seguir");
        s.draw();
        const view::Rect seguir = s.hit("Canvas/Seguir");
        // Every character stands on the floor, below the middle of the screen.
        for (size_t i = 0; i < s.frame.worldEnd; ++i) {
            const view::Item& it = s.frame.items[i];
            if (it.kind == view::Item::Kind::Picture &&
                (it.image.find("art/cast/") == 0 || it.image.find("art/boy/") == 0)) {
                EXPECT_FALSE(overlap(seguir, it.rect)) << "Continue over " << it.image;
            }
        }
    }
}

// The dialogue box's picture, as tools/art/ui.py draws art/ui/panel_760x130: an inner rim 12 px
// in from each edge, and in each corner a bracket whose 3 px strokes run 22 px in from the edges
// and 26 px along them (round caps). Its typed text must keep inside the rim and off the
// brackets; the plain box's text sits between the brackets altogether, the speaker's box's
// beside the portrait, which covers its left brackets.
TEST(Layout, TheDialogueBoxesTypeTheirTextInsideTheirFrame) {
    constexpr float kRim = 12, kBracketIn = 20.5f, kBracketSpan = 29, kStroke = 3;
    Scene s("Scena_21");
    const ObjectRef canvas = s.engine->findByPath("Canvas");
    ASSERT_TRUE(canvas.get());
    struct Box {
        const char* path;
        bool betweenTheBrackets;
    };
    for (const Box b : {Box{"Canvas/DialoguePanel", true}, Box{"Canvas/HablanteNancy2", false}}) {
        SCOPED_TRACE(b.path);
        for (ObjectRef child : canvas.get()->children())  // one box on screen at a time
            if (const SceneObject* o = child.get();
                o && (o->name() == "DialoguePanel" || o->name().rfind("Hablante", 0) == 0))
                child.setActive(false);
        s.show(b.path);
        ObjectRef texto = s.engine->findByPath(std::string(b.path) + "/Texto");
        ASSERT_TRUE(texto.get());
        texto.get()->getComponent<TextLabel>()->text = "A line as long as the box.";
        s.draw();
        const view::Rect box = s.picture("art/ui/panel_760x130.png").second;
        const view::Rect text = s.text("A line as long as the box.").second;
        EXPECT_TRUE(inside(text, grown(box, -kRim))) << "the text runs past the box's rim";
        // Each bracket's two strokes, from its corner along both edges.
        for (const bool right : {false, true})
            for (const bool bottom : {false, true}) {
                const float x = right ? box.x + box.w - kBracketIn - kBracketSpan : box.x + kBracketIn;
                const float y = bottom ? box.y + box.h - kBracketIn - kBracketSpan : box.y + kBracketIn;
                const view::Rect across{x, bottom ? y + kBracketSpan - kStroke : y, kBracketSpan, kStroke};
                const view::Rect down{right ? x + kBracketSpan - kStroke : x, y, kStroke, kBracketSpan};
                EXPECT_FALSE(overlap(text, across) || overlap(text, down))
                    << "the text runs over the " << (bottom ? "bottom " : "top ") << (right ? "right" : "left")
                    << " bracket";
            }
        if (b.betweenTheBrackets) {
            EXPECT_TRUE(inside(text, grown(box, -(kBracketIn + kStroke)))) << "the text is not inside the brackets";
        }
    }
}

}  // namespace
}  // namespace umbral::test
