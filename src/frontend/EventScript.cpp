/*
 * Turns a text script of timed input into real SDL events, so that a scripted run enters the
 * program the way a player's keys and controller do. The whole text is parsed first into a list
 * ordered by frame, and a bad line ends the parse with its file and line number. The player then
 * walks that list through one index that only moves forward, called with the current frame number.
 * Keys go straight onto SDL's event queue, the controller is an SDL virtual joystick, and the
 * query verbs write one line of JSON each.
 */
#include "frontend/EventScript.h"

#include <SDL.h>

#include <charconv>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Untrusted.h"
#include "frontend/Controls.h"
#include "runner/HeadlessRunner.h"

namespace umbral {

namespace {

// Splits on whitespace with no quoting, so a key name or object path containing a space becomes
// extra words and fails the word count check.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Climbs from the object to its root, putting each name in front: a button B in a panel P under a
// root R gives "R/P/B". A null object gives an empty string.
std::string pathOf(const SceneObject* o) {
    std::string p;
    for (; o; o = o->parent().get()) p = o->name() + (p.empty() ? "" : "/" + p);
    return p;
}

}  // namespace

// Throws ScriptError at the first bad line, so a caller gets either the whole list or nothing.
std::vector<LiveEvent> parseEventScript(const std::string& text, const std::string& fileLabel) {
    std::vector<LiveEvent> events;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    uint64_t last = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages match what an editor
        // shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        // Builds the error but leaves the throw to the caller.
        auto fail = [&](const std::string& what) {
            return ScriptError(fileLabel + ":" + std::to_string(number) + ": " + what);
        };
        const std::vector<std::string> w = split(line);
        if (w.size() < 2) throw fail("expected 'FRAME VERB ARGS...'");
        LiveEvent e;
        e.line = number;
        const auto [ptr, ec] = std::from_chars(w[0].data(), w[0].data() + w[0].size(), e.frame);
        // The number must use up the whole word: "12x" stops at the x and is refused, as is a
        // value too large for the field.
        if (ec != std::errc() || ptr != w[0].data() + w[0].size()) throw fail("'" + w[0] + "' is not a frame number");
        // Equal frames are allowed and keep their order in the script. The player depends on this
        // order, since it stops at the first event still in the future.
        if (e.frame < last) throw fail("frame " + w[0] + " comes before the line above");
        last = e.frame;
        const std::string& verb = w[1];
        // Counts the arguments after the frame and the verb. The usage text may come from a
        // temporary string, which lives until this call is over.
        auto need = [&](size_t args, const char* usage) {
            if (w.size() != args + 2) throw fail(std::string("usage: FRAME ") + usage);
        };
        if (verb == "key" || verb == "keydown" || verb == "keyup") {
            need(1, (verb + " KEY").c_str());
            e.verb = verb == "key"       ? LiveEvent::Verb::Key
                     : verb == "keydown" ? LiveEvent::Verb::KeyDown
                                         : LiveEvent::Verb::KeyUp;
            std::string key = w[2];
            // "shift+tab" becomes the key "tab" with the shift flag set; the prefix is matched in
            // lower case only.
            if (key.rfind("shift+", 0) == 0) {
                e.shift = true;
                key = key.substr(6);
            }
            e.code = SDL_GetKeyFromName(key.c_str());
            if (e.code == SDLK_UNKNOWN) throw fail("unknown key '" + key + "'");
        } else if (verb == "pad" && w.size() == 3 && (w[2] == "plug" || w[2] == "unplug")) {
            e.verb = w[2] == "plug" ? LiveEvent::Verb::Plug : LiveEvent::Verb::Unplug;
        } else if (verb == "pad" && w.size() == 4) {
            // The word count tells the forms of "pad" apart: "pad leftx 0.5" has four words and
            // moves the stick, while "pad a" has three and falls through to the button branch
            // below. Plug and unplug must therefore be tested before that branch.
            e.verb = LiveEvent::Verb::Axis;
            e.code = SDL_GameControllerGetAxisFromString(w[2].c_str());
            if (e.code != SDL_CONTROLLER_AXIS_LEFTX && e.code != SDL_CONTROLLER_AXIS_LEFTY)
                throw fail("the stick is 'leftx' or 'lefty', not '" + w[2] + "'");
            try {
                size_t used = 0;
                e.value = std::stof(w[3], &used);
                // Leftover text such as "0.5x" is thrown here as well, so that it ends in the same
                // message as the errors std::stof throws itself.
                if (used != w[3].size() || e.value < -1 || e.value > 1) throw std::invalid_argument("range");
            } catch (const std::exception&) {
                throw fail("'" + w[3] + "' is not a deflection from -1 to 1");
            }
        } else if (verb == "pad" || verb == "paddown" || verb == "padup") {
            need(1, (verb + " BUTTON").c_str());
            e.verb = verb == "pad"       ? LiveEvent::Verb::Pad
                     : verb == "paddown" ? LiveEvent::Verb::PadDown
                                         : LiveEvent::Verb::PadUp;
            e.code = SDL_GameControllerGetButtonFromString(w[2].c_str());
            if (e.code == SDL_CONTROLLER_BUTTON_INVALID) throw fail("unknown controller button '" + w[2] + "'");
        } else if (verb == "focus") {
            need(0, "focus");
            e.verb = LiveEvent::Verb::Focus;
        } else if (verb == "buttons") {
            need(0, "buttons");
            e.verb = LiveEvent::Verb::Buttons;
        } else if (verb == "dump") {
            need(1, "dump PATH");
            e.verb = LiveEvent::Verb::Dump;
            e.path = w[2];
        } else {
            throw fail("unknown verb '" + verb + "'");
        }
        events.push_back(std::move(e));
    }
    return events;
}

// The list is assigned only after a full parse, so on failure the caller's events stay as they
// were.
bool readEventScript(const std::string& file, std::vector<LiveEvent>& events, std::ostream& err) {
    try {
        FileBytes f = readWholeFile(file, kMaxScriptFileBytes);
        if (!f.bytes) throw ScriptError(file + ": cannot read the event script: " + f.error);
        events = parseEventScript(*f.bytes, file);
    } catch (const ScriptError& e) {
        err << "error: " << printable(e.what(), kMaxMessageBytes) << '\n';
        return false;
    }
    return true;
}

// The joystick is closed before its device is detached. The two are checked separately because a
// plug can attach the device and then fail to open it.
EventPlayer::~EventPlayer() {
    if (handle_) SDL_JoystickClose(static_cast<SDL_Joystick*>(handle_));
    if (joystick_ >= 0) SDL_JoystickDetachVirtual(joystick_);
}

// Only sets the virtual button's state; SDL reports the change at the next SDL_JoystickUpdate.
bool EventPlayer::padButton(int button, bool down, std::string& why) {
    if (!handle_) {
        why = "no controller is plugged in";
        return false;
    }
    if (SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(handle_), button, down ? 1 : 0) != 0) {
        why = SDL_GetError();
        return false;
    }
    return true;
}

bool EventPlayer::before(uint64_t frame, const Engine& engine, const Controls& controls, const view::Frame& shown,
                         std::ostream& out, std::string& why) {
    // Runs everything due up to this frame, including events from frames that were skipped. A
    // failure returns before the index advances, so it still points at the failing event.
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const LiveEvent& e = events_[next_];
        auto failed = [&](const std::string& what) {
            why = label_ + ":" + std::to_string(e.line) + ": " + what;
            return false;
        };
        // The zeroed event has a repeat count of 0, so it reads as a fresh press. It is only
        // queued here: a focus or buttons line on the same frame still reports the state from
        // before the key.
        auto key = [&](bool down) {
            SDL_Event ev{};
            ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            ev.key.keysym.sym = e.code;
            ev.key.keysym.scancode = SDL_GetScancodeFromKey(e.code);
            ev.key.keysym.mod = e.shift ? KMOD_LSHIFT : KMOD_NONE;
            SDL_PushEvent(&ev);
        };
        switch (e.verb) {
            case LiveEvent::Verb::Key:
                key(true);
                key(false);
                break;
            case LiveEvent::Verb::KeyDown:
                key(true);
                break;
            case LiveEvent::Verb::KeyUp:
                key(false);
                break;
            case LiveEvent::Verb::Plug: {
                if (handle_) return failed("a controller is already plugged in");
                // The device gets as many axes and buttons as SDL numbers for a controller, so the
                // parsed codes serve directly as indexes.
                joystick_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                      SDL_CONTROLLER_BUTTON_MAX, 0);
                if (joystick_ < 0) return failed(std::string("no virtual controller: ") + SDL_GetError());
                handle_ = SDL_JoystickOpen(joystick_);
                if (!handle_) return failed(std::string("cannot open the virtual controller: ") + SDL_GetError());
                break;
            }
            case LiveEvent::Verb::Unplug:
                if (!handle_) return failed("no controller is plugged in");
                SDL_JoystickClose(static_cast<SDL_Joystick*>(handle_));
                handle_ = nullptr;
                SDL_JoystickDetachVirtual(joystick_);
                joystick_ = -1;
                break;
            case LiveEvent::Verb::Pad:
                // Down now, up on the next frame: the game sees a whole press.
                if (!padButton(e.code, true, why)) return failed(why);
                // Without this update the release would overwrite the press before SDL had
                // compared states, and no press would be reported.
                SDL_JoystickUpdate();
                if (!padButton(e.code, false, why)) return failed(why);
                break;
            case LiveEvent::Verb::PadDown:
            case LiveEvent::Verb::PadUp:
                if (!padButton(e.code, e.verb == LiveEvent::Verb::PadDown, why)) return failed(why);
                break;
            case LiveEvent::Verb::Axis:
                if (!handle_) return failed("no controller is plugged in");
                // Scales to SDL's 16-bit axis range: 0.5 gives 16383 and -1 gives -32767.
                SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(handle_), e.code,
                                           static_cast<Sint16>(e.value * 32767.0f));
                break;
            case LiveEvent::Verb::Focus:
                out << nlohmann::json{{"frame", frame}, {"focus", pathOf(controls.focus().get())}}.dump() << '\n';
                break;
            case LiveEvent::Verb::Buttons: {
                nlohmann::json paths = nlohmann::json::array();
                for (const view::HitArea& h : Controls::reachable(shown)) paths.push_back(pathOf(h.object.get()));
                out << nlohmann::json{{"frame", frame}, {"buttons", paths}}.dump() << '\n';
                break;
            }
            case LiveEvent::Verb::Dump:
                out << dumpObject(engine, e.path).dump() << '\n';
                break;
        }
        // Run after each event rather than once per frame, so a paddown and a padup on the same
        // frame are both noticed.
        SDL_JoystickUpdate();
    }
    return true;
}

}  // namespace umbral
