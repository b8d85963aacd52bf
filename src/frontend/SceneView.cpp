/*
 * Flattens the engine's scene tree into the items, light spots, mirror pictures and hit areas of
 * one frame. build drives it: collectWorld walks the active objects into a temporary World, the
 * sprites are sorted and mapped through the active camera, then collectCanvas and guiItem append
 * the interface on top. Darkness has to be settled before the sprite loop, because mirrorView asks
 * whether the frame is dark. hitTest later reads the hit areas backwards, so the order of pushing
 * decides both what covers what and what the pointer meets first.
 */
#include "frontend/SceneView.h"

#include <algorithm>
#include <cmath>

#include "Button.h"
#include "Camera.h"
#include "Canvas.h"
#include "Darkness.h"
#include "Engine.h"
#include "FadeGroup.h"
#include "Image.h"
#include "Light.h"
#include "Mirror.h"
#include "Parallax.h"
#include "Particles.h"
#include "Sprite.h"
#include "TextLabel.h"
#include "Vignette.h"
#include "frontend/Atmosphere.h"

namespace umbral::view {

namespace {

// Below this opacity a picture neither shows nor stops the pointer: a faded-out cover must
// not swallow the touch buttons under it.
constexpr float kInvisible = 0.01f;

template <class T>
const T* live(const SceneObject& o) {
    const T* t = o.getComponent<T>();
    return t && t->enabled ? t : nullptr;
}

// Covers this object's own groups alone: two at 0.5 give 0.25, none gives 1. Callers multiply in
// the ancestors as they walk down.
float fadeOf(const SceneObject& o) {
    float a = 1.0f;
    for (const auto& c : o.components())
        if (const auto* f = dynamic_cast<const FadeGroup*>(c.get()); f && f->enabled) a *= f->alpha;
    return a;
}

Color withAlpha(Color c, float fade) {
    c.a *= fade;
    return c;
}

// What the world holds this frame, with each object's fade and its depth layer's shift.
struct WorldSprite {
    const Sprite* sprite;
    float fade;
    Vec2 shift;
    const Mirror* mirror;  // the sprite is a mirror's surface
};
struct WorldLight {
    const Light* light;
    float fade;
    Vec2 shift;
};
struct WorldParticles {
    const Particles* particles;
    float fade;
    Vec2 shift;
};
// Holds borrowed pointers into the engine's objects, so it must not outlive the build call that
// fills it.
struct World {
    std::vector<WorldSprite> sprites;
    std::vector<WorldLight> lights;
    std::vector<WorldParticles> particles;
    std::vector<const SceneObject*> canvases;
};

// Visits parents before children. That order survives the stable sort in build and so decides
// which of two sprites with equal order lies on top.
void collectWorld(const SceneObject& o, float fade, Vec2 shift, Vec2 camera, World& w) {
    if (!o.activeInHierarchy()) return;
    // A canvas ends the world walk here. Its whole subtree is left to collectCanvas, so a canvas
    // nested inside it is not listed a second time.
    if (live<Canvas>(o)) {
        w.canvases.push_back(&o);
        return;
    }
    fade *= fadeOf(o);
    // A layer's shift replaces the inherited one and is not added to it. Descendants without a
    // layer of their own keep the nearest ancestor's.
    if (const Parallax* p = live<Parallax>(o)) shift = p->shift(camera);
    const Mirror* mirror = live<Mirror>(o);
    bool surface = true;  // a mirror's surface is its object's first sprite
    for (const auto& c : o.components()) {
        if (!c->enabled) continue;
        if (const auto* s = dynamic_cast<const Sprite*>(c.get())) {
            w.sprites.push_back({s, fade, shift, surface ? mirror : nullptr});
            surface = false;
        } else if (const auto* l = dynamic_cast<const Light*>(c.get())) {
            w.lights.push_back({l, fade, shift});
        } else if (const auto* p = dynamic_cast<const Particles*>(c.get())) {
            w.particles.push_back({p, fade, shift});
        }
    }
    for (const ObjectRef& child : o.children())
        if (const SceneObject* g = child.get()) collectWorld(*g, fade, shift, camera, w);
}

Vec3 shifted(const SceneObject& o, Vec2 shift) {
    const Vec3 p = o.position();
    return {p.x + shift.x, p.y + shift.y, p.z};
}

// The comparisons are strict, so a rectangle that only touches an edge is out: x = -50 with w = 50
// ends at 0 and fails.
bool onCanvas(const Rect& r) { return r.x < kWidth && r.y < kHeight && r.x + r.w > 0 && r.y + r.h > 0; }

// The caller supplies the rectangle because the same sprite is placed in canvas pixels for the
// live view and in texture pixels for a mirror.
Item spriteItem(const WorldSprite& w, Rect rect) {
    const Sprite& s = *w.sprite;
    Item it;
    it.kind = s.image.empty() ? Item::Kind::Box : Item::Kind::Picture;
    it.rect = rect;
    it.color = withAlpha(s.color, w.fade);
    it.image = s.image;
    it.frame = s.frame;
    it.flipX = s.flipX;
    if (s.size.y > 0) it.aspect = s.size.x / s.size.y;  // a mirror stretches the rectangle, not the frames
    return it;
}

// The lights of the frame, in the pixels of a view that maps world points with `place`.
template <class Place>
void lightSpots(const std::vector<WorldLight>& lights, double t, float ppu, Place place, std::vector<LightSpot>& out) {
    for (const WorldLight& l : lights) {
        const Light& light = *l.light;
        const float k = light.intensityAt(t, l.light->object().ref().index()) * l.fade;
        // Writing the radius test as a negated comparison also rejects a NaN.
        if (k <= 0.004f || !(light.radius > 0)) continue;
        const Vec3 p = shifted(light.object(), l.shift);
        LightSpot spot;
        const Vec2 c = place(p.x + light.offset.x, p.y + light.offset.y);
        spot.x = c.x;
        spot.y = c.y;
        // The radius is scaled apart from the centre, so `ppu` and `place` must describe the same
        // view.
        spot.radius = light.radius * ppu;
        // Strength is carried in the colour channels, which may pass 1 for a strong light; alpha
        // stays 1.
        spot.color = {light.color.r * k, light.color.g * k, light.color.b * k, 1};
        out.push_back(spot);
    }
}

// A mirror's picture: every other selected sprite above the surface line, in the texture's
// pixels (upright), with the live view's background behind.
MirrorView mirrorView(const WorldSprite& surface, const Rect& onCanvas, const World& w, const CameraView& cam, double t,
                      bool dark) {
    const Mirror& m = *surface.mirror;
    const Sprite& s = *surface.sprite;
    MirrorView v;
    v.surface = onCanvas;
    v.tint = withAlpha(s.color, surface.fade);
    v.side = m.side();
    v.lit = dark && !m.disablePixelLights;
    v.background = cam.background;
    v.upright = m.wallMirror;
    const Mirror::Source src = m.source(shifted(s.object(), surface.shift), s.size);
    // Without a valid source the view still goes back with its surface, tint and background, just
    // with no items or lights, so the caller's mirror index stays good.
    if (!src.valid) return v;
    const float x0 = src.x0, width = src.width, bottom = src.bottom, top = src.top;
    // The texture is square whatever the region's shape, so each axis has its own scale: 4 by 2
    // units on 256 pixels gives 64 and 128 pixels per unit.
    const float sx = static_cast<float>(v.side) / width, sy = static_cast<float>(v.side) / src.height;
    for (const WorldSprite& o : w.sprites) {
        // Only the first enabled sprite of a mirror object carries the `mirror` pointer; the
        // component lookup catches its other sprites too.
        if (o.mirror || o.sprite->object().getComponent<Mirror>()) continue;  // no mirror in a mirror
        if (!m.reflects(o.sprite->order)) continue;
        const Vec3 p = shifted(o.sprite->object(), o.shift);
        const Vec2 size = o.sprite->size;
        if (p.x + size.x / 2 < x0 || p.x - size.x / 2 > x0 + width || p.y + size.y / 2 < bottom ||
            p.y - size.y / 2 > top)
            continue;
        // On a wall, left and right change places: the texture is drawn turned already.
        const float left = m.wallMirror ? x0 + width - (p.x + size.x / 2) : p.x - size.x / 2 - x0;
        // World y runs up and texture y down, hence the distance from `top`. On a wall with x0 = 0
        // and width 10, a sprite spanning 1 to 3 lands at 7 to 9.
        const Rect r{left * sx, (top - (p.y + size.y / 2)) * sy, size.x * sx, size.y * sy};
        Item it = spriteItem(o, r);
        // Moving the rectangle across does not turn the picture inside it, so the flip is toggled
        // as well; a sprite already flipped comes out unflipped.
        if (m.wallMirror) it.flipX = !it.flipX;
        if (it.color.a > kInvisible) v.items.push_back(std::move(it));
    }
    if (v.lit)
        lightSpots(
            w.lights, t, sx,
            [&](float x, float y) {
                return Vec2{(m.wallMirror ? x0 + width - x : x - x0) * sx, (top - y) * sy};
            },
            v.lights);
    return v;
}

// An empty or unknown word falls back to centre, and the match is case-sensitive.
HAlign halignOf(const std::string& a) {
    if (a == "left") return HAlign::Left;
    if (a == "right") return HAlign::Right;
    return HAlign::Center;
}

Rect centred(Vec3 p, Vec2 size) { return {p.x - size.x / 2, p.y - size.y / 2, size.x, size.y}; }

// A button that takes no presses looks it: greyed and dimmed.
Color disabledLook(Color c) {
    // For example (0.9, 0.6, 0.3) averages 0.6 and becomes (0.46, 0.46, 0.48).
    const float grey = (c.r + c.g + c.b) / 3.0f;
    return {grey * 0.6f + 0.1f, grey * 0.6f + 0.1f, grey * 0.6f + 0.12f, c.a * 0.7f};
}

// Items and hit areas are pushed in one walk, which keeps their orders in step. `origin` stays the
// canvas root's position through the recursion, so elements are placed relative to that root.
void collectCanvas(const SceneObject& o, Vec3 origin, float fade, float textScale, Frame& f) {
    if (!o.activeInHierarchy()) return;
    fade *= fadeOf(o);
    const Vec3 p = o.position() - origin;
    // Looked up afresh for each object: the disabled look reaches images and labels beside the
    // button, not those on child objects.
    const Button* ownButton = live<Button>(o);
    const bool disabled = ownButton && !ownButton->interactable;
    for (const auto& c : o.components()) {
        if (!c->enabled) continue;
        if (const auto* img = dynamic_cast<const Image*>(c.get())) {
            Item it;
            it.kind = img->image.empty() ? Item::Kind::Box : Item::Kind::Picture;
            it.rect = centred(p, img->size);
            it.color = withAlpha(disabled ? disabledLook(img->color) : img->color, fade);
            it.image = img->image;
            it.frame = img->frame;
            if (it.color.a > kInvisible) f.items.push_back(it);
            // A faded-out image still gets an entry, but with `blocks` false, so hitTest passes
            // through it.
            f.hits.push_back({it.rect, o.ref(), false, false, it.color.a > kInvisible});
        } else if (const auto* t = dynamic_cast<const TextLabel*>(c.get())) {
            if (t->text.empty()) continue;
            Item it;
            it.kind = Item::Kind::Text;
            it.rect = centred(p, t->size);
            it.color = withAlpha(disabled ? disabledLook(t->color) : t->color, fade);
            it.text = t->text;
            // Rounds to nearest: size 14 at scale 1.25 is 17.5 and becomes 18. The floor of 1
            // keeps a tiny scale from giving size 0.
            it.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(t->fontSize) * textScale)));
            it.halign = halignOf(t->align);
            it.wrap = true;
            if (it.color.a > kInvisible) f.items.push_back(std::move(it));
        } else if (const auto* b = dynamic_cast<const Button*>(c.get())) {
            // Uses the button's own size, not the image's. Component order matters: hitTest meets
            // later entries first, so a button listed after its object's image is reached before
            // that image can block.
            f.hits.push_back({centred(p, b->size), o.ref(), true, b->interactable, false});
        }
    }
    for (const ObjectRef& child : o.children())
        if (const SceneObject* g = child.get()) collectCanvas(*g, origin, fade, textScale, f);
}

void guiItem(const GuiLabel& l, float sx, float sy, Frame& f) {
    Item it;
    it.kind = Item::Kind::Text;
    it.rect = {l.x * sx, l.y * sy, l.w * sx, l.h * sy};
    it.color = l.color;
    it.text = l.text;
    it.fontSize = std::max(1, static_cast<int>(static_cast<float>(l.fontSize) * sy));
    // The alignment number counts row by row in threes: 5 has remainder 2 (right) and quotient 1
    // (middle).
    const int a = static_cast<int>(l.align);
    it.halign = a % 3 == 0 ? HAlign::Left : a % 3 == 1 ? HAlign::Center : HAlign::Right;
    it.valign = a / 3 == 0 ? VAlign::Top : a / 3 == 1 ? VAlign::Middle : VAlign::Bottom;
    f.items.push_back(std::move(it));
}

}  // namespace

// With no usable camera the defaults of CameraView stand: centre 0, 0 and half height 2.5.
CameraView activeCamera(const Engine& engine) {
    CameraView v;
    const Camera* best = nullptr;
    for (const Component* c : engine.sceneOrder()) {
        const auto* cam = dynamic_cast<const Camera*>(c);
        if (!cam || !cam->enabled || !cam->object().activeInHierarchy()) continue;
        if (!best || cam->depth > best->depth) best = cam;
    }
    if (best) {
        const Vec3 p = best->object().position();
        v.x = p.x;
        v.y = p.y;
        // A size of zero or less is replaced because worldToCanvas divides by the half height.
        v.halfHeight = best->size > 0 ? best->size : 2.5f;
        v.background = best->background;
    }
    return v;
}

// Disabled components and inactive objects are included, so a picture that is switched on later is
// already in the list.
std::vector<std::string> picturesOf(const Engine& engine) {
    std::vector<std::string> out;
    std::vector<const SceneObject*> stack;
    for (const auto* list : {&engine.roots(), &engine.templates()})
        for (const ObjectRef& r : *list)
            if (const SceneObject* o = r.get()) stack.push_back(o);
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components()) {
            if (const auto* s = dynamic_cast<const Sprite*>(c.get()); s && !s->image.empty()) out.push_back(s->image);
            if (const auto* i = dynamic_cast<const Image*>(c.get()); i && !i->image.empty()) out.push_back(i->image);
        }
        for (const ObjectRef& k : o->children())
            if (const SceneObject* g = k.get()) stack.push_back(g);
    }
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

Rect worldToCanvas(const CameraView& cam, Vec3 centre, Vec2 size) {
    // At half height 2.5 this is 400 / 5 = 80 pixels per unit; a 2 by 1 rectangle at the camera's
    // centre becomes 160 by 80 with its corner at 320, 160.
    const float ppu = kHeight / (2.0f * cam.halfHeight);  // canvas pixels per world unit
    const float cx = kWidth / 2 + (centre.x - cam.x) * ppu;
    const float cy = kHeight / 2 - (centre.y - cam.y) * ppu;
    return {cx - size.x * ppu / 2, cy - size.y * ppu / 2, size.x * ppu, size.y * ppu};
}

void build(Engine& engine, Frame& f) {
    f.items.clear();
    f.hits.clear();
    f.lights.clear();
    f.atmosphere.clear();
    f.mirrors.clear();
    // `ambient` and `vignetteColor` are not reset and may hold an earlier frame's values; they
    // mean something only when `dark` is set or `vignette` is above 0.
    f.dark = false;
    f.vignette = 0;
    const CameraView cam = activeCamera(engine);
    f.background = cam.background;
    const double t = engine.time().now();
    const float ppu = kHeight / (2.0f * cam.halfHeight);

    World w;
    for (const ObjectRef& r : engine.roots())
        if (const SceneObject* o = r.get()) collectWorld(*o, 1.0f, {}, {cam.x, cam.y}, w);
    // Must precede the loop below and mirrorView, which both rely on back-to-front order.
    std::stable_sort(w.sprites.begin(), w.sprites.end(),
                     [](const WorldSprite& a, const WorldSprite& b) { return a.sprite->order < b.sprite->order; });

    const Darkness* darkness = engine.findFirst<Darkness>();
    if (darkness && !darkness->enabled) darkness = nullptr;
    // A near-white ambient changes nothing: skip the whole pass.
    if (darkness && std::min({darkness->ambient.r, darkness->ambient.g, darkness->ambient.b}) < 0.995f) {
        // One channel under the limit is enough: an ambient of (1, 1, 0.9) still tints the world.
        f.dark = true;
        f.ambient = darkness->ambient;
        lightSpots(
            w.lights, t, ppu,
            [&](float x, float y) {
                // With a zero size the rectangle's top left corner is the mapped point itself.
                const Rect r = worldToCanvas(cam, {x, y, 0}, {});
                return Vec2{r.x, r.y};
            },
            f.lights);
        std::erase_if(f.lights, [](const LightSpot& l) {
            return l.x + l.radius < 0 || l.x - l.radius > kWidth || l.y + l.radius < 0 || l.y - l.radius > kHeight;
        });
    }

    for (const WorldSprite& ws : w.sprites) {
        const Sprite& s = *ws.sprite;
        Item it = spriteItem(ws, worldToCanvas(cam, shifted(s.object(), ws.shift), s.size));
        // Testing before the mirror step also spares building a reflection for a surface out of
        // view.
        if (!onCanvas(it.rect)) continue;
        const bool shows = it.color.a > kInvisible;
        // Copied first, because `it` is moved from on the next line and the mirror needs the same
        // rectangle.
        const Rect rect = it.rect;
        if (shows) f.items.push_back(std::move(it));
        // The surface colour's alpha is the reflection's opacity too.
        if (ws.mirror && shows) {
            Item mirror;
            mirror.kind = Item::Kind::Mirror;
            mirror.rect = rect;
            // The index must be read before the push_back that creates the entry it names.
            mirror.frame = static_cast<int>(f.mirrors.size());
            f.mirrors.push_back(mirrorView(ws, rect, w, cam, t, f.dark));
            mirror.color = f.mirrors.back().tint;
            f.items.push_back(std::move(mirror));
        }
    }
    // Particles go to their own list, so the first item pushed after this point belongs to the
    // interface.
    f.worldEnd = f.items.size();

    for (const WorldParticles& p : w.particles) {
        const Vec3 c = shifted(p.particles->object(), p.shift);
        particleItems(*p.particles, {c.x, c.y}, t, cam, p.fade, f.atmosphere);
    }
    if (const Vignette* v = engine.findFirst<Vignette>(); v && v->enabled && v->strength > 0.01f) {
        f.vignette = std::min(1.0f, v->strength);
        f.vignetteColor = v->color;
    }

    std::vector<const SceneObject*>& canvases = w.canvases;
    const float textScale = engine.settings().textScale();
    // The unchecked lookup holds because collectWorld lists an object here only after finding a
    // live canvas on it.
    std::stable_sort(canvases.begin(), canvases.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->getComponent<Canvas>()->order < b->getComponent<Canvas>()->order;
    });
    for (const SceneObject* c : canvases) {
        // The fade groups above a canvas root still count.
        float fade = 1.0f;
        // Starts at the parent: collectCanvas applies the root's own groups, and counting them
        // here would fade twice.
        for (const SceneObject* p = c->parent().get(); p; p = p->parent().get()) fade *= fadeOf(*p);
        collectCanvas(*c, c->position(), fade, textScale, f);
    }

    const Screen& screen = engine.screen();
    // Labels are laid out in screen pixels: a 1600 by 800 screen gives a scale of 0.5 on both
    // axes. An unset size falls back to the canvas's, a scale of 1.
    const float sx = kWidth / static_cast<float>(screen.width > 0 ? screen.width : 800);
    const float sy = kHeight / static_cast<float>(screen.height > 0 ? screen.height : 400);
    for (const GuiLabel& l : engine.gui().labels()) guiItem(l, sx, sy, f);
}

// A disabled button under the point ends the search with nothing, so a press on it does not fall
// through. The active check is repeated because the object may have been switched off since the
// frame was built.
ObjectRef hitTest(const Frame& f, float x, float y) {
    for (auto it = f.hits.rbegin(); it != f.hits.rend(); ++it) {
        if (!it->rect.contains(x, y)) continue;
        if (it->button) {
            if (it->interactable && it->object.activeInHierarchy()) return it->object;
            return {};
        }
        if (it->blocks) return {};
    }
    return {};
}

Letterbox letterbox(int windowW, int windowH) {
    Letterbox b;
    const float w = static_cast<float>(std::max(1, windowW));
    const float h = static_cast<float>(std::max(1, windowH));
    // A 1000 by 400 window gives min(1.25, 1) = 1 and bars 100 wide left and right. Window sides
    // are raised to at least 1, which keeps the scale above zero for windowToCanvas to divide by.
    b.scale = std::min(w / kWidth, h / kHeight);
    b.x = (w - kWidth * b.scale) / 2;
    b.y = (h - kHeight * b.scale) / 2;
    return b;
}

// Points in the bars are not clamped: with a bar 100 wide at scale 1, window x 50 gives -50.
Vec2 windowToCanvas(const Letterbox& box, float wx, float wy) {
    return {(wx - box.x) / box.scale, (wy - box.y) / box.scale};
}

}  // namespace umbral::view
