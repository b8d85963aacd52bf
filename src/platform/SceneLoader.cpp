// Scene files: JSON documents under <data>/scenes/<name>.json (docs/scene-format.md).
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Describe.h"
#include "Engine.h"
#include "ScenePieces.h"
#include "SceneRecords.h"
#include "Untrusted.h"

namespace umbral {

using nlohmann::json;

// Turns parsed scene records into objects in two passes: build() makes every object first and then
// binds the component fields. Afterwards the caller either calls attach() to put the result into
// the scene, or describe() and then discard() to look at it only. When build() throws, the caller
// must call discard(), since the objects made so far already exist in the engine. The records must
// stay alive and unmoved until build() returns.
class SceneBuilder {
public:
    SceneBuilder(Engine& engine, std::string scene, std::string file)
        : engine_(engine), scene_(std::move(scene)), file_(std::move(file)) {}

    /// Checks and builds the whole scene; the objects stay outside the scene until attach().
    /// `objectCount` (the objects once the pieces are in) sizes the lists up front.
    void build(const internal::SceneRecords& doc, size_t objectCount) {
        using internal::Given;
        if (!doc.isObject) fail("", "the file must hold one JSON object");
        if (doc.unknownKey)
            fail("", "unknown key '" + *doc.unknownKey +
                         "' (expected objects, templates, gravity, description, survivorsFrom)");
        if (const auto& from = doc.survivorsFrom;
            from && (!from->is_string() || !Engine::isValidSceneName(from->get<std::string>())))
            fail("", "\"survivorsFrom\" must be a scene name, got " + brief(*from));
        if (doc.gravity) {
            // The codec's read takes a resolver even for a plain vector, so it gets one that
            // answers any path with an empty reference.
            struct None : RefResolver {
                ObjectRef object(const std::string&) const override { return {}; }
            } none;
            try {
                gravity_ = internal::Codec<Vec2>::read(*doc.gravity, none);
            } catch (const FieldError& e) {
                fail("", std::string("gravity: ") + e.what());
            }
        }
        all_.reserve(objectCount);
        made_.reserve(objectCount);
        // Objects go first, so in all_ they stand before the templates. Given::No means the key is
        // absent and the list stays empty; any other value but Yes means the key holds something
        // that is not a list.
        for (const bool isTemplate : {false, true}) {
            const Given given = isTemplate ? doc.templates : doc.objects;
            if (given == Given::No) continue;
            if (given != Given::Yes)
                fail("", std::string("'") + (isTemplate ? "templates" : "objects") + "' must be a list of objects");
            const auto& list = isTemplate ? doc.templateList : doc.objectList;
            auto& into = isTemplate ? templates_ : roots_;
            into.reserve(list.size());
            for (const internal::ObjectRecord& o : list) into.push_back(makeObject(o, nullptr, isTemplate));
        }
        // Fields wait until every object exists, so a field may refer to an object that stands
        // later in the file, or to a template.
        for (auto& p : pending_) applyFields(p);
    }

    /// Puts the built objects into the scene and runs their creation events in scene order.
    void attach() {
        // Gravity and the templates are in place before the roots are attached, so the roots'
        // creation events already find both.
        engine_.physics().setGravity(gravity_);
        engine_.templates_.reserve(engine_.templates_.size() + templates_.size());
        engine_.roots_.reserve(engine_.roots_.size() + roots_.size());
        for (SceneObject* o : templates_) engine_.attach(*o, {});
        for (SceneObject* o : roots_) engine_.attach(*o, {});
        // all_ covers children as well as roots, and the flags are all set before the first
        // refreshActive(), so the first object to be activated finds the whole scene marked as
        // present.
        for (SceneObject* o : all_)
            if (!o->template_) o->inScene_ = true;
        for (SceneObject* o : roots_)
            if (o->self_.get()) engine_.refreshActive(*o, true);
    }

    /// What was built, as JSON: each object with its name, tag, flags and position, each
    /// component with every registered field as bound (references by path).
    [[nodiscard]] json describe() const {
        json out = json::object();
        out["objects"] = describe(roots_);
        out["templates"] = describe(templates_);
        out["gravity"] = internal::Codec<Vec2>::write(gravity_);
        return out;
    }

    /// On failure nothing built may stay behind.
    void discard() {
        // Goes through references, not the raw pointers of all_: an object that is already gone by
        // its turn gives null here and is skipped.
        for (const ObjectRef& r : made_)
            if (SceneObject* o = r.get()) engine_.destroyNow(*o);
    }

private:
    // The texts below point into the scene's records, which outlive the build.
    struct PendingComponent {
        // The component stays at this address when its owning pointer moves into the object's
        // list, so the second pass can still use it.
        Component* component;
        const json* fields;
        const SceneObject* object;
        const std::string* type;
        const std::string* origin;
    };

    // Serves two kinds of list: the builder's own raw pointers and the references in children_,
    // through which it calls itself for each level. An entry whose reference no longer leads to an
    // object is left out.
    template <class List>
    static json describe(const List& list) {
        json out = json::array();
        for (const auto& entry : list) {
            const SceneObject* o = nullptr;
            if constexpr (std::is_pointer_v<std::decay_t<decltype(entry)>>)
                o = entry;
            else
                o = entry.get();
            if (!o) continue;
            json comps = json::array();
            for (const auto& c : o->components_) {
                json fields = json::object();
                // Read back from the component and not from the scene text, so defaults and
                // looked-up translations show up too.
                for (const auto& f : c->classInfo().fields) fields[f.name] = f.write(*c);
                comps.push_back(
                    {{"type", c->classInfo().name}, {"enabled", c->enabled}, {"fields", std::move(fields)}});
            }
            out.push_back({{"name", o->name_},
                           {"tag", o->tag_},
                           {"active", o->activeSelf_},
                           {"position", internal::Codec<Vec3>::write(o->local_)},
                           {"components", std::move(comps)},
                           {"children", describe(o->children_)}});
        }
        return out;
    }

    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        // With the origin "piece 'A'" and the place "object 'Door'", the message reads "hall.json:
        // piece 'A': object 'Door': ...". An empty part drops out together with its colon.
        const std::string in = origin_ && !origin_->empty() ? *origin_ + ": " : "";
        throw LoadError(file_ + ": " + in + (where.empty() ? "" : where + ": ") + what);
    }

    /// What an object's path starts with: its parent's path, or the list it sits in. Built only
    /// for an error.
    static std::string prefixOf(const SceneObject* parent, bool isTemplate) {
        if (parent) return parent->path() + "/";
        return isTemplate ? "@templates/" : "";
    }

    // Builds one object and then, depth first, its children. The object enters made_ as soon as it
    // exists, so when a later check fails discard() still finds it. Components come before
    // children, so a parent's fields are also bound ahead of its children's.
    SceneObject* makeObject(const internal::ObjectRecord& j, SceneObject* parent, bool isTemplate) {
        using internal::Given;
        // Errors inside an object that came from a piece name the piece.
        const std::string* outerOrigin = origin_;
        // An object without an origin of its own keeps the one of the piece around it.
        if (j.isObject && j.rare && j.rare->origin) origin_ = &*j.rare->origin;
        if (!j.isObject) {
            const std::string prefix = prefixOf(parent, isTemplate);
            fail(prefix.empty() ? "objects" : prefix, "an object must be a JSON object, got " + brief(j.rare->value));
        }
        if (j.name != Given::Yes || j.nameText.empty())
            fail(prefixOf(parent, isTemplate), "an object needs a non-empty \"name\"");
        const std::string& name = j.nameText;
        // The slash separates the steps of a path, so resolve() could not reach an object whose
        // name holds one.
        if (name.find('/') != std::string::npos)
            fail(prefixOf(parent, isTemplate) + name, "an object name cannot hold '/'");
        // A lambda, so that the path is put together only when a check fails.
        const auto at = [&] { return "object '" + prefixOf(parent, isTemplate) + name + "'"; };
        if (j.rare && j.rare->unknownKey)
            fail(at(), "unknown key '" + *j.rare->unknownKey +
                           "' (expected name, tag, active, position, children, components)");

        SceneObject* o = engine_.newObject(name);
        all_.push_back(o);
        made_.push_back(o->self_);
        o->template_ = isTemplate;
        if (parent) {
            // Linked both ways: resolve() files the object under its parent by the reference, and
            // describe() descends by the child list.
            o->parent_ = parent->self_;
            parent->children_.push_back(o->self_);
        }
        if (j.tag != Given::No) {
            if (j.tag != Given::Yes) fail(at(), "\"tag\" must be a string");
            o->tag_ = j.tagText;
        }
        if (j.active != Given::No) {
            if (j.active != Given::Yes) fail(at(), "\"active\" must be true or false");
            o->activeSelf_ = j.activeValue;
        }
        if (j.position != Given::No) {
            if (j.position != Given::Yes) fail(at(), "\"position\" must be [x, y] or [x, y, z]");
            const auto& p = j.positionValues;
            try {
                // Two numbers leave z at 0, so [3, 4] becomes (3, 4, 0). A number that toFloat()
                // refuses is reported again below with the object's path in front.
                o->local_ = {internal::toFloat(p[0], "x"), internal::toFloat(p[1], "y"),
                             j.positionCount == 3 ? internal::toFloat(p[2], "z") : 0.0f};
            } catch (const FieldError& e) {
                fail(at(), std::string("\"position\": ") + e.what());
            }
        }
        if (j.components != Given::No) {
            if (j.components != Given::Yes) fail(at(), "\"components\" must be a list");
            o->components_.reserve(j.componentList.size());
            for (size_t i = 0; i < j.componentList.size(); ++i) addComponent(*o, j.componentList[i], i);
        }
        if (j.children != Given::No) {
            if (j.children != Given::Yes) fail(at(), "\"children\" must be a list");
            o->children_.reserve(j.childList.size());
            for (const internal::ObjectRecord& c : j.childList) makeObject(c, o, isTemplate);
        }
        // Back to the surrounding piece, or an error in the next sibling would be blamed on this
        // one.
        origin_ = outerOrigin;
        return o;
    }

    void addComponent(SceneObject& o, const internal::ComponentRecord& j, size_t index) {
        using internal::Given;
        const auto where = [&] { return "object '" + o.path() + "', component " + std::to_string(index); };
        if (!j.isObject) fail(where(), "a component must be a JSON object");
        if (!j.hasType) fail(where(), "a component needs a \"type\"");
        const std::string& type = j.type;
        const auto at = [&] { return "object '" + o.path() + "', component '" + type + "'"; };
        if (j.unknownKey) fail(at(), "unknown key '" + *j.unknownKey + "' (expected type, enabled, fields)");
        const ClassInfo* cls = engine_.registry().find(type);
        if (!cls) fail(at(), "unknown component type '" + type + "' (see --list-components)");
        // A class can be registered without a make function; it is then known by name but refused
        // here.
        if (!cls->make) fail(at(), "'" + type + "' cannot be placed on an object");
        // The slot has 16 bits. With 65535 components in place the next one is refused, so the
        // highest slot is 65534 and the cast below loses nothing.
        if (o.components_.size() >= UINT16_MAX) fail(at(), "too many components");
        auto c = engine_.makeComponent(*cls);
        c->engine_ = &engine_;
        c->object_ = o.self_;
        c->slot_ = static_cast<uint16_t>(o.components_.size());
        c->class_ = cls;
        if (j.enabled != Given::No) {
            if (j.enabled != Given::Yes) fail(at(), "\"enabled\" must be true or false");
            c->enabled = j.enabledValue;
        }
        if (j.fields != Given::No) {
            if (j.fields != Given::Yes) fail(at(), "\"fields\" must be an object of field values");
            // Only noted here, for applyFields() to bind in the second pass. The origin is noted
            // as well, because origin_ will have moved on by then. A component without "fields" is
            // not queued and keeps the values it was made with.
            pending_.push_back({c.get(), &j.fieldValues, &o, &type, origin_});
        }
        o.components_.push_back(std::move(c));
    }

    // Binds the scene's own values first, because translate() reads its source texts back from the
    // component. The origin noted in the first pass is put back, so that errors name the right
    // piece.
    void applyFields(const PendingComponent& p) {
        // A local class cannot reach the enclosing method's this, so the builder is handed over
        // through a member.
        struct Resolver : RefResolver {
            const SceneBuilder* self;
            ObjectRef object(const std::string& path) const override { return self->resolve(path); }
        } resolver;
        resolver.self = this;
        origin_ = p.origin;
        const ClassInfo& cls = p.component->classInfo();
        for (const auto& [name, value] : p.fields->items()) {
            // The name is captured through an initializer because some compilers refuse to capture
            // a structured binding directly.
            const auto where = [&, &name = name] {
                return "object '" + p.object->path() + "', component '" + *p.type + "', field '" + name + "'";
            };
            const FieldInfo* f = cls.findField(name);
            if (!f) fail(where(), "unknown field (see --list-components for the fields of " + *p.type + ")");
            try {
                f->read(*p.component, value, resolver);
            } catch (const FieldError& e) {
                fail(where(), e.what());
            }
        }
        // A translation is looked up only when the scene gives the source field and leaves the
        // translated one out. A translated text written in the scene itself wins, and without a
        // source text there is nothing to look up.
        for (const FieldInfo& f : cls.fields)
            if (!f.translationOf.empty() && !p.fields->contains(f.name) && p.fields->contains(f.translationOf))
                translate(p, f, resolver);
        // Checked once the catalogs have filled in what the scene left out.
        if (cls.check)
            if (const std::optional<FieldFault> fault = cls.check(*p.component))
                fail("object '" + p.object->path() + "', component '" + *p.type + "', field '" + fault->field + "'",
                     fault->what);
    }

    /// A translated field the scene leaves out: each text of its source field, looked up in the
    /// language's catalog under "Scene/Object/Path". An empty text (a conversation's end) needs
    /// no translation; a line the catalog lacks shows its source text and is logged.
    void translate(const PendingComponent& p, const FieldInfo& f, const RefResolver& resolver) {
        const FieldInfo* from = p.component->classInfo().findField(f.translationOf);
        if (!from) return;
        // A copy as JSON: replacing texts in it leaves the source field of the component as it
        // was.
        json texts = from->write(*p.component);
        Catalogs& catalogs = engine_.catalogs();
        // Without the catalog the translated field takes the source texts unchanged, and the
        // per-text log lines below are not written.
        if (!catalogs.available(f.language, engine_.log())) {
            f.read(*p.component, texts, resolver);  // the missing catalog was reported once
            return;
        }
        // The scene being built gives the first part even for an object that came from a piece, so
        // a piece used in two scenes is looked up under a different context in each.
        const std::string context = scene_ + "/" + p.object->path();
        const auto one = [&](json& text) {
            if (!text.is_string() || text.get_ref<const std::string&>().empty()) return;
            // This refers into the very text that is replaced below, so it must not be used after
            // the assignment; the log line is reached only when the text was left alone.
            const std::string& source = text.get_ref<const std::string&>();
            if (const std::string* t = catalogs.find(f.language, context, source, engine_.log())) {
                text = *t;
                return;
            }
            engine_.log().write(file_ + ": " + catalogs.sourceOf(f.language) + " has no line for \"" + source +
                                "\" (msgctxt \"" + context + "\", field '" + f.name + "'): shown in Spanish");
        };
        // The source may be one text or a list of them. List entries that are not strings or are
        // empty go through unchanged, so the translated list keeps the length and order of its
        // source.
        if (texts.is_array())
            for (json& t : texts) one(t);
        else
            one(texts);
        try {
            f.read(*p.component, texts, resolver);
        } catch (const FieldError& e) {
            fail("object '" + p.object->path() + "', component '" + *p.type + "', field '" + f.name + "'", e.what());
        }
    }

    /// An object by the list it sits in (a parent, the roots or the templates) and its name.
    struct Key {
        // Serves as an identity only and is not followed: the address of the parent object, or of
        // roots_ or templates_ for an object without a parent.
        const void* list;
        // Points into the object's own name, so objects must not be renamed or freed while the
        // index is in use.
        std::string_view name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        // Equal names under different parents are common, so the list address is mixed in. Two
        // keys with the same hash cost only time, as operator== decides.
        size_t operator()(const Key& k) const {
            return std::hash<std::string_view>()(k.name) ^ (std::hash<const void*>()(k.list) * 31);
        }
    };

    /// Paths name this file's objects first, then the objects that came through from earlier scenes.
    ObjectRef resolve(const std::string& path) const {
        // Built at the first reference: each step of a path is then one look-up, however many
        // objects share a parent. The first object of a name in its list wins, as in a walk.
        if (byName_.empty())
            for (const SceneObject* o : all_) {
                // This runs in the second pass, when all_ is complete; an index built earlier
                // would lack the objects made after it.
                const SceneObject* parent = o->parent_.get();
                const void* list = parent         ? static_cast<const void*>(parent)
                                   : o->template_ ? static_cast<const void*>(&templates_)
                                                  : static_cast<const void*>(&roots_);
                // emplace() leaves an existing entry alone, which is what lets the first of two
                // equal names win.
                byName_.emplace(Key{list, o->name_}, o);
            }
        std::string_view rest = path;
        const bool inTemplates = rest.rfind("@templates/", 0) == 0;
        // 11 is the length of "@templates/"; what remains is a path like any other, only started
        // from the other list.
        if (inTemplates) rest.remove_prefix(11);
        const void* list = inTemplates ? static_cast<const void*>(&templates_) : static_cast<const void*>(&roots_);
        const SceneObject* found = nullptr;
        // One step per round. For "House/Door" the first round finds "House" among the roots and
        // makes it the list, the second finds "Door" under it and stops, as no slash is left. A
        // step that is not found ends the walk, and so does a trailing slash: it leaves an empty
        // name, which makeObject() does not allow.
        while (true) {
            const size_t cut = rest.find('/');
            auto it = byName_.find(Key{list, rest.substr(0, cut)});
            found = it == byName_.end() ? nullptr : it->second;
            if (!found || cut == std::string_view::npos) break;
            list = found;
            rest.remove_prefix(cut + 1);
        }
        if (found) return found->self_;
        // A template path gets no second try among the engine's objects. When buildScene() runs
        // this, the old scene's other roots are already destroyed.
        if (!inTemplates)
            if (ObjectRef survivor = engine_.findByPath(path); !survivor.isNone()) return survivor;
        // Thrown as a FieldError so that applyFields() can add the object, component and field
        // that hold the path.
        throw FieldError("no object at path '" + path + "'");
    }

    Engine& engine_;
    std::string scene_;  // the scene's name: the first part of its texts' catalog contexts
    std::string file_;
    Vec2 gravity_;
    // all_ holds each object made, a parent ahead of its children; roots_ and templates_ hold the
    // top level only.
    std::vector<SceneObject*> roots_, templates_, all_;
    std::vector<ObjectRef> made_;
    std::vector<PendingComponent> pending_;
    // Mutable because resolve() is const and fills it on first use.
    mutable std::unordered_map<Key, const SceneObject*, KeyHash> byName_;
    const std::string* origin_ = nullptr;  // "piece 'A' > piece 'B'" while building objects that came from one
};

// Keeps a name usable as one plain file name: no separators, no colon, no control characters and
// no ".." anywhere, so "a..b" is refused while "level.1" passes. The limit of 200 counts bytes.
bool Engine::isValidSceneName(const std::string& name) {
    if (name.empty() || name.size() > 200) return false;
    if (name.find("..") != std::string::npos) return false;
    // Unsigned, so that the bytes of non-ASCII UTF-8 letters are 0x80 or more; as negative chars
    // they would fall below 0x20 and be refused.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f || c == ':') return false;
    return true;
}

// The first scene directory that has the file wins, and the data folder is the fallback. The
// fallback is returned unchecked, even for a refused name, so the caller must be ready for a path
// with no file; readSceneFile() reports both cases.
std::string Engine::scenePath(const std::string& name) const {
    if (isValidSceneName(name))
        for (const std::string& dir : options_.sceneDirs) {
            std::string path = dir + "/" + name + ".json";
            std::error_code ec;  // looked at, not opened: opening a pipe would wait for ever
            if (std::filesystem::exists(path, ec)) return path;
        }
    return options_.dataDir + "/scenes/" + name + ".json";
}

// Only notes the name; nothing is loaded inside this call, and a later request overwrites an
// earlier one.
void Engine::loadScene(const std::string& name) { requestedScene_ = name; }

namespace {

std::string readSceneFile(const std::string& name, const std::string& path) {
    // Checked before the path is opened, since the path was made from this name.
    if (!Engine::isValidSceneName(name))
        throw LoadError("refused scene name '" + printable(name, 80) +
                        "': scene names are plain names inside the data folder");
    FileBytes f = readWholeFile(path, kMaxSceneFileBytes);
    if (f.missing) throw LoadError(printable(path) + ": no such scene file (scene '" + name + "')");
    if (!f.bytes) throw LoadError(printable(path) + ": cannot read the scene file: " + f.error);
    return std::move(*f.bytes);
}

json parseScene(const std::string& text, const std::string& label) {
    try {
        return parseJson(text);
    } catch (const JsonTextError& e) {
        throw LoadError(label + ": not valid JSON: " + e.what());
    }
}

}  // namespace

// Does the work that needs no objects: parsing, then putting the pieces in, which also yields the
// object count. A failure here leaves the engine's objects untouched.
void Engine::prepareScene(internal::SceneRecords& doc, const std::string& text, const std::string& fileLabel,
                          size_t* objectCount) {
    try {
        doc = internal::readSceneRecords(text);
    } catch (const JsonTextError& e) {
        throw LoadError(fileLabel + ": not valid JSON: " + e.what());
    }
    internal::resolvePieces(doc, *pieceFiles_, registry_, fileLabel, objectCount);
}

void Engine::buildScene(const std::string& name, const std::string& text, const std::string& fileLabel) {
    size_t objectCount = 0;
    internal::SceneRecords doc;
    // Must come before the old scene is destroyed: a file that is not valid JSON or a piece that
    // cannot be resolved throws while the old scene still stands. An error found later, in
    // build(), comes when the old scene is already gone.
    prepareScene(doc, text, fileLabel, &objectCount);
    // The old scene goes before the new one is built, as a load replaces it.
    std::vector<ObjectRef> old;
    // Collected first and destroyed afterwards, so that roots_ is not walked while objects are
    // being removed. Roots marked keepAcrossLoads_ stay; templates all go.
    old.reserve(roots_.size() + templates_.size());
    for (const ObjectRef& r : roots_)
        if (const SceneObject* o = r.get(); o && !o->keepAcrossLoads_) old.push_back(r);
    old.insert(old.end(), templates_.begin(), templates_.end());
    for (const ObjectRef& r : old)
        if (SceneObject* o = r.get()) destroyNow(*o);
    toDestroy_.erase(std::remove_if(toDestroy_.begin(), toDestroy_.end(), [](const ObjectRef& r) { return !r.get(); }),
                     toDestroy_.end());
    // Starts still waiting from the old scene would only be skipped one by one later.
    std::erase_if(pendingStarts_, [](const Ref<Component>& r) { return !r.get(); });
    SceneBuilder b(*this, name, fileLabel);
    try {
        b.build(doc, objectCount);
    } catch (...) {
        b.discard();
        throw;
    }
    // Set only once the build has succeeded, and before attach(), so that creation events already
    // see the new scene's name.
    scene_ = name;
    b.attach();
}

// Does not load the scene named by "survivorsFrom"; startScene() is the one that does.
void Engine::loadSceneNow(const std::string& name) {
    buildScene(name, readSceneFile(name, scenePath(name)), scenePath(name));
}

// Goes one level deep: the named scene is loaded with loadSceneNow(), so a "survivorsFrom" of its
// own is not followed. A value that is not a string is passed over here and refused later by
// build().
void Engine::loadSurvivorsFor(const std::string& name, const std::string& path, const std::string& text) {
    // Looked for in the text first, so that a scene without the key is parsed once as before.
    if (text.find("\"survivorsFrom\"") == std::string::npos) return;
    const json doc = parseScene(text, path);
    if (const auto from = doc.find("survivorsFrom"); from != doc.end() && from->is_string()) {
        const std::string first = from->get<std::string>();
        if (first == name) throw LoadError(printable(path) + ": \"survivorsFrom\" names the scene itself");
        try {
            // Its creation events make what survives it; its other objects go with the next build.
            loadSceneNow(first);
        } catch (const LoadError& e) {
            throw LoadError(printable(path) + ": survivorsFrom '" + printable(first, 80) + "': " + e.what());
        }
    }
}

// The file is read before the survivors' scene is loaded, so a wrong name fails while the engine
// is still unchanged.
void Engine::startScene(const std::string& name) {
    const std::string path = scenePath(name);
    const std::string text = readSceneFile(name, path);
    loadSurvivorsFor(name, path, text);
    buildScene(name, text, path);
}

// Builds the scene like startScene() but describes it instead of attaching it, so its own creation
// events do not run. A scene named by "survivorsFrom" is really loaded, though, because paths may
// lead to its survivors.
json Engine::resolvedScene(const std::string& name) {
    const std::string path = scenePath(name);
    const std::string text = readSceneFile(name, path);
    loadSurvivorsFor(name, path, text);
    size_t objectCount = 0;
    internal::SceneRecords doc;
    prepareScene(doc, text, path, &objectCount);
    SceneBuilder b(*this, name, path);
    json out;
    try {
        b.build(doc, objectCount);
        out = b.describe();
    } catch (...) {
        b.discard();
        throw;
    }
    // The description is a JSON copy of the values, so the objects can go before it is returned.
    b.discard();
    out["scene"] = name;
    return out;
}

// Takes the text as given; a "survivorsFrom" in it is checked by build() but its scene is not
// loaded.
void Engine::loadSceneText(const std::string& name, const std::string& text, const std::string& fileLabel) {
    buildScene(name, text, fileLabel);
}

// A LoadError stops here: it is kept in fatal_ and logged, and the caller gets no exception. Other
// exceptions pass through.
void Engine::performLoad(const std::string& name) {
    try {
        loadSceneNow(name);
    } catch (const LoadError& e) {
        fatal_ = e.what();
        log_.write(std::string("scene load failed: ") + e.what());
    }
}

}  // namespace umbral
