// Scene files: JSON documents under <data>/scenes/<name>.json (docs/scene-format.md).
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Describe.h"
#include "Engine.h"
#include "ScenePieces.h"
#include "Untrusted.h"

namespace umbral {

using nlohmann::json;

class SceneBuilder {
public:
    SceneBuilder(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

    /// Checks and builds the whole document; the objects stay outside the scene until attach().
    void build(const json& doc) {
        if (!doc.is_object()) fail("", "the file must hold one JSON object");
        for (const auto& [k, v] : doc.items())
            if (k != "objects" && k != "templates" && k != "gravity" && k != "description" && k != "survivorsFrom")
                fail("", "unknown key '" + k + "' (expected objects, templates, gravity, description, survivorsFrom)");
        if (doc.contains("survivorsFrom") &&
            (!doc["survivorsFrom"].is_string() || !Engine::isValidSceneName(doc["survivorsFrom"].get<std::string>())))
            fail("", "\"survivorsFrom\" must be a scene name, got " + brief(doc["survivorsFrom"]));
        if (doc.contains("gravity")) {
            struct None : RefResolver {
                ObjectRef object(const std::string&) const override { return {}; }
            } none;
            try {
                gravity_ = internal::Codec<Vec2>::read(doc["gravity"], none);
            } catch (const FieldError& e) {
                fail("", std::string("gravity: ") + e.what());
            }
        }
        for (const char* section : {"objects", "templates"}) {
            if (!doc.contains(section)) continue;
            const json& list = doc[section];
            if (!list.is_array()) fail("", std::string("'") + section + "' must be a list of objects");
            const bool isTemplate = std::string(section) == "templates";
            for (const json& o : list) {
                SceneObject* made = makeObject(o, nullptr, isTemplate, isTemplate ? "@templates/" : "");
                (isTemplate ? templates_ : roots_).push_back(made);
            }
        }
        for (auto& p : pending_) applyFields(p);
    }

    /// Puts the built objects into the scene and runs their creation events in scene order.
    void attach() {
        engine_.physics().setGravity(gravity_);
        for (SceneObject* o : templates_) engine_.attach(*o, {});
        for (SceneObject* o : roots_) engine_.attach(*o, {});
        for (SceneObject* o : all_)
            if (!o->template_) o->inScene_ = true;
        for (SceneObject* o : roots_)
            if (o->self_.get()) engine_.refreshActive(*o, true);
    }

    /// On failure nothing built may stay behind.
    void discard() {
        for (const ObjectRef& r : made_)
            if (SceneObject* o = r.get()) engine_.destroyNow(*o);
    }

private:
    struct PendingComponent {
        Component* component;
        const json* fields;
        std::string objectPath;
        std::string type;
        size_t index;
        std::string origin;
    };

    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        const std::string in = origin_.empty() ? "" : origin_ + ": ";
        throw LoadError(file_ + ": " + in + (where.empty() ? "" : where + ": ") + what);
    }

    SceneObject* makeObject(const json& j, SceneObject* parent, bool isTemplate, const std::string& prefix) {
        // Errors inside an object that came from a piece name the piece.
        const std::string outerOrigin = origin_;
        if (j.is_object() && j.contains(internal::kPieceOrigin) && j[internal::kPieceOrigin].is_string())
            origin_ = j[internal::kPieceOrigin].get<std::string>();
        if (!j.is_object())
            fail(prefix.empty() ? "objects" : prefix, "an object must be a JSON object, got " + brief(j));
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            fail(prefix, "an object needs a non-empty \"name\"");
        const std::string name = j["name"].get<std::string>();
        if (name.find('/') != std::string::npos) fail(prefix + name, "an object name cannot hold '/'");
        const std::string path = prefix + name;
        for (const auto& [k, v] : j.items())
            if (k != "name" && k != "tag" && k != "active" && k != "position" && k != "children" && k != "components" &&
                k != internal::kPieceOrigin)
                fail("object '" + path + "'",
                     "unknown key '" + k + "' (expected name, tag, active, position, children, components)");

        SceneObject* o = engine_.newObject(name);
        all_.push_back(o);
        made_.push_back(o->self_);
        o->template_ = isTemplate;
        if (parent) {
            o->parent_ = parent->self_;
            parent->children_.push_back(o->self_);
        }
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) fail("object '" + path + "'", "\"tag\" must be a string");
            o->tag_ = j["tag"].get<std::string>();
        }
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) fail("object '" + path + "'", "\"active\" must be true or false");
            o->activeSelf_ = j["active"].get<bool>();
        }
        if (j.contains("position")) {
            const json& p = j["position"];
            if (!p.is_array() || p.size() < 2 || p.size() > 3 ||
                !std::all_of(p.begin(), p.end(), [](const json& x) { return x.is_number(); }))
                fail("object '" + path + "'", "\"position\" must be [x, y] or [x, y, z]");
            try {
                o->local_ = {internal::toFloat(p[0], "x"), internal::toFloat(p[1], "y"),
                             p.size() == 3 ? internal::toFloat(p[2], "z") : 0.0f};
            } catch (const FieldError& e) {
                fail("object '" + path + "'", std::string("\"position\": ") + e.what());
            }
        }
        if (j.contains("components")) {
            const json& list = j["components"];
            if (!list.is_array()) fail("object '" + path + "'", "\"components\" must be a list");
            for (size_t i = 0; i < list.size(); ++i) addComponent(*o, list[i], path, i);
        }
        if (j.contains("children")) {
            const json& list = j["children"];
            if (!list.is_array()) fail("object '" + path + "'", "\"children\" must be a list");
            for (const json& c : list) makeObject(c, o, isTemplate, path + "/");
        }
        origin_ = outerOrigin;
        return o;
    }

    void addComponent(SceneObject& o, const json& j, const std::string& path, size_t index) {
        const std::string where = "object '" + path + "', component " + std::to_string(index);
        if (!j.is_object()) fail(where, "a component must be a JSON object");
        if (!j.contains("type") || !j["type"].is_string()) fail(where, "a component needs a \"type\"");
        const std::string type = j["type"].get<std::string>();
        const std::string at = "object '" + path + "', component '" + type + "'";
        for (const auto& [k, v] : j.items())
            if (k != "type" && k != "enabled" && k != "fields")
                fail(at, "unknown key '" + k + "' (expected type, enabled, fields)");
        const ClassInfo* cls = engine_.registry().find(type);
        if (!cls) fail(at, "unknown component type '" + type + "' (see --list-components)");
        if (!cls->make) fail(at, "'" + type + "' cannot be placed on an object");
        if (o.components_.size() >= UINT16_MAX) fail(at, "too many components");
        auto c = engine_.makeComponent(*cls);
        c->engine_ = &engine_;
        c->object_ = o.self_;
        c->slot_ = static_cast<uint16_t>(o.components_.size());
        c->class_ = cls;
        if (j.contains("enabled")) {
            if (!j["enabled"].is_boolean()) fail(at, "\"enabled\" must be true or false");
            c->enabled = j["enabled"].get<bool>();
        }
        if (j.contains("fields")) {
            if (!j["fields"].is_object()) fail(at, "\"fields\" must be an object of field values");
            pending_.push_back({c.get(), &j["fields"], path, type, index, origin_});
        }
        o.components_.push_back(std::move(c));
    }

    void applyFields(const PendingComponent& p) {
        struct Resolver : RefResolver {
            const SceneBuilder* self;
            ObjectRef object(const std::string& path) const override { return self->resolve(path); }
        } resolver;
        resolver.self = this;
        origin_ = p.origin;
        const ClassInfo& cls = p.component->classInfo();
        for (const auto& [name, value] : p.fields->items()) {
            const std::string where = "object '" + p.objectPath + "', component '" + p.type + "', field '" + name + "'";
            const FieldInfo* f = cls.findField(name);
            if (!f) fail(where, "unknown field (see --list-components for the fields of " + p.type + ")");
            try {
                f->read(*p.component, value, resolver);
            } catch (const FieldError& e) {
                fail(where, e.what());
            }
        }
    }

    /// Paths name this file's objects first, then the objects that came through from earlier scenes.
    ObjectRef resolve(const std::string& path) const {
        std::string_view rest = path;
        const bool inTemplates = rest.rfind("@templates/", 0) == 0;
        if (inTemplates) rest.remove_prefix(11);
        std::vector<std::string_view> names;
        for (size_t cut; (cut = rest.find('/')) != std::string_view::npos; rest.remove_prefix(cut + 1))
            names.push_back(rest.substr(0, cut));
        names.push_back(rest);
        const SceneObject* found = nullptr;
        for (const SceneObject* o : inTemplates ? templates_ : roots_)
            if (o->name_ == names[0]) {
                found = o;
                break;
            }
        for (size_t i = 1; found && i < names.size(); ++i) {
            const SceneObject* next = nullptr;
            for (const ObjectRef& k : found->children_)
                if (const SceneObject* c = k.get(); c && c->name_ == names[i]) {
                    next = c;
                    break;
                }
            found = next;
        }
        if (found) return found->self_;
        if (!inTemplates)
            if (ObjectRef survivor = engine_.findByPath(path); !survivor.isNone()) return survivor;
        throw FieldError("no object at path '" + path + "'");
    }

    Engine& engine_;
    std::string file_;
    Vec2 gravity_;
    std::vector<SceneObject*> roots_, templates_, all_;
    std::vector<ObjectRef> made_;
    std::vector<PendingComponent> pending_;
    std::string origin_;  // "piece 'A' > piece 'B'" while building objects that came from one
};

bool Engine::isValidSceneName(const std::string& name) {
    if (name.empty() || name.size() > 200) return false;
    if (name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f || c == ':') return false;
    return true;
}

std::string Engine::scenePath(const std::string& name) const {
    if (isValidSceneName(name))
        for (const std::string& dir : options_.sceneDirs) {
            std::string path = dir + "/" + name + ".json";
            std::error_code ec;  // looked at, not opened: opening a pipe would wait for ever
            if (std::filesystem::exists(path, ec)) return path;
        }
    return options_.dataDir + "/scenes/" + name + ".json";
}

void Engine::loadScene(const std::string& name) { requestedScene_ = name; }

namespace {

std::string readSceneFile(const std::string& name, const std::string& path) {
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

void Engine::buildScene(const std::string& name, const std::string& text, const std::string& fileLabel) {
    const json doc =
        internal::resolvePieces(parseScene(text, fileLabel), options_.dataDir + "/pieces", registry_, fileLabel);
    // The old scene goes before the new one is built, as a load replaces it.
    std::vector<ObjectRef> old;
    for (const ObjectRef& r : roots_)
        if (const SceneObject* o = r.get(); o && !o->keepAcrossLoads_) old.push_back(r);
    old.insert(old.end(), templates_.begin(), templates_.end());
    for (const ObjectRef& r : old)
        if (SceneObject* o = r.get()) destroyNow(*o);
    toDestroy_.erase(std::remove_if(toDestroy_.begin(), toDestroy_.end(), [](const ObjectRef& r) { return !r.get(); }),
                     toDestroy_.end());
    SceneBuilder b(*this, fileLabel);
    try {
        b.build(doc);
    } catch (...) {
        b.discard();
        throw;
    }
    scene_ = name;
    b.attach();
}

void Engine::loadSceneNow(const std::string& name) {
    buildScene(name, readSceneFile(name, scenePath(name)), scenePath(name));
}

void Engine::startScene(const std::string& name) {
    const std::string path = scenePath(name);
    const std::string text = readSceneFile(name, path);
    // Looked for in the text first, so that a scene without the key is parsed once as before.
    if (text.find("\"survivorsFrom\"") != std::string::npos) {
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
    buildScene(name, text, path);
}

void Engine::loadSceneText(const std::string& name, const std::string& text, const std::string& fileLabel) {
    buildScene(name, text, fileLabel);
}

void Engine::performLoad(const std::string& name) {
    try {
        loadSceneNow(name);
    } catch (const LoadError& e) {
        fatal_ = e.what();
        log_.write(std::string("scene load failed: ") + e.what());
    }
}

}  // namespace umbral
