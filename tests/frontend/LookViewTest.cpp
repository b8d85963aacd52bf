// What the window makes of the look components, built without a display: depth layers,
// night and lights, the mirror's picture, the weather, the pictures a scene names.
#include <algorithm>

#include "Darkness.h"
#include "Harness.h"
#include "Light.h"
#include "Particles.h"
#include "encounters/MirrorReflectionScript.h"
#include "frontend/SceneView.h"

namespace umbral::test {
namespace {

// The camera at x=4 shows 80 px a unit; the mirror's surface line is at y=-1.
const char* kLook = R"({
  "objects": [
    {"name": "Cam", "position": [4, 0], "components": [{"type": "Camera", "fields": {"size": 2.5, "background": "#101020"}}]},
    {"name": "Night", "components": [{"type": "Darkness", "fields": {"ambient": [0.2, 0.2, 0.3]}},
                                      {"type": "Vignette", "fields": {"strength": 0.5}}]},
    {"name": "Far", "components": [{"type": "Parallax", "fields": {"factor": [0.25, 1]}}], "children": [
      {"name": "Hills", "position": [4, 1], "components": [{"type": "Sprite", "fields": {"image": "art/x/hills.png", "size": [2, 1], "order": -10}}]},
      {"name": "Window", "position": [4, 1], "components": [{"type": "Light", "fields": {"radius": 0.5}}]}]},
    {"name": "Lamp", "position": [5, 1], "components": [{"type": "Light", "fields": {"radius": 2, "intensity": 0.5, "color": [1, 0.5, 0]}}]},
    {"name": "Gone", "position": [40, 1], "components": [{"type": "Light"}]},
    {"name": "Boy", "position": [4, -0.5], "components": [{"type": "Sprite", "fields": {"size": [0.5, 1], "order": 5, "image": "art/x/boy.png"}}]},
    {"name": "Under", "position": [6, -1.5], "components": [{"type": "Sprite", "fields": {"size": [0.5, 0.5], "order": 5}}]},
    {"name": "Masked", "position": [3, -0.5], "components": [{"type": "Sprite", "fields": {"size": [0.5, 1], "order": 3}}]},
    {"name": "Floor", "position": [4, -1.25], "components": [
      {"type": "Sprite", "fields": {"size": [4, 0.5], "order": 0, "color": [1, 1, 1, 0.5]}},
      {"type": "MirrorReflectionScript", "fields": {"textureSize": 64, "clipPlaneOffset": 0, "reflectLayers": 32}}]},
    {"name": "Rain", "components": [{"type": "Particles", "fields": {"kind": "rain", "count": 50, "fillView": true}}]},
    {"name": "Odd", "components": [{"type": "Particles", "fields": {"kind": "snow"}}]}
  ],
  "templates": [{"name": "Spark", "components": [{"type": "Sprite", "fields": {"image": "art/x/spark.png"}}]}]
})";

const view::Item* itemAt(const view::Frame& f, view::Item::Kind kind, size_t from = 0) {
    for (size_t i = from; i < f.items.size(); ++i)
        if (f.items[i].kind == kind) return &f.items[i];
    return nullptr;
}

TEST(LookView, DepthLayersShiftWithTheCameraAndCarryTheirLights) {
    TestGame g(kLook);
    g.frames(1);
    view::Frame f;
    view::build(g.engine(), f);
    // The hills stand at x=4 with the camera at 4, but a layer of factor 0.25 placed for a
    // camera at 0 has moved 3 units along with it: drawn 240 px right of the centre.
    const view::Item& hills = f.items.front();
    ASSERT_EQ(hills.image, "art/x/hills.png");
    EXPECT_FLOAT_EQ(hills.rect.x + hills.rect.w / 2, 400 + 240);
    // Without the layer the boy stands in the middle.
    const view::Item* boy = nullptr;
    for (const auto& it : f.items)
        if (it.image == "art/x/boy.png") boy = &it;
    ASSERT_NE(boy, nullptr);
    EXPECT_FLOAT_EQ(boy->rect.x + boy->rect.w / 2, 400);

    ASSERT_TRUE(f.dark);
    EXPECT_FLOAT_EQ(f.ambient.b, 0.3f);
    EXPECT_FLOAT_EQ(f.vignette, 0.5f);
    // The window light moves with its layer; the lamp's colour is times its intensity; a light
    // far off screen is left out.
    ASSERT_EQ(f.lights.size(), 2u);
    EXPECT_FLOAT_EQ(f.lights[0].x, 640);
    EXPECT_FLOAT_EQ(f.lights[0].radius, 40);
    EXPECT_FLOAT_EQ(f.lights[1].x, 480);
    EXPECT_FLOAT_EQ(f.lights[1].y, 120);
    EXPECT_FLOAT_EQ(f.lights[1].color.r, 0.5f);
    EXPECT_FLOAT_EQ(f.lights[1].color.g, 0.25f);

    // A white night is no night at all.
    g.get<Darkness>("Night")->ambient = {1, 1, 1, 1};
    view::build(g.engine(), f);
    EXPECT_FALSE(f.dark);
    EXPECT_TRUE(f.lights.empty());
}

TEST(LookView, TheMirrorHoldsWhatStandsAboveItsLineUpright) {
    TestGame g(kLook);
    g.frames(1);
    view::Frame f;
    view::build(g.engine(), f);
    const view::Item* surface = nullptr;
    for (const auto& it : f.items)
        if (it.rect.w == 320 && it.kind == view::Item::Kind::Box) surface = &it;
    ASSERT_NE(surface, nullptr);
    const view::Item* mirror = itemAt(f, view::Item::Kind::Mirror);
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror - surface, 1) << "the reflection is drawn right over its surface";
    ASSERT_EQ(f.mirrors.size(), 1u);
    const view::MirrorView& m = f.mirrors[0];
    EXPECT_EQ(m.side, 64);
    EXPECT_FLOAT_EQ(m.tint.a, 0.5f);
    EXPECT_FALSE(m.lit) << "pixel lights are off by default";
    // Only the boy: the sprite under the line is left out, and the mask (order 5 only) drops
    // the order-3 sprite and the hills. The 4 x 0.5 region above the line maps onto 64 x 64:
    // the boy (x 3.75..4.25, y -1..0) fills columns 28..36, and rows from 0 (y=-0.5, the
    // region's top) to the bottom.
    ASSERT_EQ(m.items.size(), 1u);
    EXPECT_EQ(m.items[0].image, "art/x/boy.png");
    EXPECT_FLOAT_EQ(m.items[0].rect.x, 28);
    EXPECT_FLOAT_EQ(m.items[0].rect.w, 8);
    EXPECT_FLOAT_EQ(m.items[0].rect.y, -64);
    EXPECT_FLOAT_EQ(m.items[0].rect.h, 128);
    EXPECT_FLOAT_EQ(m.items[0].aspect, 0.5f)
        << "a strip's frames keep the sprite's proportions, not the stretched ones";
    // Switched off, or off screen, the mirror draws nothing.
    g.find("Floor").get()->setPosition({40, -1.25, 0});
    view::build(g.engine(), f);
    EXPECT_TRUE(f.mirrors.empty());
}

// On a wall the mirror holds its own rectangle, each sprite turned and placed left for right
// about the mirror's middle, and is shown upright.
TEST(LookView, AWallMirrorHoldsWhatStandsInFrontOfItTurnedLeftForRight) {
    TestGame g(kLook);
    g.get<MirrorReflectionScript>("Floor")->wallMirror = true;
    g.find("Floor").get()->setPosition({4.5f, -0.5f, 0});  // x 2.5..6.5, y -0.75..-0.25
    g.frames(1);
    view::Frame f;
    view::build(g.engine(), f);
    ASSERT_EQ(f.mirrors.size(), 1u);
    const view::MirrorView& m = f.mirrors[0];
    EXPECT_TRUE(m.upright);
    // Only the boy again (the mask keeps order 5; the low sprite is below the rectangle). His
    // right edge, 2.25 from the mirror's right, becomes his left edge, 2.25 from its left:
    // 16 texture pixels a unit across, 128 up.
    ASSERT_EQ(m.items.size(), 1u);
    EXPECT_FLOAT_EQ(m.items[0].rect.x, 36);
    EXPECT_FLOAT_EQ(m.items[0].rect.w, 8);
    EXPECT_FLOAT_EQ(m.items[0].rect.y, -32);
    EXPECT_TRUE(m.items[0].flipX) << "he faces the other way in it";
}

TEST(LookView, WeatherIsTheSameForTheSameGameTimeAndMovesWithIt) {
    TestGame g(kLook);
    g.frames(1);
    EXPECT_NE(g.engine().log().lines().back().find("unknown kind 'snow'"), std::string::npos);
    view::Frame a, b;
    view::build(g.engine(), a);
    view::build(g.engine(), b);
    ASSERT_FALSE(a.atmosphere.empty());
    ASSERT_EQ(a.atmosphere.size(), b.atmosphere.size());
    EXPECT_FLOAT_EQ(a.atmosphere[0].rect.y, b.atmosphere[0].rect.y);
    g.frames(3);
    view::build(g.engine(), b);
    EXPECT_NE(a.atmosphere[0].rect.y, b.atmosphere[0].rect.y) << "rain falls";
    for (const auto& it : b.atmosphere) {
        EXPECT_LT(it.rect.x, 800);
        EXPECT_GT(it.rect.x + it.rect.w, 0);
    }
    // A speck of an area repeated over the whole view is held to a bounded number of drops.
    auto* rain = g.get<Particles>("Rain");
    rain->area = {0.01f, 0.01f};
    rain->count = 2000;
    view::build(g.engine(), b);
    EXPECT_LE(b.atmosphere.size(), 4000u);
}

TEST(LookView, ThePicturesOfASceneIncludeItsTemplates) {
    TestGame g(kLook);
    EXPECT_EQ(view::picturesOf(g.engine()),
              (std::vector<std::string>{"art/x/boy.png", "art/x/hills.png", "art/x/spark.png"}));
}

// The story's mornings and its park by day are drawn in daylight, from the daylit pictures of
// their places; the scenes that share those places at night keep the night.
TEST(LookView, TheStorysDaylitScenesAreDrawnByDayAndItsNightsStayNight) {
    struct Case {
        const char* scene;
        bool day;
    };
    for (const Case c : {Case{"Scena_22", true}, Case{"Escena1", true}, Case{"Escena2", true}, Case{"Scena_6", false},
                         Case{"Scena_16", false}}) {
        SCOPED_TRACE(c.scene);
        TestGame g("");
        g.engine().loadSceneNow(c.scene);
        g.frames(2);
        view::Frame f;
        view::build(g.engine(), f);
        const float darkest = std::min({f.ambient.r, f.ambient.g, f.ambient.b});
        if (c.day)
            EXPECT_TRUE(!f.dark || darkest > 0.85f) << "ambient " << darkest;
        else
            EXPECT_TRUE(f.dark && darkest < 0.6f) << "ambient " << darkest;
        int places = 0;
        for (size_t i = 0; i < f.worldEnd; ++i) {
            const std::string& image = f.items[i].image;
            if (image.rfind("art/places/", 0) != 0 || image == "art/places/water_surface.png") continue;
            ++places;
            EXPECT_EQ(image.find("_day_") != std::string::npos, c.day) << image;
        }
        EXPECT_GT(places, 0) << "no place drawn";
    }
}

}  // namespace
}  // namespace umbral::test
