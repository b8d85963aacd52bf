// The translators' catalogs: for each language other than the source (Spanish), the texts
// translated from data/po/<lang>.po, which the build compiles into <data>/catalogs/<lang>.json
// (tools/pocompile.py; docs/translating.md). A text is looked up by its context, "Scene/Object
// path", and its Spanish source, as in the PO file: equal Spanish lines can differ by place.
//
// The scene loader asks for a translated field that the scene data leaves out (FieldInfo::
// translationOf). A line the catalog lacks is not an error for the player: the Spanish text is
// shown and the log says which catalog and which scene lack it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace umbral {

class Log;

class Catalogs {
public:
    /// `dataDir`: the folder that holds catalogs/ (the game's data folder).
    explicit Catalogs(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    /// The translation of `source` under `context` into `language`, or nothing when the catalog
    /// lacks the line (or there is no catalog: that is logged once, on first use).
    [[nodiscard]] const std::string* find(const std::string& language, const std::string& context,
                                          const std::string& source, Log& log);

    /// Whether the language has a catalog (a missing or broken one is logged once, here).
    [[nodiscard]] bool available(const std::string& language, Log& log) { return load(language, log) != nullptr; }

    /// The PO file a language's catalog was compiled from, as the catalog names it ("po/en.po"),
    /// for messages.
    [[nodiscard]] std::string sourceOf(const std::string& language) const;

    /// Reads a compiled catalog's text; throws std::runtime_error naming what is wrong.
    struct Catalog {
        std::string source;  // the PO file, relative to the data folder
        // context -> (Spanish -> translation)
        std::unordered_map<std::string, std::unordered_map<std::string, std::string>> texts;
    };
    [[nodiscard]] static Catalog parse(const std::string& text);

private:
    const Catalog* load(const std::string& language, Log& log);

    std::string dataDir_;
    std::map<std::string, std::optional<Catalog>> loaded_;  // nothing: missing or broken, reported once
};

}  // namespace umbral
