// Live input played from a file, for tests and demonstrations of the window: each line is
// turned into real SDL events that go through the window's own event loop, so keyboard and
// controller handling is exercised exactly as a player's would be. One event a line,
// "FRAME VERB ARGS...", blank lines and '#' comments ignored:
//
//   10 key tab                    a key goes down and up (SDL key names: tab, left, return, ...)
//   10 key shift+tab              with Shift held
//   12 keydown right / keyup right
//   20 pad plug                   a virtual game controller is plugged in
//   21 pad a / pad dpdown         a controller button goes down and up (SDL's button names)
//   22 paddown start / padup start
//   23 pad leftx 0.9              the left stick (leftx, lefty) moves to a deflection -1..1
//   30 pad unplug
//   40 focus                      prints the focused button's path: {"focus":"Canvas/Panel/B"}
//   40 buttons                    prints the paths of every button that can take the focus now
//   41 dump PATH                  prints one object as the input script's dump does
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "frontend/SceneView.h"
#include "runner/InputScript.h"

namespace umbral {

class Engine;
class Controls;

struct LiveEvent {
    enum class Verb { Key, KeyDown, KeyUp, Plug, Unplug, Pad, PadDown, PadUp, Axis, Focus, Buttons, Dump };
    uint64_t frame = 0;
    Verb verb = Verb::Key;
    int line = 0;
    int code = 0;  // SDL key code, controller button or axis
    bool shift = false;
    float value = 0.0f;  // axis deflection
    std::string path;    // dump
};

/// Parses a whole file's text; throws ScriptError naming the file and the line.
std::vector<LiveEvent> parseEventScript(const std::string& text, const std::string& fileLabel);
/// Reads and parses an event script: a regular file of at most kMaxScriptFileBytes, never a
/// pipe, a device or a folder. On failure writes "error: ..." to err (naming the file, on one
/// printable line) and returns false.
bool readEventScript(const std::string& file, std::vector<LiveEvent>& events, std::ostream& err);

/// Posts the events of each frame as SDL events, and owns the virtual controller.
class EventPlayer {
public:
    EventPlayer(std::vector<LiveEvent> events, std::string label)
        : events_(std::move(events)), label_(std::move(label)) {}
    ~EventPlayer();
    EventPlayer(const EventPlayer&) = delete;
    EventPlayer& operator=(const EventPlayer&) = delete;

    /// Before the frame's events are polled: pushes this frame's input, prints its reports.
    /// False with a reason in `why` when SDL refused (no virtual controller).
    bool before(uint64_t frame, const Engine& engine, const Controls& controls, const view::Frame& shown,
                std::ostream& out, std::string& why);

private:
    bool padButton(int button, bool down, std::string& why);
    std::vector<LiveEvent> events_;
    std::string label_;
    size_t next_ = 0;
    int joystick_ = -1;       // the virtual device's index while plugged
    void* handle_ = nullptr;  // its SDL_Joystick, opened to set its state
};

}  // namespace umbral
