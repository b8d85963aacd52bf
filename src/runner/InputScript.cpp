#include "runner/InputScript.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <nlohmann/json.hpp>

namespace umbral {

namespace {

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

std::vector<InputEvent> parseInputScript(const std::string& text, const std::string& fileLabel) {
    std::vector<InputEvent> events;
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
        // FRAME VERB, then the verb's words; a call's argument and a set's value are the rest
        // of the line, spaces and all.
        auto w = words(line, 2, rest);
        if (w.size() == 2) {
            const size_t fixed = w[1] == "call" ? 2 : w[1] == "set" ? 3 : 1;
            std::string tail;
            for (auto& x : words(rest, fixed, tail)) w.push_back(x);
            rest = tail;
        }
        if (w.size() < 2) throw fail("expected 'FRAME VERB ARGS...'");
        InputEvent e;
        e.line = number;
        {
            const std::string& f = w[0];
            const auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), e.frame);
            if (ec != std::errc() || ptr != f.data() + f.size()) throw fail("'" + f + "' is not a frame number");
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
            e.value = rest;
        } else if (verb == "dump") {
            if (w.size() == 2) {
                e.verb = InputEvent::Verb::Dump;
            } else {
                need(1, "dump [PATH]");
                e.verb = InputEvent::Verb::DumpObject;
                e.target = w[2];
            }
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
                const auto parsed = nlohmann::json::parse(e.value);
                (void)parsed;
            } catch (const nlohmann::json::exception&) {
                throw fail("the value '" + e.value + "' is not JSON");
            }
        } else {
            throw fail("unknown verb '" + verb + "' (press, release, click, keydown, keyup, call, dump, set)");
        }
        events.push_back(std::move(e));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return events;
}

}  // namespace umbral
