// What the window shows and where the pointer lands, built without a display.
#include "Harness.h"
#include "SoundSource.h"
#include "frontend/Controls.h"
#include "frontend/SceneView.h"

namespace umbral::test {
namespace {

// A walk button under a cover, a pause button on top of everything, a faded-out curtain.
const char* kViewScene = R"({
  "objects": [
    {"name": "Cam", "position": [1, 0], "components": [{"type": "Camera", "fields": {"size": 2, "background": "#102030"}}]},
    {"name": "Box", "position": [1, 1], "components": [{"type": "Sprite", "fields": {"size": [1, 0.5], "order": 2}}]},
    {"name": "Back", "position": [1, 1], "components": [{"type": "Sprite", "fields": {"size": [2, 2], "order": -1}}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Walk", "position": [100, 300], "components": [
        {"type": "Image", "fields": {"size": [100, 80]}},
        {"type": "Button", "fields": {"size": [100, 80], "onPress": [{"target": "Canvas/Walk", "component": "SoundSource", "method": "Play"}]}},
        {"type": "SoundSource"}]},
      {"name": "Off", "position": [300, 300], "components": [
        {"type": "Button", "fields": {"size": [100, 80], "interactable": false}}]},
      {"name": "Group", "components": [{"type": "FadeGroup", "fields": {"alpha": 0.5}}], "children": [
        {"name": "Cover", "active": false, "position": [100, 300], "components": [{"type": "Image", "fields": {"size": [200, 200], "color": [0, 0, 0, 0.8]}}]},
        {"name": "Curtain", "position": [400, 200], "components": [{"type": "Image", "fields": {"size": [800, 400], "color": [0, 0, 0, 0]}}]},
        {"name": "Title", "position": [400, 50], "components": [{"type": "TextLabel", "fields": {"text": "¡Hola, niño!", "align": "left"}}]}
      ]},
      {"name": "BotonInteractiveA", "position": [700, 300], "components": [{"type": "Button", "fields": {"size": [80, 80]}}]},
      {"name": "Pause", "position": [760, 30], "components": [
        {"type": "Button", "fields": {"size": [50, 50], "onClick": [{"target": "Canvas/Walk", "component": "SoundSource", "method": "Stop"}]}}]}
    ]}
  ]
})";

TEST(SceneView, WorldThroughTheCameraThenTheCanvasInOrder) {
    TestGame g(kViewScene);
    g.frames(1);
    view::Frame f;
    view::build(g.engine(), f);
    EXPECT_FLOAT_EQ(f.background.b, 48.0f / 255.0f);
    ASSERT_GE(f.items.size(), 4u);
    // Sprites by order: the back (order -1) first. The camera at x=1 shows 100 px a unit.
    const view::Rect back = f.items[0].rect;
    EXPECT_FLOAT_EQ(back.x, 300.0f);
    EXPECT_FLOAT_EQ(back.y, 0.0f);
    EXPECT_FLOAT_EQ(back.w, 200.0f);
    const view::Rect box = f.items[1].rect;
    EXPECT_FLOAT_EQ(box.x, 350.0f);
    EXPECT_FLOAT_EQ(box.y, 75.0f);
    // The transparent curtain draws nothing; the title carries the group's fade.
    const view::Item& title = f.items.back();
    EXPECT_EQ(title.kind, view::Item::Kind::Text);
    EXPECT_EQ(title.text, "¡Hola, niño!");
    EXPECT_FLOAT_EQ(title.color.a, 0.5f);
    EXPECT_EQ(title.halign, view::HAlign::Left);
}

TEST(SceneView, PointerHitsTheFrontmostLiveButton) {
    TestGame g(kViewScene);
    g.frames(1);
    view::Frame f;
    view::build(g.engine(), f);
    struct Case {
        float x, y;
        const char* want;  // "" for nothing
    } cases[] = {
        {100, 300, "Walk"}, {149, 339, "Walk"}, {151, 300, ""},  // edges of the walk button
        {300, 300, ""},                                          // a button that takes no presses
        {760, 30, "Pause"}, {10, 10, ""},
    };
    for (const Case& c : cases) {
        const ObjectRef hit = view::hitTest(f, c.x, c.y);
        EXPECT_EQ(hit.isNone() ? std::string() : hit.get()->name(), c.want) << c.x << "," << c.y;
    }
    // A visible cover over the walk button swallows the touch.
    g.find("Canvas/Group/Cover").setActive(true);
    view::build(g.engine(), f);
    EXPECT_TRUE(view::hitTest(f, 100, 300).isNone());
}

TEST(SceneView, KeysWorkTheOnScreenButtons) {
    TestGame g(kViewScene);
    g.frames(1);
    view::Frame f;
    view::build(g.engine(), f);
    EXPECT_EQ(Controls::findButton(f, "interact").get()->name(), "BotonInteractiveA");
    EXPECT_TRUE(Controls::findButton(f, "BotonPausa").isNone());
    Controls controls;
    auto* sound = g.get<SoundSource>("Canvas/Walk");
    controls.pointerDown(g.engine(), f, 1, {100, 300});
    EXPECT_TRUE(sound->playing);
    // The finger slides off the button: the release still reaches it, the click does not.
    controls.pointerUp(g.engine(), f, 1, {400, 20});
    controls.keyDown(g.engine(), f, "escape");  // no pause button bound here: nothing
    EXPECT_TRUE(sound->playing);
    controls.pointerDown(g.engine(), f, Controls::kMouse, {760, 30});
    controls.pointerUp(g.engine(), f, Controls::kMouse, {765, 35});
    EXPECT_FALSE(sound->playing);
    controls.keyDown(g.engine(), f, "z");
    EXPECT_TRUE(g.engine().input().key("z"));
}

TEST(SceneView, LetterboxKeepsTheCanvasProportions) {
    struct Case {
        int w, h;
        float x, y, scale;
    } cases[] = {{800, 400, 0, 0, 1}, {1600, 800, 0, 0, 2}, {800, 800, 0, 200, 1}, {1000, 400, 100, 0, 1}};
    for (const Case& c : cases) {
        const view::Letterbox b = view::letterbox(c.w, c.h);
        EXPECT_FLOAT_EQ(b.x, c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.y, c.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.scale, c.scale) << c.w << "x" << c.h;
    }
    const Vec2 p = view::windowToCanvas(view::letterbox(800, 800), 400, 400);
    EXPECT_FLOAT_EQ(p.x, 400);
    EXPECT_FLOAT_EQ(p.y, 200);
}

}  // namespace
}  // namespace umbral::test
