// Resolving piece includes into plain objects (ScenePieces.h).
#include "ScenePieces.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "Engine.h"
#include "Registry.h"
#include "SceneRecords.h"
#include "Untrusted.h"

namespace umbral::internal {

using nlohmann::json;

namespace {

constexpr size_t kMaxObjects = kMaxSceneObjects;
// Children and includes are followed recursively; a hostile file must not run the stack out.
constexpr int kMaxDepth = 200;

class PieceResolver {
public:
    PieceResolver(std::string piecesDir, const Registry& registry, std::string sceneFile)
        : dir_(std::move(piecesDir)), registry_(registry), sceneFile_(std::move(sceneFile)) {}

    /// Resolves in place: a scene's own objects are never copied, only the pieces' are.
    void resolve(json& doc) {
        if (!doc.is_object()) return;  // the builder says what is wrong with it
        if (auto o = doc.find("objects"); o != doc.end() && o->is_array()) list(*o, {}, Place{"objects"});
        auto t = doc.find("templates");
        const bool hadTemplates = t != doc.end();
        json templates = json::array();
        if (hadTemplates && t->is_array()) {
            list(*t, {}, Place{"templates"});
            templates = std::move(*t);
        }
        for (json& piece : pieceTemplates_) templates.push_back(std::move(piece));
        if (hadTemplates || !templates.empty()) doc["templates"] = std::move(templates);
    }

    /// The same over records: the scene's own objects stay records, the pieces' become ones.
    void resolve(SceneRecords& doc) {
        if (!doc.isObject) return;
        if (doc.objects == Given::Yes) list(doc.objectList, {}, Place{"objects"});
        const bool hadTemplates = doc.templates != Given::No;
        if (doc.templates == Given::Yes)
            list(doc.templateList, {}, Place{"templates"});
        else
            doc.templateList.clear();  // a list of nothing, as for the document
        for (json& piece : pieceTemplates_) doc.templateList.push_back(objectRecord(std::move(piece)));
        if (hadTemplates || !doc.templateList.empty()) doc.templates = Given::Yes;
    }

    [[nodiscard]] size_t objectCount() const { return objects_; }

private:
    /// Where an entry sits in its file ("objects[2].children[0]"), spelled out only for an
    /// error: a chain of these lives on the stack beside the walk.
    struct Place {
        const char* text = "";
        const Place* up = nullptr;
        size_t index = std::string::npos;
        [[nodiscard]] std::string str() const {
            std::string s = up ? up->str() : std::string();
            s += text;
            if (index != std::string::npos) s += "[" + std::to_string(index) + "]";
            return s;
        }
    };

    struct Piece {
        std::string file;
        json objects;      // with its own includes resolved
        size_t count = 0;  // objects in it, nested pieces included
    };

    /// "piece 'A' > piece 'B'": the chain of includes that led here.
    static std::string chainText(const std::vector<std::string>& chain) {
        std::string s;
        for (const std::string& c : chain) s += (s.empty() ? "" : " > ") + ("piece '" + c + "'");
        return s;
    }

    [[noreturn]] void fail(const std::vector<std::string>& chain, const std::string& what) const {
        throw LoadError(sceneFile_ + ": " + (chain.empty() ? "" : chainText(chain) + ": ") + what);
    }

    /// One level further down the objects' tree, for as long as it lives.
    struct Deeper {
        Deeper(PieceResolver& r, const std::vector<std::string>& chain) : r_(r) {
            if (++r_.depth_ > kMaxDepth)
                r_.fail(chain, "objects and includes nested more than " + std::to_string(kMaxDepth) + " deep");
        }
        ~Deeper() { --r_.depth_; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;

    private:
        PieceResolver& r_;
    };

    void count(size_t more, const std::vector<std::string>& chain) {
        objects_ += more;
        if (objects_ > kMaxObjects)
            fail(chain, "more than " + std::to_string(kMaxObjects) + " objects once the pieces are in");
    }

    /// An object list with its includes replaced by the pieces' roots, in order, in place.
    void list(json& entries, const std::vector<std::string>& chain, const Place& where) {
        const auto isInclude = [](const json& e) { return e.is_object() && e.contains("piece"); };
        if (std::none_of(entries.begin(), entries.end(), isInclude)) {
            for (size_t i = 0; i < entries.size(); ++i) plain(entries[i], chain, Place{"", &where, i});
            return;
        }
        json out = json::array();
        out.get_ref<json::array_t&>().reserve(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            json& e = entries[i];
            const Place at{"", &where, i};
            if (isInclude(e)) {
                for (json& root : include(e, chain, at)) out.push_back(std::move(root));
                continue;
            }
            plain(e, chain, at);
            out.push_back(std::move(e));
        }
        entries = std::move(out);
    }

    void plain(json& o, const std::vector<std::string>& chain, const Place& where) {
        count(1, chain);
        if (!o.is_object()) return;
        if (o.contains(kPieceOrigin)) fail(chain, where.str() + ": unknown key (a control character in a key)");
        auto children = o.find("children");
        if (children == o.end() || !children->is_array()) return;
        Deeper d(*this, chain);
        list(*children, chain, Place{".children", &where});
    }

    void list(std::vector<ObjectRecord>& entries, const std::vector<std::string>& chain, const Place& where) {
        const auto isInclude = [](const ObjectRecord& e) { return e.isInclude(); };
        if (std::none_of(entries.begin(), entries.end(), isInclude)) {
            for (size_t i = 0; i < entries.size(); ++i) plain(entries[i], chain, Place{"", &where, i});
            return;
        }
        std::vector<ObjectRecord> out;
        out.reserve(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            ObjectRecord& e = entries[i];
            const Place at{"", &where, i};
            if (isInclude(e)) {
                json entry = e.includeEntry();
                for (json& root : include(entry, chain, at)) out.push_back(objectRecord(std::move(root)));
                continue;
            }
            plain(e, chain, at);
            out.push_back(std::move(e));
        }
        entries = std::move(out);
    }

    void plain(ObjectRecord& o, const std::vector<std::string>& chain, const Place& where) {
        count(1, chain);
        if (!o.isObject) return;
        if (o.originKey) fail(chain, where.str() + ": unknown key (a control character in a key)");
        if (o.children != Given::Yes) return;
        Deeper d(*this, chain);
        list(o.childList, chain, Place{".children", &where});
    }

    /// The roots that one include entry stands for, its overrides and settings applied.
    json include(json& entry, const std::vector<std::string>& outer, const Place& where) {
        static const std::set<std::string> keys = {"piece", "name", "position", "active", "tag", "overrides", "add"};
        const json& nameValue = entry["piece"];
        if (!nameValue.is_string()) fail(outer, where.str() + ": \"piece\" must be a piece's name");
        const std::string name = nameValue.get<std::string>();
        std::vector<std::string> chain = outer;
        chain.push_back(name);
        for (const auto& [k, v] : entry.items())
            if (!keys.count(k))
                fail(chain, "unknown key '" + k + "' on the include at " + where.str() +
                                " (expected piece, name, position, active, tag, overrides, add)");
        if (!Engine::isValidSceneName(name))
            fail(chain, "refused piece name: piece names are plain names inside the pieces folder");
        if (std::find(outer.begin(), outer.end(), name) != outer.end()) {
            std::string loop;
            for (const std::string& c : chain) loop += (loop.empty() ? "" : " > ") + c;
            fail(chain, "the piece includes itself (" + loop + ")");
        }

        Deeper d(*this, chain);
        const Piece& piece = load(name, chain);
        json roots = piece.objects;
        // The builder names the piece in its own errors about these objects; an inner
        // piece's roots keep the longer chain.
        const std::string origin = chainText(chain);
        for (json& r : roots)
            if (r.is_object() && !r.contains(kPieceOrigin)) r[kPieceOrigin] = origin;

        if (entry.contains("overrides")) applyOverrides(roots, entry["overrides"], chain, piece.file);
        if (entry.contains("add")) addChildren(roots, entry["add"], outer, chain, piece.file, where);
        for (const char* key : {"name", "position", "active", "tag"}) {
            if (!entry.contains(key)) continue;
            if (roots.size() != 1)
                fail(chain, std::string("\"") + key + "\" on the include needs a piece with one root object; " +
                                piece.file + " has " + std::to_string(roots.size()));
            roots[0][key] = entry[key];
        }
        return roots;
    }

    const Piece& load(const std::string& name, const std::vector<std::string>& chain) {
        if (auto it = pieces_.find(name); it != pieces_.end()) {
            // A piece being resolved is not in the cache yet, so a cached one is complete.
            count(it->second.count, chain);
            return it->second;
        }
        const size_t before = objects_;
        Piece p;
        p.file = dir_ + "/" + name + ".json";
        FileBytes text = readWholeFile(p.file, kMaxSceneFileBytes);
        if (text.missing) fail(chain, "no such piece (" + p.file + ")");
        if (!text.bytes) fail(chain, p.file + ": cannot read the piece: " + text.error);
        json doc;
        try {
            doc = parseJson(*text.bytes);
        } catch (const JsonTextError& e) {
            fail(chain, p.file + ": not valid JSON: " + e.what());
        }
        if (!doc.is_object()) fail(chain, p.file + ": the file must hold one JSON object");
        for (const auto& [k, v] : doc.items())
            if (k != "description" && k != "objects" && k != "templates")
                fail(chain, p.file + ": unknown key '" + k + "' (expected description, objects, templates)");
        if (!doc.contains("objects") || !doc["objects"].is_array())
            fail(chain, p.file + ": a piece needs \"objects\", a list of objects");
        if (doc.contains("templates") && !doc["templates"].is_array())
            fail(chain, p.file + ": 'templates' must be a list of objects");
        list(doc["objects"], chain, Place{"objects"});
        p.objects = std::move(doc["objects"]);
        p.count = objects_ - before;
        if (doc.contains("templates")) {
            const std::string origin = chainText(chain);
            json& templates = doc["templates"];
            list(templates, chain, Place{"templates"});
            for (json& t : templates) {
                if (t.is_object() && !t.contains(kPieceOrigin)) t[kPieceOrigin] = origin;
                pieceTemplates_.push_back(std::move(t));
            }
        }
        return pieces_.emplace(name, std::move(p)).first->second;
    }

    /// {"Path/In/Piece": {"active": B, "position": [...], "tag": "...", "Type": {fields}, "Type#1": {...}}}
    void applyOverrides(json& roots, const json& overrides, const std::vector<std::string>& chain,
                        const std::string& file) {
        if (!overrides.is_object()) fail(chain, "\"overrides\" must be an object: {\"Path/In/Piece\": {...}}");
        for (const auto& [path, change] : overrides.items()) {
            json* target = find(roots, path);
            if (!target) fail(chain, "override of unknown object '" + path + "' (no such path in " + file + ")");
            if (!change.is_object()) fail(chain, "override of '" + path + "' must be an object");
            for (const auto& [key, value] : change.items()) {
                if (key == "active" || key == "position" || key == "tag") {
                    (*target)[key] = value;
                    continue;
                }
                overrideComponent(*target, path, key, value, chain);
            }
        }
    }

    /// {"Path/In/Piece": [OBJECT, ...]}: children that the including file puts into the piece's
    /// objects, after their own; they belong to the including file, not to the piece.
    void addChildren(json& roots, json& add, const std::vector<std::string>& outer,
                     const std::vector<std::string>& chain, const std::string& file, const Place& where) {
        if (!add.is_object()) fail(chain, "\"add\" must be an object: {\"Path/In/Piece\": [OBJECT, ...]}");
        for (auto&& [path, objects] : add.items()) {
            json* target = find(roots, path);
            if (!target) fail(chain, "\"add\" into unknown object '" + path + "' (no such path in " + file + ")");
            if (!objects.is_array()) fail(chain, "\"add\" into '" + path + "' must be a list of objects");
            if (!target->contains("children")) (*target)["children"] = json::array();
            json& children = (*target)["children"];
            if (!children.is_array()) fail(chain, "'" + path + "' has \"children\" that are not a list");
            list(objects, outer, Place{".add", &where});
            for (json& o : objects) {
                if (o.is_object() && !o.contains(kPieceOrigin)) o[kPieceOrigin] = chainText(outer);
                children.push_back(std::move(o));
            }
        }
    }

    void overrideComponent(json& object, const std::string& path, const std::string& key, const json& fields,
                           const std::vector<std::string>& chain) {
        std::string type = key;
        size_t nth = 0;
        if (size_t hash = key.rfind('#'); hash != std::string::npos) {
            type = key.substr(0, hash);
            const std::string n = key.substr(hash + 1);
            if (n.empty() || n.size() > 4 ||
                !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
                fail(chain, "override of '" + path + "': '" + key + "' is neither active, position, tag nor Type#N");
            nth = std::stoul(n);
        }
        json* component = nullptr;
        if (object.contains("components") && object["components"].is_array())
            for (json& c : object["components"])
                if (c.is_object() && c.contains("type") && c["type"] == type && nth-- == 0) {
                    component = &c;
                    break;
                }
        if (!component)
            fail(chain, "override of unknown component '" + key + "' on '" + path +
                            "' (an override changes fields of a component the object already has)");
        if (!fields.is_object()) fail(chain, "override of '" + path + "', '" + key + "' must be an object of fields");
        const ClassInfo* cls = registry_.find(type);
        for (const auto& [field, value] : fields.items()) {
            if (!cls || !cls->findField(field))
                fail(chain, "override of unknown field '" + field + "' of '" + key + "' on '" + path +
                                "' (see --list-components)");
            (*component)["fields"][field] = value;
        }
        // A translation belongs to its source text: an override that gives a new source without
        // its translations takes them from the catalog, not from the piece's old text.
        if (cls)
            for (const FieldInfo& f : cls->fields)
                if (!f.translationOf.empty() && fields.contains(f.translationOf) && !fields.contains(f.name))
                    (*component)["fields"].erase(f.name);
    }

    /// The object at a path relative to the piece's roots, by the piece's own names.
    static json* find(json& roots, const std::string& path) {
        json* list = &roots;
        json* found = nullptr;
        size_t start = 0;
        while (true) {
            const size_t cut = path.find('/', start);
            const std::string name = path.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
            found = nullptr;
            if (list && list->is_array())
                for (json& o : *list)
                    if (o.is_object() && o.contains("name") && o["name"] == name) {
                        found = &o;
                        break;
                    }
            if (!found || cut == std::string::npos) return found;
            list = found->contains("children") ? &(*found)["children"] : nullptr;
            start = cut + 1;
        }
    }

    std::string dir_;
    const Registry& registry_;
    std::string sceneFile_;
    std::map<std::string, Piece> pieces_;
    json pieceTemplates_ = json::array();
    size_t objects_ = 0;
    int depth_ = 0;
};

}  // namespace

void resolvePieces(SceneRecords& doc, const std::string& piecesDir, const Registry& registry,
                   const std::string& sceneFile, size_t* objectCount) {
    PieceResolver r(piecesDir, registry, sceneFile);
    r.resolve(doc);
    if (objectCount) *objectCount = r.objectCount();
}

json resolvePieces(json doc, const std::string& piecesDir, const Registry& registry, const std::string& sceneFile,
                   size_t* objectCount) {
    PieceResolver r(piecesDir, registry, sceneFile);
    r.resolve(doc);
    if (objectCount) *objectCount = r.objectCount();
    return doc;
}

}  // namespace umbral::internal
