// What the engine knows about a component class: its exact name, its configuration fields and
// its public methods, each bound by name. Scene data, buttons, delayed calls, the input script
// and --list-components all go through this description; see Describe.h for how a class
// writes its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Handle.h"

namespace umbral {

class Component;

/// A value in scene data that does not fit its field; the loader adds where it was.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns a path in scene data into an object of the scene being loaded.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    /// The object at `path`; throws FieldError when there is none.
    [[nodiscard]] virtual ObjectRef object(const std::string& path) const = 0;
};

/// While cloning: maps an object inside the template to its copy, any other to itself.
class RefMapper {
public:
    virtual ~RefMapper() = default;
    [[nodiscard]] virtual ObjectRef map(const ObjectRef& original) const = 0;
};

struct FieldInfo {
    std::string name;
    /// "bool", "int", "float", "string", "colour", "vec2", "vec3", "object", or "%" for a
    /// component reference (the class name replaces it), possibly inside "list<...>".
    std::string typePattern;
    std::optional<std::type_index> componentType;
    std::function<void(Component&, const nlohmann::json&, const RefResolver&)> read;
    std::function<nlohmann::json(const Component&)> write;
    std::function<void(Component& to, const Component& from, const RefMapper&)> copy;
    /// A translated text (a string or a list of strings): when the scene data leaves it out,
    /// the loader fills it from the catalog of `language` ("en", "pt"), looking up each text of
    /// the field `translationOf`, the source text, under the scene and the object's path.
    std::string translationOf;
    std::string language;
};

struct MethodInfo {
    std::string name;
    bool takesText = false;
    std::function<void(Component&, const std::string&)> call;
    /// The scenes it loads by itself (the story's checks read them from --list-components).
    std::vector<std::string> loads;
};

/// A scene that a class's own code loads; `when`, if not empty, names the bool field that
/// must be set for it to.
struct SceneExit {
    std::string scene;
    std::string when;
};

/// What a check of a component's fields found wrong: the field and why.
struct FieldFault {
    std::string field;
    std::string what;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::optional<std::type_index> base;
    /// Makes a fresh instance with its defaults; empty for a class that scenes cannot add.
    std::function<std::unique_ptr<Component>()> make;
    /// The same in memory the engine hands over (sizeof the class, at most 16-byte aligned).
    Component* (*construct)(void* where) = nullptr;
    size_t size = 0;
    /// Fields and methods, the base class's first (filled in by the registry).
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// The scenes its own code loads (not those named by its fields).
    std::vector<SceneExit> loads;
    /// Run by the loader once a component's fields are read: fields that make sense only
    /// together (lists that must match). Empty: nothing to check.
    std::function<std::optional<FieldFault>(const Component&)> check;
    /// The methods by a hash of their names (each entry the hash's upper half and the place in
    /// `methods` plus one; 0 for none), made by indexMethods() once the list is final: a
    /// delayed call looks its method up every time it is scheduled. Empty: findMethod() scans
    /// the list.
    std::vector<uint32_t> methodTable;
    /// False when the class keeps the empty onStep / onFrame / onLateFrame / onGui: the passes skip it.
    bool handlesStep = true, handlesFrame = true, handlesLateFrame = true, handlesGui = true;

    [[nodiscard]] const FieldInfo* findField(std::string_view n) const;
    [[nodiscard]] const MethodInfo* findMethod(std::string_view n) const;
    /// Builds methodTable from `methods` (the registry calls it once the class is complete).
    void indexMethods();
};

}  // namespace umbral
