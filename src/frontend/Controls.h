// Live input for the windowed game. Pointers (the mouse and every finger) press, release and
// click the canvas buttons under them; keys and game controllers go to the engine by name,
// and also work the on-screen buttons.
//
// Two modes, decided every frame from what is showing:
// - play: a walk or steering button (`IzqTrue`/`DerTrue`, the ride's `ArribaTrue`/`AbajoTrue`)
//   can be reached and no panel with a back button covers the screen. The arrows, the d-pad and the stick hold the walk
//   buttons; Enter/Space/A tap the interactive button; Escape/Start tap pause; X/Y tap the bag. Tab moves a focus
//   through the buttons on screen, for a player without a pointer.
// - menu: anything else (the main menu, the pause menu, the bag, a notice). The arrows, the
//   d-pad and the stick move a visible focus to the nearest button that way, Tab and
//   Shift+Tab through all of them in reading order; Enter/Space/A tap the focused button;
//   Escape/B tap the panel's back button (or pause when there is none).
// Only buttons that a pointer could hit at their centre take the focus.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Handle.h"
#include "frontend/SceneView.h"

namespace umbral {

class Engine;

class Controls {
public:
    static constexpr int64_t kMouse = -1;

    enum class Nav { Left, Right, Up, Down, Next, Previous };
    /// What a controller button does (SDL's names: a, b, x, y, start, back, dpad*).
    enum class Pad { A, B, X, Y, Start, Back, DpadLeft, DpadRight, DpadUp, DpadDown, Other };

    void pointerDown(Engine& engine, const view::Frame& frame, int64_t pointer, Vec2 canvas);
    void pointerUp(Engine& engine, const view::Frame& frame, int64_t pointer, Vec2 canvas);
    void keyDown(Engine& engine, const view::Frame& frame, const std::string& key, bool shift = false);
    void keyUp(Engine& engine, const std::string& key);
    /// A key held long enough to repeat: only moves the focus (in a menu, or Tab anywhere).
    void keyRepeat(const view::Frame& frame, const std::string& key, bool shift);
    void padDown(Engine& engine, const view::Frame& frame, Pad button);
    void padUp(Engine& engine, Pad button);
    /// The left stick's horizontal and vertical deflection, -1..1 (SDL's axes, y down).
    void padStick(Engine& engine, const view::Frame& frame, float x, float y);
    /// Every held button lets go (a controller was unplugged, the window lost the focus).
    void releaseAll(Engine& engine);

    /// After a frame is built, before decorate: lets go of every held button when the game has
    /// just paused, and holds the walk buttons for the directions still held in play.
    void settle(Engine& engine, const view::Frame& frame);

    /// After a frame is built: checks the focus against what shows and adds the looks of the
    /// focused and pressed buttons to the frame.
    void decorate(view::Frame& frame);

    [[nodiscard]] bool menuMode(const view::Frame& frame) const;
    [[nodiscard]] const ObjectRef& focus() const { return focus_; }

    /// The frontmost showing button whose bindings call `method` (or, for "interact", whose
    /// object is named as an interactive button or calls the dialogue's advance).
    static ObjectRef findButton(const view::Frame& frame, const std::string& role);
    /// The buttons that can take the focus now, in reading order (rows top to bottom, then
    /// left to right), with where they are.
    static std::vector<view::HitArea> focusable(const view::Frame& frame);
    /// The buttons the focus may move to: those of the open panel on top (the parent of its
    /// back button) when one shows, else every focusable one.
    static std::vector<view::HitArea> reachable(const view::Frame& frame);
    /// The button of the open panel that goes back or closes it, if one shows.
    static ObjectRef backButton(const view::Frame& frame);

private:
    void tap(Engine& engine, const ObjectRef& button);
    void navigate(const view::Frame& frame, Nav nav);
    void activate(Engine& engine, const view::Frame& frame);
    void back(Engine& engine, const view::Frame& frame);
    void hold(Engine& engine, const view::Frame& frame, const std::string& source, const char* method);
    void letGo(Engine& engine, const std::string& source);
    void followPanels(const view::Frame& frame, const std::vector<view::HitArea>& all);
    void direction(Engine& engine, const view::Frame& frame, const std::string& source, const char* key, Nav nav,
                   const char* method);

    std::map<int64_t, ObjectRef> pointers_;
    std::map<std::string, ObjectRef> held_;         // by key or controller source
    std::map<std::string, std::string> heldKeys_;   // a controller source holding an engine key
    std::map<std::string, std::string> wanted_;     // directions held down now, by source: their walk method
    std::vector<std::pair<ObjectRef, int>> flash_;  // tapped buttons look pressed a few frames
    ObjectRef focus_;
    // The panels open one above another, each with the focus it took over, so closing one
    // gives the focus back to the button that opened it.
    struct Panel {
        ObjectRef back;
        ObjectRef before;
    };
    std::vector<Panel> panels_;
    ObjectRef currentBack_;
    bool focusInPlay_ = false;     // the player Tabbed to a button while playing
    bool wasPaused_ = false;       // the time scale was 0 at the last settle
    int stickX_ = 0, stickY_ = 0;  // -1, 0, 1 after the dead zone
};

/// The engine's name of a key ("a", "7", "left", "return", ...), or "" for keys it ignores.
std::string keyName(int sdlKeycode);

}  // namespace umbral
