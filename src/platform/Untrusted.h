// Helpers for what comes from outside the program (files, command lines, names in data): whole
// files read with a size limit, JSON parsed with a nesting limit, and text made fit for one
// line of a message.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace umbral {

/// Largest files of each kind that are read; no real file comes near them.
inline constexpr std::size_t kMaxSceneFileBytes = 16u << 20;  // scene and piece files
inline constexpr std::size_t kMaxScriptFileBytes = 8u << 20;  // input scripts
inline constexpr std::size_t kMaxSmallFileBytes = 1u << 20;   // save files, game.json
/// Longest error message printed for the player or the tester.
inline constexpr std::size_t kMaxMessageBytes = 1000;
/// Deepest nesting of arrays and objects in any JSON we read (a scene needs about 20; the
/// builder has its own, tighter limit on objects nested in objects).
inline constexpr int kMaxJsonDepth = 1000;

/// The result of reading a whole file: its bytes, or why not.
struct FileBytes {
    std::optional<std::string> bytes;
    std::string error;     // "no such file", "not a regular file", "larger than N bytes", ...
    bool missing = false;  // the file does not exist
};

/// Reads a whole regular file of at most `maxBytes`. Never blocks on a pipe or a device and
/// never reads a folder: anything but a regular file is refused.
FileBytes readWholeFile(const std::string& path, std::size_t maxBytes);

class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses JSON text whose nesting stays within `maxDepth`; throws JsonTextError naming the
/// place (line and column) of a syntax error or of the level too deep.
nlohmann::json parseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

/// The same checks and errors, the text handed to a SAX reader of nlohmann's kind (whose
/// parse_error throws the exception it is given) instead of made into a document.
template <class Sax>
void parseJsonWith(std::string_view text, Sax& sax, int maxDepth = kMaxJsonDepth);

/// Throws JsonTextError if `text` nests deeper than `maxDepth`.
void checkJsonDepth(std::string_view text, int maxDepth);
/// The JsonTextError for a parse that failed with `e`.
[[noreturn]] void throwJsonTextError(std::string_view text, const nlohmann::json::exception& e);

template <class Sax>
void parseJsonWith(std::string_view text, Sax& sax, int maxDepth) {
    checkJsonDepth(text, maxDepth);
    try {
        nlohmann::json::sax_parse(text, &sax);
    } catch (const nlohmann::json::exception& e) {
        throwJsonTextError(text, e);
    }
}

/// Outside text fit for one line of a message: control characters and bytes that are not
/// UTF-8 written as \xNN, and anything past `maxBytes` cut (saying how long the
/// whole was).
std::string printable(std::string_view text, std::size_t maxBytes = 160);

/// `text` with each NUL written as \x00, for an exception's message, which would end at the
/// first NUL: names and keys quoted from a file may hold one.
inline std::string withNulEscaped(std::string text) {
    for (std::size_t at = 0; (at = text.find('\0', at)) != std::string::npos;) text.replace(at, 1, "\\x00");
    return text;
}

/// A JSON value for an error message: short, on one line.
std::string brief(const nlohmann::json& value, std::size_t maxBytes = 120);

}  // namespace umbral
