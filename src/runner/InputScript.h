// The headless runner's input script: one event per line, "FRAME VERB ARGS...", blank lines
// and lines starting with '#' ignored.
//
//   12 press Canvas/Right          pointer down on the object's button
//   30 release Canvas/Right        pointer up
//   31 click Canvas/Talk           a click
//   40 keydown z / 41 keyup z      a key goes down / up
//   50 call GameState Guardar      a method of the first component of that object that has it
//   50 call VerificarScene Guardar the same on the first active instance of a class
//   55 set Boy PlayerMove movBool false   assign a field (the value as in scene data)
//   60 dump                        the state as one JSON line
//   60 dump Boy                    one object as one JSON line
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace umbral {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct InputEvent {
    enum class Verb { Press, Release, Click, KeyDown, KeyUp, Call, Dump, DumpObject, Set };
    uint64_t frame = 0;
    Verb verb = Verb::Dump;
    int line = 0;
    std::string target;  // path, key, or call target
    std::string type;    // component type (set)
    std::string name;    // method (call) or field (set)
    std::string value;   // text argument (call) or value as JSON (set)
};

/// Parses a whole script; throws ScriptError naming the file and the line.
std::vector<InputEvent> parseInputScript(const std::string& text, const std::string& fileLabel);

}  // namespace umbral
