/*
 * Turns the text of an input script, and of the scripts it includes, into one list of events
 * ordered by frame. parseInputScript hands the top file to parseFile, which reads it line by line
 * and calls itself for an include; the nested calls share one events vector and one stack of open
 * files. Each call counts frames from its own file's start and adds its base when it stores an
 * event. Checks against a declared length wait for the end of that file, and the sort comes last.
 * The first mistake throws, so no partial list is returned.
 */
#include "runner/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Untrusted.h"

namespace umbral {

namespace {

// Splits off up to maxWords words and leaves the remainder in rest, inner spaces kept and trailing
// blanks cut. With maxWords 2, "50 call GameState Guardar" gives "50", "call" and a rest of
// "GameState Guardar". line and rest must be different strings, since rest is cleared before line
// is read.
std::vector<std::string> words(const std::string& line, size_t maxWords, std::string& rest) {
    std::vector<std::string> out;
    size_t i = 0;
    rest.clear();
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        if (out.size() == maxWords) {
            rest = line.substr(i);
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
            break;
        }
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

namespace {

// hasLength is kept apart from length because "length 0" is a valid declaration.
struct FileResult {
    bool hasLength = false;
    uint64_t length = 0;
};

// Parses one file of a composed script into `events`, its frames shifted by `base`. `stack`
// holds the files that include this one, outermost first, to refuse an include cycle.
FileResult parseFile(const std::string& text, const std::string& fileLabel, const ScriptReader& read,
                     std::vector<std::string>& stack, uint64_t base, std::vector<InputEvent>& events) {
    FileResult result;
    int lengthLine = 0;
    uint64_t cursor = 0;  // where the next included segment starts, from this file's start
    // An included file without a length may end a script, but nothing can be placed after it.
    int openLine = 0;
    std::string openName;
    // index is a position in the shared events vector, not a pointer, which would dangle when the
    // vector grows. frame is taken before base is added, so it compares directly with this file's
    // length.
    struct Own {
        size_t index;
        uint64_t frame;
    };
    std::vector<Own> own;  // this file's own events, to check against its length at the end
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        auto fail = [&](const std::string& what) -> ScriptError {
            return ScriptError(fileLabel + ":" + std::to_string(number) + ": " + what);
        };
        std::string rest;
        // Only one word is split off at first, so that an include path, taken from rest, may
        // contain spaces. The line has a non-blank character by now, so w[0] exists.
        auto w = words(line, 1, rest);
        if (w[0] == "length") {
            if (result.hasLength)
                throw fail("a second 'length' line (the first is line " + std::to_string(lengthLine) + ")");
            std::string tail;
            const auto n = words(rest, 1, tail);
            if (n.size() != 1 || !tail.empty()) throw fail("usage: length FRAMES");
            const auto [ptr, ec] = std::from_chars(n[0].data(), n[0].data() + n[0].size(), result.length);
            // from_chars stops at the first non-digit without an error, so the pointer test is
            // what rejects "600x"; the error code covers values beyond 64 bits.
            if (ec != std::errc() || ptr != n[0].data() + n[0].size())
                throw fail("'" + n[0] + "' is not a number of frames");
            result.hasLength = true;
            lengthLine = number;
            continue;
        }
        // openLine is 0 until an include without a length is met; lines count from 1, so 0 is free
        // to mean none. Plain frame numbers do not use the cursor and skip this check.
        auto needCursor = [&] {
            if (openLine)
                throw fail("'" + openName + "' (line " + std::to_string(openLine) +
                           ") has no 'length' line, so nothing can follow it");
        };
        if (w[0] == "include") {
            if (rest.empty()) throw fail("usage: include FILE");
            needCursor();
            if (!read) throw fail("'include' needs a script read from a file");
            std::filesystem::path target(rest);
            if (target.is_relative()) target = std::filesystem::path(fileLabel).parent_path() / target;
            const std::string label = target.lexically_normal().generic_string();
            // The current file joins the stack before the loop, so a file that includes itself
            // directly is caught too. The pop after the child returns lets one segment be included
            // several times in sequence.
            stack.push_back(fileLabel);
            // Both sides are normalised because the top file's label is stored as the caller gave
            // it: "./a.txt" has to match "a.txt".
            for (const std::string& outer : stack)
                if (std::filesystem::path(outer).lexically_normal().generic_string() == label) {
                    std::string chain;
                    for (const std::string& f : stack) chain += f + " -> ";
                    throw fail("'" + rest + "' includes itself (" + chain + label + ")");
                }
            std::string childText;
            try {
                childText = read(label);
            } catch (const ScriptError& e) {
                // Wrapped again so that the message starts with the file and line of the include.
                throw fail(std::string("cannot include '") + rest + "': " + e.what());
            }
            // Written as a subtraction because base + cursor would wrap round silently.
            if (cursor > UINT64_MAX - base) throw fail("the script is too long");
            const FileResult child = parseFile(childText, label, read, stack, base + cursor, events);
            stack.pop_back();
            if (!child.hasLength) {
                openLine = number;
                openName = rest;
                continue;
            }
            // The check before the recursive call ensures base + cursor fits, so this subtraction
            // cannot wrap.
            if (child.length > UINT64_MAX - base - cursor) throw fail("the script is too long");
            // Segments of 600 and 300 frames start at 0 and 600 and leave the cursor at 900.
            cursor += child.length;
            continue;
        }
        // FRAME VERB, then the verb's words; a call's argument, a set's value and an expected
        // scene's name are the rest of the line, spaces and all.
        w = words(line, 2, rest);
        if (w.size() == 2) {
            // How many words after the verb are split off; "50 call GameState Guardar a b" leaves
            // "a b" in rest as the argument. For verbs that take a single word, need() refuses a
            // rest that is not empty.
            const size_t fixed = w[1] == "call" ? 2 : w[1] == "set" ? 3 : 1;
            std::string tail;
            for (auto& x : words(rest, fixed, tail)) w.push_back(x);
            rest = tail;
        }
        if (w.size() < 2) throw fail("expected 'FRAME VERB ARGS...'");
        InputEvent e;
        e.file = fileLabel;
        e.line = number;
        uint64_t frame = 0;
        {
            // "+N" counts from the end of the last included segment.
            const bool relative = w[0].size() > 1 && w[0][0] == '+';
            const std::string f = relative ? w[0].substr(1) : w[0];
            const auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), frame);
            if (ec != std::errc() || ptr != f.data() + f.size()) throw fail("'" + w[0] + "' is not a frame number");
            if (relative) {
                needCursor();
                if (frame > UINT64_MAX - cursor) throw fail("'" + w[0] + "' is too far");
                // With a base of 600 and a cursor of 100, "+20 dump" gives 120 here and 720 in
                // e.frame.
                frame += cursor;
            }
            if (frame > UINT64_MAX - base) throw fail("'" + w[0] + "' is too far");
            e.frame = base + frame;
        }
        const std::string& verb = w[1];
        auto need = [&](size_t n, const char* usage) {
            if (w.size() != n + 2 || !rest.empty()) throw fail(std::string("usage: FRAME ") + usage);
        };
        if (verb == "press" || verb == "release" || verb == "click") {
            need(1, (verb + " PATH").c_str());
            e.verb = verb == "press"     ? InputEvent::Verb::Press
                     : verb == "release" ? InputEvent::Verb::Release
                                         : InputEvent::Verb::Click;
            e.target = w[2];
        } else if (verb == "keydown" || verb == "keyup") {
            need(1, (verb + " KEY").c_str());
            e.verb = verb == "keydown" ? InputEvent::Verb::KeyDown : InputEvent::Verb::KeyUp;
            e.target = w[2];
        } else if (verb == "call") {
            if (w.size() < 4) throw fail("usage: FRAME call TARGET METHOD [ARG]");
            e.verb = InputEvent::Verb::Call;
            e.target = w[2];
            e.name = w[3];
            // Empty when the line gives no ARG.
            e.value = rest;
        } else if (verb == "dump") {
            if (w.size() == 2) {
                e.verb = InputEvent::Verb::Dump;
            } else {
                need(1, "dump [PATH]");
                e.verb = InputEvent::Verb::DumpObject;
                e.target = w[2];
            }
        } else if (verb == "expect") {
            if (w.size() != 3 || w[2] != "scene" || rest.empty()) throw fail("usage: FRAME expect scene NAME");
            e.verb = InputEvent::Verb::ExpectScene;
            e.value = rest;
        } else if (verb == "set") {
            // set PATH TYPE FIELD VALUE: the value is the rest of the line, as JSON.
            if (w.size() < 5 || rest.empty()) throw fail("usage: FRAME set PATH TYPE FIELD VALUE");
            e.verb = InputEvent::Verb::Set;
            e.target = w[2];
            e.type = w[3];
            e.name = w[4];
            e.value = rest;
            if (e.value.empty()) throw fail("usage: FRAME set PATH TYPE FIELD VALUE");
            try {
                // Parsed only to report bad JSON with its script line; the event keeps the text.
                const auto parsed = parseJson(e.value);
                (void)parsed;
            } catch (const JsonTextError& err) {
                throw fail("the value '" + printable(e.value, 80) + "' is not JSON: " + err.what());
            }
        } else {
            throw fail("unknown verb '" + verb +
                       "' (press, release, click, keydown, keyup, call, dump, set, expect; or length, include)");
        }
        // Recorded before the push, so events.size() is the index the new event is about to take.
        own.push_back({events.size(), frame});
        events.push_back(std::move(e));
    }
    // The length line may stand anywhere in the file, so these checks need the whole file read
    // first.
    if (result.hasLength) {
        if (openLine)
            throw ScriptError(fileLabel + ":" + std::to_string(openLine) + ": '" + openName +
                              "' has no 'length' line, so this segment's length cannot be checked");
        // Frames count from 0: a length of 600 allows 0 to 599. Included events are not in own;
        // they were checked against their own segment's length.
        for (const Own& o : own)
            if (o.frame >= result.length)
                throw ScriptError(fileLabel + ":" + std::to_string(events[o.index].line) + ": frame " +
                                  std::to_string(o.frame) + " is past the segment's length " +
                                  std::to_string(result.length) + " (line " + std::to_string(lengthLine) + ")");
        if (cursor > result.length)
            throw ScriptError(fileLabel + ":" + std::to_string(lengthLine) + ": the included segments last " +
                              std::to_string(cursor) + " frames, more than the length " +
                              std::to_string(result.length));
    }
    return result;
}

}  // namespace

std::vector<InputEvent> parseInputScript(const std::string& text, const std::string& fileLabel,
                                         const ScriptReader& read) {
    std::vector<InputEvent> events;
    std::vector<std::string> stack;
    parseFile(text, fileLabel, read, stack, 0, events);
    // Events arrive in text order, which need not be frame order. The sort has to be stable so
    // that events of one frame keep the order in which the scripts list them.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return events;
}

}  // namespace umbral
