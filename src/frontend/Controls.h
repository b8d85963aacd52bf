// Live input for the windowed game. Pointers (the mouse and every finger) press, release and
// click the canvas buttons under them; keys go to the engine by name, and a few also work the
// on-screen buttons: the arrows hold the walk buttons, Escape taps the pause button, Enter and
// Space tap the interactive button that is showing.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Handle.h"
#include "frontend/SceneView.h"

namespace umbral {

class Engine;

class Controls {
public:
    static constexpr int64_t kMouse = -1;

    void pointerDown(Engine& engine, const view::Frame& frame, int64_t pointer, Vec2 canvas);
    void pointerUp(Engine& engine, const view::Frame& frame, int64_t pointer, Vec2 canvas);
    void keyDown(Engine& engine, const view::Frame& frame, const std::string& key);
    void keyUp(Engine& engine, const std::string& key);

    /// The frontmost showing button whose bindings call `method` (or, for "interact", whose
    /// object is named as an interactive button or calls the dialogue's advance).
    static ObjectRef findButton(const view::Frame& frame, const std::string& role);

private:
    std::map<int64_t, ObjectRef> pointers_;
    std::map<std::string, ObjectRef> heldByKey_;
};

/// The engine's name of a key ("a", "7", "left", "return", ...), or "" for keys it ignores.
std::string keyName(int sdlKeycode);

}  // namespace umbral
