/*
 * Looks up translations by language, context and source text in JSON catalogs read from the data
 * directory on first use. find() goes through load(), which has parse() check and convert a
 * language's file, then keeps the outcome in loaded_, failures included. A null result means there
 * is no translation to show. sourceOf() reads the same cache without filling it, so its answer can
 * change once a catalog has loaded.
 */
#include "Catalogs.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Log.h"
#include "Untrusted.h"

namespace umbral {

namespace {

// A catalog holds the texts of every scene; ten times today's is still far below this.
constexpr size_t kMaxCatalogBytes = 16u << 20;

// The name becomes part of a file path, so dots, slashes and digits are refused: "pt_BR" passes,
// "pt-BR" and "../x" do not.
bool isPlainLanguage(const std::string& language) {
    if (language.empty() || language.size() > 16) return false;
    for (char c : language)
        if (!((c >= 'a' && c <= 'z') || c == '_' || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

}  // namespace

// All or nothing: any value of the wrong type throws and no partial catalog comes back. Both keys
// may be absent, so "{}" gives an empty catalog.
Catalogs::Catalog Catalogs::parse(const std::string& text) {
    nlohmann::json doc;
    try {
        doc = parseJson(text);
    } catch (const JsonTextError& e) {
        throw std::runtime_error(std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) throw std::runtime_error("a catalog is one JSON object");
    Catalog c;
    for (const auto& [key, value] : doc.items()) {
        if (key == "source") {
            if (!value.is_string()) throw std::runtime_error("\"source\" must be a string");
            c.source = value.get<std::string>();
        } else if (key == "texts") {
            if (!value.is_object()) throw std::runtime_error("\"texts\" must be an object of contexts");
            for (const auto& [context, lines] : value.items()) {
                if (!lines.is_object())
                    throw std::runtime_error("context '" + printable(context, 80) + "' must be an object of texts");
                auto& into = c.texts[context];
                for (const auto& [source, translation] : lines.items()) {
                    if (!translation.is_string())
                        throw std::runtime_error("context '" + printable(context, 80) + "': the translation of '" +
                                                 printable(source, 80) + "' must be a string");
                    into.emplace(source, translation.get<std::string>());
                }
            }
        } else {
            // A misspelt key such as "text" is reported here instead of quietly losing its
            // translations.
            throw std::runtime_error("unknown key '" + printable(key, 80) + "' (expected source, texts)");
        }
    }
    return c;
}

const Catalogs::Catalog* Catalogs::load(const std::string& language, Log& log) {
    if (auto it = loaded_.find(language); it != loaded_.end()) return it->second ? &*it->second : nullptr;
    // The empty entry goes in before any check, so each early return below leaves a remembered
    // failure: the next request gets null without reading the file or logging again.
    auto& slot = loaded_[language];
    const std::string file = "catalogs/" + language + ".json";
    if (!isPlainLanguage(language)) {
        log.write("refused catalog language '" + printable(language, 20) + "'");
        return nullptr;
    }
    const std::string path = dataDir_ + "/" + file;
    FileBytes f = readWholeFile(path, kMaxCatalogBytes);
    if (f.missing) {
        log.write(path + ": no such catalog (the build compiles it from po/" + language + ".po): the " + language +
                  " texts it would give show in Spanish");
        return nullptr;
    }
    if (!f.bytes) {
        log.write(path + ": cannot read the catalog: " + f.error);
        return nullptr;
    }
    try {
        // If parse() throws, the assignment never happens and the slot stays empty.
        slot = parse(*f.bytes);
    } catch (const std::exception& e) {
        log.write(path + ": " + e.what());
        return nullptr;
    }
    if (slot->source.empty()) slot->source = "po/" + language + ".po";
    return &*slot;
}

// The pointer leads into the cached catalog, not to a copy. An empty translation still counts as
// found.
const std::string* Catalogs::find(const std::string& language, const std::string& context, const std::string& source,
                                  Log& log) {
    const Catalog* c = load(language, log);
    if (!c) return nullptr;
    const auto in = c->texts.find(context);
    if (in == c->texts.end()) return nullptr;
    const auto line = in->second.find(source);
    return line == in->second.end() ? nullptr : &line->second;
}

std::string Catalogs::sourceOf(const std::string& language) const {
    if (auto it = loaded_.find(language); it != loaded_.end() && it->second) return it->second->source;
    return "po/" + language + ".po";
}

}  // namespace umbral
