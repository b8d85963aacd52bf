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
//   90 expect scene Scena_1        after frame 90 the active scene must be Scena_1
//
// Scripts compose: a segment declares its length, and a replay lists segments one after the
// other, each starting where the one before ended.
//
//   length 600                     this file lasts 600 frames (its events come before that)
//   include scenes/scena_1.txt     that segment's events, shifted to start at the cursor;
//                                  the cursor then moves on by the segment's length
//   +20 dump                       a frame counted from the cursor instead of the file's start
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Untrusted.h"

namespace umbral {

/// A tester's mistake in a script, naming the file and the line (a NUL quoted from the line
/// written as \x00, so that the message goes on past it).
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& what) : std::runtime_error(withNulEscaped(what)) {}
};

/// An `expect` line that did not hold: the replay went somewhere else (exit status 4).
class ExpectationFailed : public ScriptError {
public:
    using ScriptError::ScriptError;
};

struct InputEvent {
    enum class Verb { Press, Release, Click, KeyDown, KeyUp, Call, Dump, DumpObject, Set, ExpectScene };
    uint64_t frame = 0;
    Verb verb = Verb::Dump;
    std::string file;  // the script file the line is in (an included file names itself)
    int line = 0;
    std::string target;  // path, key, or call target
    std::string type;    // component type (set)
    std::string name;    // method (call) or field (set)
    std::string value;   // text argument (call) or value as JSON (set)
};

/// Returns the text of the script file at `path`; throws ScriptError when it cannot.
using ScriptReader = std::function<std::string(const std::string& path)>;

/// Parses a whole script; throws ScriptError naming the file and the line. `include` paths
/// are relative to the including file's folder and read through `read`; without a reader an
/// include is an error.
std::vector<InputEvent> parseInputScript(const std::string& text, const std::string& fileLabel,
                                         const ScriptReader& read = {});

}  // namespace umbral
