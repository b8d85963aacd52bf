// Texts that must not sit on one another, checked in the frame the window would draw: the
// knocking of Scena_0.0.1 goes under the first dialogue box; the bag's pick-up notice under
// the open bag and its "cannot use it here" over it; Scena_3's batting hint and Scena_21's
// Continue keep clear of the bag button and of Will and Nancy.
#include "FadeGroup.h"
#include "Harness.h"
#include "frontend/SceneView.h"
#include "state/VerificarScene.h"

namespace umbral::test {
namespace {

bool overlap(const view::Rect& a, const view::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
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
        // From the menu, as a player comes: the game state and the interface that survive loads.
        engine->loadSceneNow("Scena_Menu");
        if (auto* state = engine->findFirst<VerificarScene>()) {
            state->InicioJuego = true;
            state->Guardar();
        }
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

}  // namespace
}  // namespace umbral::test
