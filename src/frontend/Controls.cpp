#include "frontend/Controls.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "Button.h"
#include "ClassInfo.h"
#include "Engine.h"

namespace umbral {

namespace {

constexpr int kFlashFrames = 6;
constexpr float kStickOn = 0.5f;  // deflection that counts as a push; back under kStickOff lets go
constexpr float kStickOff = 0.3f;
constexpr float kRowTolerance = 12.0f;  // canvas pixels: buttons this close in height share a row

// Looks through the press, click and release bindings alike, since a role may hang on any of the
// three. A binding without a method is passed over, and the name has to match exactly, case
// included.
bool calls(const Button& b, const std::string& method) {
    for (const auto* list : {&b.onPress, &b.onClick, &b.onRelease})
        for (const ButtonBinding& binding : *list)
            if (binding.method && binding.method->name == method) return true;
    return false;
}

std::string lowered(const std::string& s) {
    std::string out = s;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Matches anywhere in the name and in any case: "BotonInteractuar" counts.
bool namedInteractive(const std::string& name) { return lowered(name).find("interact") != std::string::npos; }

// Back and close buttons go by their names in the scenes ("Atras", "Volver", "Cerrar...",
// "No", the notices' "Ok" and "Vale", the take-or-leave panel's "Dejar").
bool namedBack(const std::string& name) {
    const std::string n = lowered(name);
    for (const char* exact : {"no", "ok", "vale", "back", "dejar"})
        if (n == exact) return true;
    for (const char* prefix : {"atras", "volver", "cerrar", "close"})
        if (n.rfind(prefix, 0) == 0) return true;
    return false;
}

// The buttons the boy is moved with: walking, and steering the bicycle (whose ride has no walk
// buttons, so without these it would count as a menu and the arrows could never steer).
bool walkButton(const Button& b) {
    return calls(b, "IzqTrue") || calls(b, "DerTrue") || calls(b, "ArribaTrue") || calls(b, "AbajoTrue");
}

// The first button area of the object in the frame. One that has none gives a default Rect, which
// decorate's `press` skips by its width.
view::Rect rectOf(const view::Frame& frame, const ObjectRef& o) {
    for (const view::HitArea& h : frame.hits)
        if (h.button && h.object == o) return h.rect;
    return {};
}

// Where the focus lands in a screen that just opened: the conversation's button while someone
// talks (Enter goes on talking), else the first button that is not pause.
ObjectRef defaultFocus(const view::Frame& frame, const std::vector<view::HitArea>& all) {
    if (all.empty()) return {};
    // findButton does not check whether something covers the button, so `talk` wins only if it
    // also turns up in `all`. When pause is the only button, the last line falls back to it.
    const ObjectRef talk = Controls::findButton(frame, "interact");
    const ObjectRef pause = Controls::findButton(frame, "BotonPausa");
    ObjectRef first;
    for (const view::HitArea& h : all) {
        if (h.object == talk) return talk;
        if (first.isNone() && h.object != pause) first = h.object;
    }
    return first.isNone() ? all.front().object : first;
}

// Draws a frame of thickness `t` just outside `r`, as four boxes; the top and bottom ones are
// longer and fill the corners. With r at (10, 10), 100 by 40, and t = 3, the top box is at (7, 7),
// 106 by 3, and the left one at (7, 10), 3 by 40.
void outline(view::Frame& f, const view::Rect& r, Color c, float t) {
    auto box = [&](float x, float y, float w, float h) {
        view::Item it;
        it.kind = view::Item::Kind::Box;
        it.rect = {x, y, w, h};
        it.color = c;
        f.items.push_back(it);
    };
    box(r.x - t, r.y - t, r.w + 2 * t, t);
    box(r.x - t, r.y + r.h, r.w + 2 * t, t);
    box(r.x - t, r.y, t, r.h);
    box(r.x + r.w, r.y, t, r.h);
}

}  // namespace

// Walks the hit areas from last to first, so of several matches the frontmost wins. Unlike
// focusable, it does not ask whether the centre can be hit, so a partly covered button is still
// found. No match gives an empty ref, which tap and hold ignore.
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

std::vector<view::HitArea> Controls::focusable(const view::Frame& frame) {
    std::vector<view::HitArea> out;
    for (const view::HitArea& h : frame.hits) {
        if (!h.button || !h.interactable || h.rect.w <= 0 || h.rect.h <= 0) continue;
        // A different object at the centre means that something lies over the button there, such
        // as an open panel.
        if (view::hitTest(frame, h.rect.x + h.rect.w / 2, h.rect.y + h.rect.h / 2) != h.object) continue;
        // One entry per object. navigate looks up the first entry of the focus, so with a second
        // one right after it, Next would land on the same object again and never get past it.
        if (std::any_of(out.begin(), out.end(), [&](const view::HitArea& o) { return o.object == h.object; })) continue;
        out.push_back(h);
    }
    std::stable_sort(out.begin(), out.end(), [](const view::HitArea& a, const view::HitArea& b) {
        const float ay = a.rect.y + a.rect.h / 2, by = b.rect.y + b.rect.h / 2;
        if (std::abs(ay - by) > kRowTolerance) return ay < by;
        return a.rect.x < b.rect.x;
    });
    return out;
}

std::vector<view::HitArea> Controls::reachable(const view::Frame& frame) {
    std::vector<view::HitArea> all = focusable(frame);
    // An open panel keeps the focus among its own buttons: what shows around it (the bag's
    // button, pause) belongs to the screen behind.
    const SceneObject* back = backButton(frame).get();
    const SceneObject* panel = back ? back->parent().get() : nullptr;
    if (!panel) return all;
    std::erase_if(all, [&](const view::HitArea& h) {
        for (const SceneObject* o = h.object.get(); o; o = o->parent().get())
            if (o == panel) return false;
        return true;
    });
    return all;
}

ObjectRef Controls::backButton(const view::Frame& frame) {
    // `all` is in reading order and says which buttons can be reached; the loop below goes over
    // the frame's own hits because only they keep the front-to-back order.
    const std::vector<view::HitArea> all = focusable(frame);
    // The frontmost one: the panel on top.
    for (auto h = frame.hits.rbegin(); h != frame.hits.rend(); ++h) {
        if (!h->button) continue;
        const SceneObject* o = h->object.get();
        if (!o || !namedBack(o->name())) continue;
        if (std::any_of(all.begin(), all.end(), [&](const view::HitArea& a) { return a.object == h->object; }))
            return h->object;
    }
    return {};
}

// The back button is tested first, so a panel that leaves a walk button reachable at its side is
// still a menu. A frame with no focusable button at all is a menu too.
bool Controls::menuMode(const view::Frame& frame) const {
    if (!backButton(frame).isNone()) return true;
    for (const view::HitArea& h : focusable(frame)) {
        const SceneObject* o = h.object.get();
        const Button* b = o ? o->getComponent<Button>() : nullptr;
        if (b && walkButton(*b)) return false;
    }
    return true;
}

// Sends the same three calls in the same order as a pointer going down and up on the button.
// Callers pass the result of a search straight in, as an empty ref does nothing.
void Controls::tap(Engine& engine, const ObjectRef& b) {
    if (b.isNone()) return;
    engine.pointerPress(b);
    engine.pointerRelease(b);
    engine.pointerClick(b);
    flash_.emplace_back(b, kFlashFrames);
}

void Controls::navigate(const view::Frame& frame, Nav nav) {
    const std::vector<view::HitArea> all = reachable(frame);
    if (all.empty()) return;
    auto at = std::find_if(all.begin(), all.end(), [&](const view::HitArea& h) { return h.object == focus_; });
    if (at == all.end()) {
        // The first move shows the focus on the first button (the last one for Shift+Tab).
        focus_ = nav == Nav::Previous ? all.back().object : defaultFocus(frame, all);
        return;
    }
    const size_t i = static_cast<size_t>(at - all.begin());
    if (nav == Nav::Next) {
        focus_ = all[(i + 1) % all.size()].object;
        return;
    }
    if (nav == Nav::Previous) {
        focus_ = all[(i + all.size() - 1) % all.size()].object;
        return;
    }
    // Up and down go to the nearest row that way, to its button closest in line; left and right
    // stay in the row when they can.
    const float fx = at->rect.x + at->rect.w / 2, fy = at->rect.y + at->rect.h / 2;
    const bool vertical = nav == Nav::Up || nav == Nav::Down;
    const float dx = nav == Nav::Left ? -1.0f : nav == Nav::Right ? 1.0f : 0.0f;
    const float dy = nav == Nav::Up ? -1.0f : nav == Nav::Down ? 1.0f : 0.0f;
    struct Candidate {
        const view::HitArea* hit;
        float along, across;
    };
    std::vector<Candidate> ahead;
    for (const view::HitArea& h : all) {
        if (h.object == focus_) continue;
        const float vx = h.rect.x + h.rect.w / 2 - fx, vy = h.rect.y + h.rect.h / 2 - fy;
        const float along = vx * dx + vy * dy;
        if (along > 1.0f) ahead.push_back({&h, along, std::abs(vx * dy - vy * dx)});
    }
    float nearestRow = std::numeric_limits<float>::max();
    for (const Candidate& c : ahead) nearestRow = std::min(nearestRow, c.along);
    const view::HitArea* best = nullptr;
    float bestCost = 0;
    for (const Candidate& c : ahead) {
        if (vertical && c.along > nearestRow + kRowTolerance) continue;
        const float cost = vertical ? c.across : c.along + 4.0f * c.across;
        if (!best || cost < bestCost) {
            best = c.hit;
            bestCost = cost;
        }
    }
    if (best) {
        focus_ = best->object;
        return;
    }
    // Nothing that way: a column or a row wraps to the other end in reading order.
    if (nav == Nav::Down || nav == Nav::Right) focus_ = all[(i + 1) % all.size()].object;
    if (nav == Nav::Up || nav == Nav::Left) focus_ = all[(i + all.size() - 1) % all.size()].object;
}

void Controls::activate(Engine& engine, const view::Frame& frame) {
    const std::vector<view::HitArea> all = reachable(frame);
    const bool shown = std::any_of(all.begin(), all.end(), [&](const view::HitArea& h) { return h.object == focus_; });
    if (menuMode(frame)) {
        if (!shown) {
            navigate(frame, Nav::Next);
            return;
        }
        tap(engine, focus_);
        return;
    }
    if (focusInPlay_ && shown) {
        tap(engine, focus_);
        return;
    }
    tap(engine, findButton(frame, "interact"));
}

void Controls::back(Engine& engine, const view::Frame& frame) {
    const ObjectRef b = backButton(frame);
    if (!b.isNone()) return tap(engine, b);
    // Pause only when its button shows: tapped under a fade's cover, it would stop the game's
    // clock, and with it the fade and the scene load that lifts the cover, for good.
    const ObjectRef pause = findButton(frame, "BotonPausa");
    const std::vector<view::HitArea> all = focusable(frame);
    if (std::any_of(all.begin(), all.end(), [&](const view::HitArea& h) { return h.object == pause; }))
        tap(engine, pause);
}

void Controls::hold(Engine& engine, const view::Frame& frame, const std::string& source, const char* method) {
    // Lets go of what this source held before: overwriting its entry in `held_` would lose the
    // only record of a button still waiting for its release.
    letGo(engine, source);
    const ObjectRef b = findButton(frame, method);
    if (b.isNone()) return;
    held_[source] = b;
    engine.pointerPress(b);
}

// A source that holds nothing is ignored, so keyUp can call this for whatever key comes up.
void Controls::letGo(Engine& engine, const std::string& source) {
    if (auto it = held_.find(source); it != held_.end()) {
        engine.pointerRelease(it->second);
        held_.erase(it);
    }
}

// Remembers the target by pointer, so several fingers can each hold a button. A press that hits
// nothing is not recorded, and its pointerUp then does nothing.
void Controls::pointerDown(Engine& engine, const view::Frame& frame, int64_t pointer, Vec2 canvas) {
    const ObjectRef target = view::hitTest(frame, canvas.x, canvas.y);
    if (target.isNone()) return;
    pointers_[pointer] = target;
    engine.pointerPress(target);
}

void Controls::pointerUp(Engine& engine, const view::Frame& frame, int64_t pointer, Vec2 canvas) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    // A copy, because erasing the entry invalidates `it`.
    const ObjectRef target = it->second;
    pointers_.erase(it);
    // The release always reaches the button that was pressed (a held walk button must let
    // go); the click only when the pointer is still on it.
    engine.pointerRelease(target);
    if (view::hitTest(frame, canvas.x, canvas.y) == target) engine.pointerClick(target);
}

void Controls::direction(Engine& engine, const view::Frame& frame, const std::string& source, const char* key, Nav nav,
                         const char* method) {
    if (method) wanted_[source] = method;
    // The padlock, the bicycle and the shooter read the arrow keys themselves.
    if (key) {
        engine.input().press(key);
        heldKeys_[source] = key;
    }
    if (menuMode(frame)) {
        navigate(frame, nav);
        return;
    }
    focusInPlay_ = false;
    if (method) hold(engine, frame, source, method);
}

void Controls::keyDown(Engine& engine, const view::Frame& frame, const std::string& key, bool shift) {
    // Tab is kept from the engine here and in keyUp; the two tests have to agree. The other keys
    // reach the engine in both modes.
    if (key != "tab") engine.input().press(key);
    if (key == "tab") {
        navigate(frame, shift ? Nav::Previous : Nav::Next);
        // Tab in play turns the focus on: without this flag decorate would not draw it and
        // activate would not use it.
        focusInPlay_ = !menuMode(frame);
        return;
    }
    if (key == "left") return direction(engine, frame, key, nullptr, Nav::Left, "IzqTrue");
    if (key == "right") return direction(engine, frame, key, nullptr, Nav::Right, "DerTrue");
    if (key == "up") return direction(engine, frame, key, nullptr, Nav::Up, "ArribaTrue");
    if (key == "down") return direction(engine, frame, key, nullptr, Nav::Down, "AbajoTrue");
    if (key == "return" || key == "space") return activate(engine, frame);
    if (key == "escape") return back(engine, frame);
}

void Controls::keyRepeat(const view::Frame& frame, const std::string& key, bool shift) {
    if (key == "tab") return navigate(frame, shift ? Nav::Previous : Nav::Next);
    // In play a repeat has nothing to do: the walk button stays held until keyUp, and going
    // through `direction` again would release and press it each time.
    if (!menuMode(frame)) return;
    if (key == "left") navigate(frame, Nav::Left);
    if (key == "right") navigate(frame, Nav::Right);
    if (key == "up") navigate(frame, Nav::Up);
    if (key == "down") navigate(frame, Nav::Down);
}

void Controls::keyUp(Engine& engine, const std::string& key) {
    if (key != "tab") engine.input().release(key);
    wanted_.erase(key);
    letGo(engine, key);
}

void Controls::padDown(Engine& engine, const view::Frame& frame, Pad button) {
    switch (button) {
        case Pad::DpadLeft:
            return direction(engine, frame, "pad-left", "left", Nav::Left, "IzqTrue");
        case Pad::DpadRight:
            return direction(engine, frame, "pad-right", "right", Nav::Right, "DerTrue");
        case Pad::DpadUp:
            return direction(engine, frame, "pad-up", "up", Nav::Up, "ArribaTrue");
        case Pad::DpadDown:
            return direction(engine, frame, "pad-down", "down", Nav::Down, "AbajoTrue");
        case Pad::A:
            return activate(engine, frame);
        case Pad::B:
            // In play B does nothing, whereas Start and Back below go on to tap pause.
            if (menuMode(frame)) back(engine, frame);
            return;
        case Pad::X:
        case Pad::Y: {
            // The bag: open it in play, close it when it is open.
            const ObjectRef close = findButton(frame, "CloseInventoryButton");
            tap(engine, close.isNone() ? findButton(frame, "OpenInventoryButton") : close);
            return;
        }
        case Pad::Start:
        case Pad::Back:
            return back(engine, frame);
        case Pad::Other:
            return;
    }
}

void Controls::padUp(Engine& engine, Pad button) {
    const char* source = button == Pad::DpadLeft    ? "pad-left"
                         : button == Pad::DpadRight ? "pad-right"
                         : button == Pad::DpadUp    ? "pad-up"
                         : button == Pad::DpadDown  ? "pad-down"
                                                    : nullptr;
    if (!source) return;
    wanted_.erase(source);
    letGo(engine, source);
    if (auto it = heldKeys_.find(source); it != heldKeys_.end()) {
        engine.input().release(it->second);
        heldKeys_.erase(it);
    }
}

void Controls::padStick(Engine& engine, const view::Frame& frame, float x, float y) {
    auto quantise = [](float v, int was) {
        const float limit = was != 0 ? kStickOff : kStickOn;
        return v <= -limit ? -1 : v >= limit ? 1 : 0;
    };
    const int nx = quantise(x, stickX_), ny = quantise(y, stickY_);
    auto change = [&](int& was, int now, const std::string& neg, const std::string& pos, Nav navNeg, Nav navPos,
                      const char* keyNeg, const char* keyPos, const char* heldNeg, const char* heldPos) {
        if (now == was) return;
        for (const std::string& s : {neg, pos}) {
            wanted_.erase(s);
            letGo(engine, s);
            if (auto it = heldKeys_.find(s); it != heldKeys_.end()) {
                engine.input().release(it->second);
                heldKeys_.erase(it);
            }
        }
        was = now;
        if (now < 0) direction(engine, frame, neg, keyNeg, navNeg, heldNeg);
        if (now > 0) direction(engine, frame, pos, keyPos, navPos, heldPos);
    };
    change(stickX_, nx, "stick-left", "stick-right", Nav::Left, Nav::Right, "left", "right", "IzqTrue", "DerTrue");
    change(stickY_, ny, "stick-up", "stick-down", Nav::Up, Nav::Down, "up", "down", "ArribaTrue", "AbajoTrue");
}

void Controls::releaseAll(Engine& engine) {
    for (auto& [source, b] : held_) engine.pointerRelease(b);
    held_.clear();
    for (auto& [source, key] : heldKeys_) engine.input().release(key);
    heldKeys_.clear();
    wanted_.clear();
    stickX_ = stickY_ = 0;
}

void Controls::settle(Engine& engine, const view::Frame& frame) {
    const bool paused = engine.time().timeScale() == 0.0;
    if (paused && !wasPaused_) {
        // Whatever was held when the game paused lets go: a steering or walk button held on
        // through the pause menu would still be held, unseen, when the game goes on.
        for (auto& [source, b] : held_) engine.pointerRelease(b);
        held_.clear();
        for (auto& [pointer, b] : pointers_) engine.pointerRelease(b);
        pointers_.clear();
    }
    wasPaused_ = paused;
    if (paused || menuMode(frame)) return;
    // A direction still held when the walk buttons show (after a fade, a conversation, the
    // pause) walks at once, without being pressed again.
    for (const auto& [source, method] : wanted_)
        if (!held_.count(source)) hold(engine, frame, source, method.c_str());
}

// Acts only when the frontmost back button changes, and keeps `panels_` as a stack with the lowest
// panel first. Say the bag opens with the focus on A and a notice over it with the focus on B:
// closing the notice gives back B, and closing both between two frames gives back A.
void Controls::followPanels(const view::Frame& frame, const std::vector<view::HitArea>& all) {
    const ObjectRef back = backButton(frame);
    if (back == currentBack_) return;
    currentBack_ = back;
    auto showing = [&](const ObjectRef& o) {
        return std::any_of(all.begin(), all.end(), [&](const view::HitArea& h) { return h.object == o; });
    };
    ObjectRef restore;
    if (back.isNone()) {
        if (!panels_.empty()) restore = panels_.front().before;
        panels_.clear();
    } else if (auto it = std::find_if(panels_.begin(), panels_.end(), [&](const Panel& p) { return p.back == back; });
               it != panels_.end()) {
        // The panel was already open, so those above it have closed. The entry just above holds
        // the focus this panel had when it was covered.
        if (it + 1 != panels_.end()) restore = (it + 1)->before;
        panels_.erase(it + 1, panels_.end());
    } else {
        // A panel opened: the focus moves onto its first button.
        panels_.push_back({back, focus_});
        const SceneObject* b = back.get();
        // The back button's parent stands for the panel; a button is inside if that parent is
        // among its ancestors, at any depth.
        const ObjectRef panel = b ? b->parent() : ObjectRef{};
        for (const view::HitArea& h : all) {
            bool inside = false;
            for (const SceneObject* o = h.object.get(); o && !inside; o = o->parent().get()) inside = o->ref() == panel;
            if (inside) {
                focus_ = h.object;
                return;
            }
        }
        // The back button is itself inside its parent, so the loop finds at least that one; this
        // is for a back button that has no parent.
        focus_ = back;
        return;
    }
    // If the remembered button is gone, the focus stays as it is and decorate checks it next.
    if (showing(restore)) focus_ = restore;
}

void Controls::decorate(view::Frame& frame) {
    const bool menu = menuMode(frame);
    const std::vector<view::HitArea> all = reachable(frame);
    followPanels(frame, all);
    const bool shown = std::any_of(all.begin(), all.end(), [&](const view::HitArea& h) { return h.object == focus_; });
    if (!shown) {
        // In a menu the focus always shows somewhere; in play only once the player Tabbed.
        focus_ = menu ? defaultFocus(frame, all) : ObjectRef{};
        if (!menu) focusInPlay_ = false;
    } else if (!menu && !focusInPlay_) {
        // Back in play (a blocker or a panel went away): a focus the player never Tabbed to
        // is dropped, so Enter goes on meaning "talk" and not the button that kept it.
        focus_ = {};
    }
    const Color shade{0.0f, 0.0f, 0.05f, 0.35f};
    auto press = [&](const ObjectRef& o) {
        const view::Rect r = rectOf(frame, o);
        if (r.w <= 0) return;
        view::Item it;
        it.kind = view::Item::Kind::Box;
        it.rect = r;
        it.color = shade;
        frame.items.push_back(it);
    };
    for (const auto& [p, o] : pointers_) press(o);
    for (const auto& [s, o] : held_) press(o);
    for (auto& [o, left] : flash_) press(o);
    std::erase_if(flash_, [](auto& f) { return --f.second <= 0; });
    if (!focus_.isNone() && (menu || focusInPlay_)) {
        const view::Rect r = rectOf(frame, focus_);
        // Warm lamp light around the focused button, over a dark rim so it reads on any colour.
        outline(frame, {r.x - 2, r.y - 2, r.w + 4, r.h + 4}, Color{0.05f, 0.04f, 0.1f, 0.9f}, 2);
        outline(frame, r, Color{1.0f, 0.78f, 0.35f, 1.0f}, 3);
    }
}

// SDL's codes for letters and digits run in ASCII order, so the offset gives the character: SDLK_c
// is 2 past SDLK_a, hence "c". The names are the ones keyDown compares with, and the keypad's
// Enter shares "return" with the main one.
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
        case SDLK_TAB:
            return "tab";
        default:
            return "";
    }
}

}  // namespace umbral
