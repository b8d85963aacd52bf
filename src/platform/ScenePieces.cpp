// Resolving piece includes into plain objects (ScenePieces.h).
#include "ScenePieces.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "Engine.h"
#include "Registry.h"
#include "SceneRecords.h"
#include "Untrusted.h"

namespace umbral::internal {

using nlohmann::json;

const PieceFiles::File& PieceFiles::get(const std::string& name, const std::string& context) {
    if (auto it = files_.find(name); it != files_.end()) return it->second;
    const auto fail = [&](const std::string& what) { throw LoadError(context + what); };
    File f;
    f.path = dir_ + "/" + name + ".json";
    FileBytes text = readWholeFile(f.path, kMaxSceneFileBytes);
    if (text.missing) fail("no such piece (" + f.path + ")");
    if (!text.bytes) fail(f.path + ": cannot read the piece: " + text.error);
    f.bytes = text.bytes->size();
    try {
        f.doc = parseJson(*text.bytes);
    } catch (const JsonTextError& e) {
        fail(f.path + ": not valid JSON: " + e.what());
    }
    if (!f.doc.is_object()) fail(f.path + ": the file must hold one JSON object");
    for (const auto& [k, v] : f.doc.items())
        if (k != "description" && k != "objects" && k != "templates" && k != "mounts")
            fail(f.path + ": unknown key '" + k + "' (expected description, objects, templates, mounts)");
    if (!f.doc.contains("objects") || !f.doc["objects"].is_array())
        fail(f.path + ": a piece needs \"objects\", a list of objects");
    if (f.doc.contains("templates") && !f.doc["templates"].is_array())
        fail(f.path + ": 'templates' must be a list of objects");
    if (f.doc.contains("mounts") && !f.doc["mounts"].is_object())
        fail(f.path + ": 'mounts' must be an object: {\"Place/In/Scene\": [OBJECT, ...]}");
    return files_.emplace(name, std::move(f)).first->second;
}

namespace {

constexpr size_t kMaxObjects = kMaxSceneObjects;
// Children and includes are followed recursively; a hostile file must not run the stack out.
constexpr int kMaxDepth = 200;
// Each include copies its piece: a big piece included many times from a small scene would
// take memory far beyond any file's limit. What the includes of one scene add up to is held
// to what one scene file may hold, and their number to far more than any scene uses.
constexpr size_t kMaxIncludedBytes = kMaxSceneFileBytes;
constexpr size_t kMaxIncludes = 4096;

// What a piece writes for the include that brings it in. The third is the resolver's own: the
// path of the include's parent and a "/" (nothing at the scene's roots), for the includes
// inside a piece, whose place is known only once the piece itself is placed. A control
// character keeps it out of what files mean.
constexpr std::string_view kSelf = "{self}";
constexpr std::string_view kPath = "{path}";
constexpr std::string_view kUp = "{\x02up/}";

bool hasPlaceholder(std::string_view s) {
    return s.find('{') != std::string_view::npos &&
           (s.find(kSelf) != std::string_view::npos || s.find(kPath) != std::string_view::npos ||
            s.find(kUp) != std::string_view::npos);
}

/// A mark in a piece's list of children: {"mountPoint": true}.
bool isMountPoint(const json& e) { return e.is_object() && e.contains("mountPoint"); }

class PieceResolver {
public:
    PieceResolver(PieceFiles& files, const Registry& registry, std::string sceneFile)
        : files_(files), registry_(registry), sceneFile_(std::move(sceneFile)) {}

    /// Resolves in place: the scene's own objects stay records, the pieces' become ones.
    void resolve(SceneRecords& doc) {
        if (!doc.isObject) return;
        mounts_ = &sceneMounts_;
        if (doc.objects == Given::Yes) list(doc.objectList, {}, Place{"objects"}, "");
        const bool hadTemplates = doc.templates != Given::No;
        if (doc.templates == Given::Yes)
            list(doc.templateList, {}, Place{"templates"}, "@templates");
        else
            doc.templateList.clear();  // a list of nothing, as for the document
        // Mounts go after every include of the scene is in: a place may come from a piece.
        for (Mount& m : sceneMounts_) mount(doc.objectList, m);
        dropMountPoints(doc.objectList);
        dropMountPoints(doc.templateList);
        for (json& piece : pieceTemplates_) doc.templateList.push_back(objectRecord(std::move(piece)));
        if (hadTemplates || !doc.templateList.empty()) doc.templates = Given::Yes;
    }

    [[nodiscard]] size_t objectCount() const { return objects_; }

private:
    /// Where an entry sits in its file ("objects[2].children[0]"), spelled out only for an
    /// error: a chain of these lives on the stack beside the walk.
    struct Place {
        // Each Place points at the caller's Place, which must outlive the call it is passed to;
        // str() climbs the links and writes the outermost first. An index left at npos prints no
        // brackets.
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

    /// Objects a piece puts into a place of the including scene.
    struct Mount {
        std::string place;  // a path from the scene's roots
        json objects;       // resolved, each with its origin
        std::string chain;  // "piece 'A' > piece 'B'": the include that mounts them
    };

    struct Piece {
        std::string file;
        json objects;  // with its own includes resolved
        std::vector<Mount> mounts;
        size_t count = 0;           // objects in it and in its mounts, nested pieces included
        size_t bytes = 0;           // its file's size and those of the pieces it includes, each time
        bool placeholders = false;  // its text holds a placeholder: each include expands it
    };

    /// "piece 'A' > piece 'B'": the chain of includes that led here.
    static std::string chainText(const std::vector<std::string>& chain) {
        std::string s;
        for (const std::string& c : chain) s += (s.empty() ? "" : " > ") + ("piece '" + c + "'");
        return s;
    }

    [[noreturn]] void fail(const std::vector<std::string>& chain, const std::string& what) const {
        fail(chainText(chain), what);
    }
    [[noreturn]] void fail(const std::string& chain, const std::string& what) const {
        throw LoadError(sceneFile_ + ": " + (chain.empty() ? "" : chain + ": ") + what);
    }

    /// One level further down the objects' tree, for as long as it lives.
    struct Deeper {
        // Level 200 is still accepted and 201 throws. A throwing constructor skips the destructor,
        // so depth_ stays raised, but nothing here catches the LoadError and the resolver ends
        // with it.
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

    // Adds before it compares, so a total of exactly kMaxObjects passes. Running it during the
    // walk stops an oversized scene before more pieces are copied in.
    void count(size_t more, const std::vector<std::string>& chain) {
        objects_ += more;
        if (objects_ > kMaxObjects)
            fail(chain, "more than " + std::to_string(kMaxObjects) + " objects once the pieces are in");
    }

    void included(size_t bytes, const std::vector<std::string>& chain) {
        included_ += bytes;
        if (included_ > kMaxIncludedBytes)
            fail(chain, "the pieces included add up to more than " + std::to_string(kMaxIncludedBytes) + " bytes");
    }

    static std::string childPath(const std::string& parent, const std::string& name) {
        if (parent.empty() || parent.ends_with(kUp)) return parent + name;
        return parent + "/" + name;
    }

    /// An object list with its includes replaced by the pieces' roots, in order, in place.
    /// `parent` is the path of the list's owner (in a piece: from "{up}").
    void list(json& entries, const std::vector<std::string>& chain, const Place& where, const std::string& parent,
              bool pieceRoots = false) {
        const auto isInclude = [](const json& e) { return e.is_object() && e.contains("piece"); };
        if (std::none_of(entries.begin(), entries.end(), isInclude)) {
            for (size_t i = 0; i < entries.size(); ++i)
                plain(entries[i], chain, Place{"", &where, i}, parent, pieceRoots);
            return;
        }
        json out = json::array();
        out.get_ref<json::array_t&>().reserve(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            json& e = entries[i];
            const Place at{"", &where, i};
            if (isInclude(e)) {
                for (json& root : include(e, chain, at, parent)) out.push_back(std::move(root));
                continue;
            }
            plain(e, chain, at, parent, pieceRoots);
            out.push_back(std::move(e));
        }
        entries = std::move(out);
    }

    void plain(json& o, const std::vector<std::string>& chain, const Place& where, const std::string& parent,
               bool pieceRoot) {
        if (isMountPoint(o)) {
            if (o.size() != 1 || o["mountPoint"] != true)
                fail(chain, where.str() + ": a mount point is {\"mountPoint\": true} and nothing else");
            ++mountPoints_;
            return;
        }
        count(1, chain);
        if (!o.is_object()) return;
        if (o.contains(kPieceOrigin)) fail(chain, where.str() + ": unknown key (a control character in a key)");
        auto children = o.find("children");
        if (children == o.end() || !children->is_array()) return;
        // Inside a piece's one root, paths go through whatever name the include gives it.
        const auto name = o.find("name");
        const std::string own = pieceRoot                              ? std::string(kSelf)
                                : name != o.end() && name->is_string() ? name->get<std::string>()
                                                                       : "";
        Deeper d(*this, chain);
        list(*children, chain, Place{".children", &where}, childPath(parent, own));
    }

    void list(std::vector<ObjectRecord>& entries, const std::vector<std::string>& chain, const Place& where,
              const std::string& parent) {
        const auto isInclude = [](const ObjectRecord& e) { return e.isInclude(); };
        if (std::none_of(entries.begin(), entries.end(), isInclude)) {
            for (size_t i = 0; i < entries.size(); ++i) plain(entries[i], chain, Place{"", &where, i}, parent);
            return;
        }
        std::vector<ObjectRecord> out;
        out.reserve(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            ObjectRecord& e = entries[i];
            const Place at{"", &where, i};
            if (isInclude(e)) {
                json entry = e.includeEntry();
                for (json& root : include(entry, chain, at, parent)) out.push_back(objectRecord(std::move(root)));
                continue;
            }
            plain(e, chain, at, parent);
            out.push_back(std::move(e));
        }
        entries = std::move(out);
    }

    void plain(ObjectRecord& o, const std::vector<std::string>& chain, const Place& where, const std::string& parent) {
        if (o.isMountPoint()) {
            if (o.rare->mountPoint != Given::Yes || o.name != Given::No || o.tag != Given::No ||
                o.active != Given::No || o.position != Given::No || o.components != Given::No ||
                o.children != Given::No || o.rare->unknownKey)
                fail(chain, where.str() + ": a mount point is {\"mountPoint\": true} and nothing else");
            ++mountPoints_;
            return;
        }
        count(1, chain);
        if (!o.isObject) return;
        if (o.originKey) fail(chain, where.str() + ": unknown key (a control character in a key)");
        if (o.name == Given::Yes && hasPlaceholder(o.nameText))
            fail(chain, where.str() + ": the name '" + o.nameText +
                            "' holds a placeholder, which stands for an include: only a piece can use it");
        if (o.children != Given::Yes) return;
        Deeper d(*this, chain);
        list(o.childList, chain, Place{".children", &where}, childPath(parent, o.nameText));
    }

    /// The roots that one include entry stands for, its overrides and settings applied.
    json include(json& entry, const std::vector<std::string>& outer, const Place& where, const std::string& parent) {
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
        if (hasPlaceholder(name))
            fail(chain, "a placeholder in the name of a piece: an include names its piece as written");
        if (!Engine::isValidSceneName(name))
            fail(chain, "refused piece name: piece names are plain names inside the pieces folder");
        if (std::find(outer.begin(), outer.end(), name) != outer.end()) {
            std::string loop;
            for (const std::string& c : chain) loop += (loop.empty() ? "" : " > ") + c;
            fail(chain, "the piece includes itself (" + loop + ")");
        }

        if (++includes_ > kMaxIncludes)
            fail(chain, "more than " + std::to_string(kMaxIncludes) + " piece includes in one scene");
        Deeper d(*this, chain);
        const Piece& piece = load(name, chain);
        json roots = piece.objects;
        std::vector<Mount> mounts = piece.mounts;
        // The builder names the piece in its own errors about these objects; an inner
        // piece's roots keep the longer chain.
        const std::string origin = chainText(chain);
        for (json& r : roots)
            if (r.is_object() && !r.contains(kPieceOrigin) && !isMountPoint(r)) r[kPieceOrigin] = origin;

        if (entry.contains("overrides")) applyOverrides(roots, mounts, entry["overrides"], chain, piece.file);
        if (entry.contains("add")) {
            // What the scene adds into the piece's one root goes under the name the include gives it.
            std::string root;
            if (const auto n = entry.find("name"); n != entry.end() && n->is_string())
                root = n->get<std::string>();
            else if (roots.size() == 1 && roots[0].is_object() && roots[0].contains("name") &&
                     roots[0]["name"].is_string())
                root = roots[0]["name"].get<std::string>();
            addChildren(roots, mounts, entry["add"], outer, chain, piece.file, where, parent, root);
        }
        // Unnamed at a piece's root, it is the object that piece's include makes: its
        // placeholders are left for that include to fill. The name goes on after them, as it
        // may hold the outer piece's own.
        const bool passedOn = inPiece_ > 0 && parent == kUp && !entry.contains("name");
        if (piece.placeholders && !passedOn) {
            const auto n = entry.find("name");
            expand(roots, mounts, chain, piece.file, parent, n != entry.end() && n->is_string() ? &*n : nullptr);
        }
        for (const char* key : {"name", "position", "active", "tag"}) {
            if (!entry.contains(key)) continue;
            if (roots.size() != 1)
                fail(chain, std::string("\"") + key + "\" on the include needs a piece with one root object; " +
                                piece.file + " has " + std::to_string(roots.size()));
            roots[0][key] = entry[key];
        }
        if (inPiece_ == 0)
            if (const auto n = entry.find("name");
                n != entry.end() && n->is_string() && hasPlaceholder(n->get<std::string>()))
                fail(chain, "the include's name '" + n->get<std::string>() +
                                "' holds a placeholder, which stands for an include: only a piece can use it");
        for (Mount& m : mounts) mounts_->push_back(std::move(m));
        return roots;
    }

    const Piece& load(const std::string& name, const std::vector<std::string>& chain) {
        if (auto it = pieces_.find(name); it != pieces_.end()) {
            // A piece being resolved is not in the cache yet, so a cached one is complete.
            count(it->second.count, chain);
            included(it->second.bytes, chain);
            return it->second;
        }
        const size_t before = objects_;
        const size_t bytesBefore = included_;
        const PieceFiles::File& file = files_.get(name, sceneFile_ + ": " + chainText(chain) + ": ");
        included(file.bytes, chain);
        json doc = file.doc;
        Piece p;
        p.file = file.path;
        // Its includes' mounts join its own, to go with it wherever it is included.
        std::vector<Mount>* const outerMounts = mounts_;
        mounts_ = &p.mounts;
        ++inPiece_;
        list(doc["objects"], chain, Place{"objects"}, std::string(kUp), true);
        p.objects = std::move(doc["objects"]);
        const std::string origin = chainText(chain);
        if (doc.contains("mounts"))
            for (auto&& [place, objects] : doc["mounts"].items()) {
                if (place.empty() || hasPlaceholder(place) || place.front() == '@' || place.front() == '/' ||
                    place.back() == '/')
                    fail(chain, p.file + ": mounts into '" + place +
                                    "': a mount's place is the path of an object of the scene, as written");
                if (!objects.is_array())
                    fail(chain, p.file + ": mounts into '" + place + "' must be a list of objects");
                list(objects, chain, Place{".mounts"}, place);
                for (json& o : objects)
                    if (o.is_object() && !o.contains(kPieceOrigin)) o[kPieceOrigin] = origin;
                p.mounts.push_back(Mount{place, std::move(objects), origin});
            }
        mounts_ = outerMounts;
        p.count = objects_ - before;
        p.bytes = included_ - bytesBefore;
        if (doc.contains("templates")) {
            json& templates = doc["templates"];
            list(templates, chain, Place{"templates"}, "@templates");
            for (json& t : templates) {
                if (t.is_object() && !t.contains(kPieceOrigin)) t[kPieceOrigin] = origin;
                pieceTemplates_.push_back(std::move(t));
            }
        }
        --inPiece_;
        p.placeholders = uses(p.objects, chain, p.file);
        for (const Mount& m : p.mounts) p.placeholders = uses(m.objects, chain, p.file) || p.placeholders;
        return pieces_.emplace(name, std::move(p)).first->second;
    }

    // --- Placeholders ---------------------------------------------------------------------

    /// Whether the objects use a placeholder, checking that each stands where it may: in an
    /// object's name and in its fields' values, nowhere else.
    bool uses(const json& objects, const std::vector<std::string>& chain, const std::string& file) const {
        bool any = false;
        for (const json& o : objects) {
            if (!o.is_object()) continue;
            const auto at = [&] {
                const auto n = o.find("name");
                return file + ": object '" + (n != o.end() && n->is_string() ? n->get<std::string>() : "?") + "'";
            };
            if (const auto n = o.find("name"); n != o.end() && n->is_string() && hasPlaceholder(n->get<std::string>()))
                any = true;
            if (const auto t = o.find("tag"); t != o.end() && t->is_string() && hasPlaceholder(t->get<std::string>()))
                fail(chain, at() + ": a placeholder in its \"tag\"; placeholders stand in names and field values");
            if (const auto cs = o.find("components"); cs != o.end() && cs->is_array())
                for (const json& c : *cs) {
                    if (!c.is_object()) continue;
                    if (const auto t = c.find("type");
                        t != c.end() && t->is_string() && hasPlaceholder(t->get<std::string>()))
                        fail(chain, at() +
                                        ": a placeholder in a component's \"type\"; placeholders stand in names and "
                                        "field values");
                    if (const auto f = c.find("fields"); f != c.end()) any = usesIn(*f) || any;
                }
            if (const auto ch = o.find("children"); ch != o.end() && ch->is_array())
                any = uses(*ch, chain, file) || any;
        }
        return any;
    }

    static bool usesIn(const json& v) {
        if (v.is_string()) return hasPlaceholder(v.get_ref<const std::string&>());
        if (v.is_array() || v.is_object())
            for (const json& x : v)
                if (usesIn(x)) return true;
        return false;
    }

    /// Each placeholder replaced, in one pass so that what is put in is not looked at again.
    struct Names {
        const std::string& self;
        const std::string& path;
        const std::string& up;
    };
    static void expandText(std::string& s, const Names& n) {
        if (!hasPlaceholder(s)) return;
        std::string out;
        out.reserve(s.size() + 16);
        for (size_t i = 0; i < s.size();) {
            const std::string_view rest = std::string_view(s).substr(i);
            if (rest.starts_with(kSelf)) {
                out += n.self;
                i += kSelf.size();
            } else if (rest.starts_with(kPath)) {
                out += n.path;
                i += kPath.size();
            } else if (rest.starts_with(kUp)) {
                out += n.up;
                i += kUp.size();
            } else {
                out += s[i++];
            }
        }
        s = std::move(out);
    }
    static void expandValue(json& v, const Names& n) {
        if (v.is_string())
            expandText(v.get_ref<std::string&>(), n);
        else if (v.is_array() || v.is_object())
            for (json& x : v) expandValue(x, n);
    }
    static void expandObjects(json& objects, const Names& n) {
        for (json& o : objects) {
            if (!o.is_object()) continue;
            if (auto name = o.find("name"); name != o.end() && name->is_string())
                expandText(name->get_ref<std::string&>(), n);
            if (auto cs = o.find("components"); cs != o.end() && cs->is_array())
                for (json& c : *cs)
                    if (c.is_object())
                        if (auto f = c.find("fields"); f != c.end()) expandValue(*f, n);
            if (auto ch = o.find("children"); ch != o.end() && ch->is_array()) expandObjects(*ch, n);
        }
    }

    /// The include's own name and path put in for its piece's placeholders: "{self}" is the
    /// one root's name as the include leaves it, "{path}" the path of that object.
    void expand(json& roots, std::vector<Mount>& mounts, const std::vector<std::string>& chain, const std::string& file,
                const std::string& parent, const json* name) {
        if (roots.size() != 1 || !roots[0].is_object() || !roots[0].contains("name") || !roots[0]["name"].is_string())
            fail(chain, file + " uses {self} or {path}, which stand for the one object its include makes; it has " +
                            std::to_string(roots.size()) + " roots");
        const std::string self = name ? name->get<std::string>() : roots[0]["name"].get<std::string>();
        if (inPiece_ == 0 && hasPlaceholder(self))
            fail(chain, "the include's name '" + self +
                            "' holds a placeholder, which stands for an include: only a piece can use it");
        const std::string path = childPath(parent, self);
        const std::string up = parent.empty() || parent.ends_with(kUp) ? parent : parent + "/";
        const Names n{self, path, up};
        expandObjects(roots, n);
        roots[0]["name"] = self;  // put in once, by the outer include where it holds its placeholders
        for (Mount& m : mounts) {
            expandText(m.place, n);
            expandObjects(m.objects, n);
        }
    }

    // --- Mounts ---------------------------------------------------------------------------

    /// A mount's objects put into its place, at the place's mount point or after its children.
    void mount(std::vector<ObjectRecord>& roots, Mount& m) {
        std::vector<ObjectRecord>* list = &roots;
        ObjectRecord* found = nullptr;
        for (size_t start = 0;;) {
            const size_t cut = m.place.find('/', start);
            const std::string_view name =
                std::string_view(m.place).substr(start, cut == std::string::npos ? std::string::npos : cut - start);
            found = nullptr;
            for (ObjectRecord& o : *list)
                if (o.isObject && o.name == Given::Yes && o.nameText == name) {
                    found = &o;
                    break;
                }
            if (!found) fail(m.chain, "mounts into '" + m.place + "', which the scene lacks");
            if (cut == std::string::npos) break;
            list = &found->childList;
            start = cut + 1;
        }
        if (found->children == Given::Other)
            fail(m.chain, "mounts into '" + m.place + "', whose \"children\" are not a list");
        found->children = Given::Yes;
        std::vector<ObjectRecord>& children = found->childList;
        auto at =
            std::find_if(children.begin(), children.end(), [](const ObjectRecord& o) { return o.isMountPoint(); });
        std::vector<ObjectRecord> more;
        more.reserve(m.objects.size());
        for (json& o : m.objects) more.push_back(objectRecord(std::move(o)));
        children.insert(at, std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }

    void dropMountPoints(std::vector<ObjectRecord>& list) {
        if (mountPoints_ == 0) return;
        std::erase_if(list, [](const ObjectRecord& o) { return o.isMountPoint(); });
        for (ObjectRecord& o : list) dropMountPoints(o.childList);
    }

    // --- Overrides and adds ---------------------------------------------------------------

    /// {"Path/In/Piece": {"active": B, "position": [...], "tag": "...", "Type": {fields}, "Type#1": {...}}}
    void applyOverrides(json& roots, std::vector<Mount>& mounts, const json& overrides,
                        const std::vector<std::string>& chain, const std::string& file) {
        if (!overrides.is_object()) fail(chain, "\"overrides\" must be an object: {\"Path/In/Piece\": {...}}");
        for (const auto& [path, change] : overrides.items()) {
            json* target = find(roots, mounts, path);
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
    void addChildren(json& roots, std::vector<Mount>& mounts, json& add, const std::vector<std::string>& outer,
                     const std::vector<std::string>& chain, const std::string& file, const Place& where,
                     const std::string& parent, const std::string& root) {
        if (!add.is_object()) fail(chain, "\"add\" must be an object: {\"Path/In/Piece\": [OBJECT, ...]}");
        for (auto&& [path, objects] : add.items()) {
            json* target = find(roots, mounts, path);
            if (!target) fail(chain, "\"add\" into unknown object '" + path + "' (no such path in " + file + ")");
            if (!objects.is_array()) fail(chain, "\"add\" into '" + path + "' must be a list of objects");
            if (!target->contains("children")) (*target)["children"] = json::array();
            json& children = (*target)["children"];
            if (!children.is_array()) fail(chain, "'" + path + "' has \"children\" that are not a list");
            // Placed into one of the piece's roots (renamed or not, the name the include gives
            // it) or, for a mounted object, into the mount's place.
            list(objects, outer, Place{".add", &where}, addedPath(roots, mounts, path, parent, root));
            for (json& o : objects) {
                if (o.is_object() && !o.contains(kPieceOrigin)) o[kPieceOrigin] = chainText(outer);
                children.push_back(std::move(o));
            }
        }
    }

    /// The scene path of the object at `path` in the piece, once the include has placed it.
    static std::string addedPath(json& roots, std::vector<Mount>& mounts, const std::string& path,
                                 const std::string& parent, const std::string& root) {
        if (!findIn(roots, path))
            for (Mount& m : mounts)
                if (findIn(m.objects, path)) return childPath(m.place, path);
        const size_t cut = path.find('/');
        const std::string rest = cut == std::string::npos ? "" : path.substr(cut);
        return childPath(parent, roots.size() == 1 && !root.empty() ? root + rest : path);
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

    /// The object at a path by the piece's own names: from its roots, or from the objects it
    /// mounts (by the names it writes for them).
    static json* find(json& roots, std::vector<Mount>& mounts, const std::string& path) {
        if (json* found = findIn(roots, path)) return found;
        for (Mount& m : mounts)
            if (json* found = findIn(m.objects, path)) return found;
        return nullptr;
    }

    static json* findIn(json& roots, const std::string& path) {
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

    PieceFiles& files_;
    const Registry& registry_;
    std::string sceneFile_;
    std::map<std::string, Piece> pieces_;
    json pieceTemplates_ = json::array();
    std::vector<Mount> sceneMounts_;
    std::vector<Mount>* mounts_ = &sceneMounts_;  // where an include's mounts go
    size_t objects_ = 0;
    size_t mountPoints_ = 0;
    size_t included_ = 0;  // bytes of piece files, once for each time a piece is included
    size_t includes_ = 0;
    int depth_ = 0;
    int inPiece_ = 0;  // pieces being read: an include's name may hold the outer piece's placeholders
};

}  // namespace

void resolvePieces(SceneRecords& doc, PieceFiles& files, const Registry& registry, const std::string& sceneFile,
                   size_t* objectCount) {
    PieceResolver r(files, registry, sceneFile);
    r.resolve(doc);
    if (objectCount) *objectCount = r.objectCount();
}

}  // namespace umbral::internal
