#include "frontend/SceneView.h"

#include <algorithm>

#include "Button.h"
#include "Camera.h"
#include "Canvas.h"
#include "Engine.h"
#include "FadeGroup.h"
#include "Image.h"
#include "Sprite.h"
#include "TextLabel.h"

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

struct WorldSprite {
    const Sprite* sprite;
    float fade;
};

void collectWorld(const SceneObject& o, float fade, std::vector<WorldSprite>& out,
                  std::vector<const SceneObject*>& canvases) {
    if (!o.activeInHierarchy()) return;
    if (live<Canvas>(o)) {
        canvases.push_back(&o);
        return;
    }
    fade *= fadeOf(o);
    for (const auto& c : o.components())
        if (const auto* s = dynamic_cast<const Sprite*>(c.get()); s && s->enabled) out.push_back({s, fade});
    for (const ObjectRef& child : o.children())
        if (const SceneObject* g = child.get()) collectWorld(*g, fade, out, canvases);
}

HAlign halignOf(const std::string& a) {
    if (a == "left") return HAlign::Left;
    if (a == "right") return HAlign::Right;
    return HAlign::Center;
}

Rect centred(Vec3 p, Vec2 size) { return {p.x - size.x / 2, p.y - size.y / 2, size.x, size.y}; }

void collectCanvas(const SceneObject& o, Vec3 origin, float fade, Frame& f) {
    if (!o.activeInHierarchy()) return;
    fade *= fadeOf(o);
    const Vec3 p = o.position() - origin;
    for (const auto& c : o.components()) {
        if (!c->enabled) continue;
        if (const auto* img = dynamic_cast<const Image*>(c.get())) {
            Item it;
            it.kind = img->image.empty() ? Item::Kind::Box : Item::Kind::Picture;
            it.rect = centred(p, img->size);
            it.color = withAlpha(img->color, fade);
            it.image = img->image;
            if (it.color.a > kInvisible) f.items.push_back(it);
            f.hits.push_back({it.rect, o.ref(), false, false, it.color.a > kInvisible});
        } else if (const auto* t = dynamic_cast<const TextLabel*>(c.get())) {
            if (t->text.empty()) continue;
            Item it;
            it.kind = Item::Kind::Text;
            it.rect = centred(p, t->size);
            it.color = withAlpha(t->color, fade);
            it.text = t->text;
            it.fontSize = t->fontSize;
            it.halign = halignOf(t->align);
            it.wrap = true;
            if (it.color.a > kInvisible) f.items.push_back(std::move(it));
        } else if (const auto* b = dynamic_cast<const Button*>(c.get())) {
            f.hits.push_back({centred(p, b->size), o.ref(), true, b->interactable, false});
        }
    }
    for (const ObjectRef& child : o.children())
        if (const SceneObject* g = child.get()) collectCanvas(*g, origin, fade, f);
}

void guiItem(const GuiLabel& l, float sx, float sy, Frame& f) {
    Item it;
    it.kind = Item::Kind::Text;
    it.rect = {l.x * sx, l.y * sy, l.w * sx, l.h * sy};
    it.color = l.color;
    it.text = l.text;
    it.fontSize = std::max(1, static_cast<int>(static_cast<float>(l.fontSize) * sy));
    const int a = static_cast<int>(l.align);
    it.halign = a % 3 == 0 ? HAlign::Left : a % 3 == 1 ? HAlign::Center : HAlign::Right;
    it.valign = a / 3 == 0 ? VAlign::Top : a / 3 == 1 ? VAlign::Middle : VAlign::Bottom;
    f.items.push_back(std::move(it));
}

}  // namespace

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
        v.halfHeight = best->size > 0 ? best->size : 2.5f;
        v.background = best->background;
    }
    return v;
}

Rect worldToCanvas(const CameraView& cam, Vec3 centre, Vec2 size) {
    const float ppu = kHeight / (2.0f * cam.halfHeight);  // canvas pixels per world unit
    const float cx = kWidth / 2 + (centre.x - cam.x) * ppu;
    const float cy = kHeight / 2 - (centre.y - cam.y) * ppu;
    return {cx - size.x * ppu / 2, cy - size.y * ppu / 2, size.x * ppu, size.y * ppu};
}

void build(Engine& engine, Frame& f) {
    f.items.clear();
    f.hits.clear();
    const CameraView cam = activeCamera(engine);
    f.background = cam.background;

    std::vector<WorldSprite> sprites;
    std::vector<const SceneObject*> canvases;
    for (const ObjectRef& r : engine.roots())
        if (const SceneObject* o = r.get()) collectWorld(*o, 1.0f, sprites, canvases);
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const WorldSprite& a, const WorldSprite& b) { return a.sprite->order < b.sprite->order; });
    for (const WorldSprite& w : sprites) {
        const Sprite& s = *w.sprite;
        Item it;
        it.kind = s.image.empty() ? Item::Kind::Box : Item::Kind::Picture;
        it.rect = worldToCanvas(cam, s.object().position(), s.size);
        it.color = withAlpha(s.color, w.fade);
        it.image = s.image;
        it.frame = s.frame;
        it.flipX = s.flipX;
        if (it.color.a > kInvisible && it.rect.x < kWidth && it.rect.y < kHeight && it.rect.x + it.rect.w > 0 &&
            it.rect.y + it.rect.h > 0)
            f.items.push_back(std::move(it));
    }

    std::stable_sort(canvases.begin(), canvases.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->getComponent<Canvas>()->order < b->getComponent<Canvas>()->order;
    });
    for (const SceneObject* c : canvases) {
        // The fade groups above a canvas root still count.
        float fade = 1.0f;
        for (const SceneObject* p = c->parent().get(); p; p = p->parent().get()) fade *= fadeOf(*p);
        collectCanvas(*c, c->position(), fade, f);
    }

    const Screen& screen = engine.screen();
    const float sx = kWidth / static_cast<float>(screen.width > 0 ? screen.width : 800);
    const float sy = kHeight / static_cast<float>(screen.height > 0 ? screen.height : 400);
    for (const GuiLabel& l : engine.gui().labels()) guiItem(l, sx, sy, f);
}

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
    b.scale = std::min(w / kWidth, h / kHeight);
    b.x = (w - kWidth * b.scale) / 2;
    b.y = (h - kHeight * b.scale) / 2;
    return b;
}

Vec2 windowToCanvas(const Letterbox& box, float wx, float wy) {
    return {(wx - box.x) / box.scale, (wy - box.y) / box.scale};
}

}  // namespace umbral::view
