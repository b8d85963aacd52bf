#include "frontend/Controls.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "Button.h"
#include "ClassInfo.h"
#include "Engine.h"

namespace umbral {

namespace {

bool calls(const Button& b, const std::string& method) {
    for (const auto* list : {&b.onPress, &b.onClick, &b.onRelease})
        for (const ButtonBinding& binding : *list)
            if (binding.method && binding.method->name == method) return true;
    return false;
}

bool namedInteractive(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("interact") != std::string::npos;
}

// The arrows hold the walk buttons; the key itself still reaches the engine.
const char* walkMethod(const std::string& key) {
    if (key == "left") return "IzqTrue";
    if (key == "right") return "DerTrue";
    return nullptr;
}

}  // namespace

ObjectRef Controls::findButton(const view::Frame& frame, const std::string& role) {
    for (auto it = frame.hits.rbegin(); it != frame.hits.rend(); ++it) {
        if (!it->button || !it->interactable) continue;
        const SceneObject* o = it->object.get();
        if (!o || !o->activeInHierarchy()) continue;
        const Button* b = o->getComponent<Button>();
        if (!b) continue;
        if (role == "interact" ? namedInteractive(o->name()) || calls(*b, "StartDilogue") : calls(*b, role))
            return it->object;
    }
    return {};
}

void Controls::pointerDown(Engine& engine, const view::Frame& frame, int64_t pointer, Vec2 canvas) {
    const ObjectRef target = view::hitTest(frame, canvas.x, canvas.y);
    if (target.isNone()) return;
    pointers_[pointer] = target;
    engine.pointerPress(target);
}

void Controls::pointerUp(Engine& engine, const view::Frame& frame, int64_t pointer, Vec2 canvas) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    const ObjectRef target = it->second;
    pointers_.erase(it);
    // The release always reaches the button that was pressed (a held walk button must let
    // go); the click only when the pointer is still on it.
    engine.pointerRelease(target);
    if (view::hitTest(frame, canvas.x, canvas.y) == target) engine.pointerClick(target);
}

void Controls::keyDown(Engine& engine, const view::Frame& frame, const std::string& key) {
    engine.input().press(key);
    if (const char* walk = walkMethod(key)) {
        const ObjectRef b = findButton(frame, walk);
        if (!b.isNone()) {
            heldByKey_[key] = b;
            engine.pointerPress(b);
        }
        return;
    }
    const char* role = key == "escape" ? "BotonPausa" : (key == "return" || key == "space") ? "interact" : nullptr;
    if (!role) return;
    const ObjectRef b = findButton(frame, role);
    if (b.isNone()) return;
    engine.pointerPress(b);
    engine.pointerRelease(b);
    engine.pointerClick(b);
}

void Controls::keyUp(Engine& engine, const std::string& key) {
    engine.input().release(key);
    if (auto it = heldByKey_.find(key); it != heldByKey_.end()) {
        engine.pointerRelease(it->second);
        heldByKey_.erase(it);
    }
}

std::string keyName(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('a' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    switch (k) {
        case SDLK_LEFT:
            return "left";
        case SDLK_RIGHT:
            return "right";
        case SDLK_UP:
            return "up";
        case SDLK_DOWN:
            return "down";
        case SDLK_SPACE:
            return "space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "return";
        case SDLK_ESCAPE:
            return "escape";
        default:
            return "";
    }
}

}  // namespace umbral
