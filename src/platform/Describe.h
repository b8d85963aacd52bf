// How a component class describes itself, beside the class, in its .cpp file:
//
//   ClassInfo Door::describe() {
//       return Describe<Door>("Door")
//           .field("speed", &Door::speed)          // bool, int, float, string, Color, Vec2,
//           .field("panel", &Door::panel)          // Vec3, ObjectRef, Ref<T>, std::vector<...>
//           .method("Open", &Door::Open)           // void()
//           .method("Say", &Door::Say)             // void(const std::string&): a text argument
//           .done();
//   }
//
// A derived class names its base: Describe<Spot1, SpotBase>("Spot1"); the base's fields and
// methods come first and the base must be registered before it.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"
#include "SceneObject.h"
#include "Untrusted.h"

namespace umbral {

namespace internal {

// Declared without a body on purpose: a member whose type has no specialization below stops the
// build at Describe::field() instead of failing when a scene loads. A specialization supplies
// `type` (or typeName()), read() from scene data, write() back to it, and copy() for cloning.
template <class T>
struct Codec;

/// A float as the shortest decimal that reads back as the same float (0.3, not 0.30000001).
double shortFloat(float v);
/// A JSON number as a float; FieldError for anything else, including numbers a float cannot hold.
float toFloat(const nlohmann::json& j, const char* what);

template <>
struct Codec<bool> {
    static constexpr const char* type = "bool";
    static bool read(const nlohmann::json& j, const RefResolver&) {
        if (!j.is_boolean()) throw FieldError("expected true or false, got " + brief(j));
        return j.get<bool>();
    }
    static nlohmann::json write(bool v) { return v; }
    static bool copy(bool v, const RefMapper&) { return v; }
};

// Strict about the JSON kind: 3.0 is a floating-point number to the parser and is refused,
// although its value is whole. 2147483647 still fits; 2147483648 is one past INT32_MAX and throws
// rather than wrapping to a negative number.
template <>
struct Codec<int> {
    static constexpr const char* type = "int";
    static int read(const nlohmann::json& j, const RefResolver&) {
        if (j.is_number_integer()) {
            const auto v = j.get<long long>();
            if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
            throw FieldError("integer out of range: " + brief(j));
        }
        if (j.is_number_unsigned()) throw FieldError("integer out of range: " + brief(j));
        throw FieldError("expected an integer, got " + brief(j));
    }
    static nlohmann::json write(int v) { return v; }
    static int copy(int v, const RefMapper&) { return v; }
};

template <>
struct Codec<float> {
    static constexpr const char* type = "float";
    static float read(const nlohmann::json& j, const RefResolver&) { return toFloat(j, "the value"); }
    // Goes through shortFloat because a plain conversion to double would expose the float's
    // rounding error in the written text.
    static nlohmann::json write(float v) { return shortFloat(v); }
    static float copy(float v, const RefMapper&) { return v; }
};

template <>
struct Codec<std::string> {
    static constexpr const char* type = "string";
    static std::string read(const nlohmann::json& j, const RefResolver&) {
        if (!j.is_string()) throw FieldError("expected a string, got " + brief(j));
        return j.get<std::string>();
    }
    static nlohmann::json write(const std::string& v) { return v; }
    static std::string copy(const std::string& v, const RefMapper&) { return v; }
};

float readUnit(const nlohmann::json& j);

template <>
struct Codec<Color> {
    static constexpr const char* type = "colour";
    static Color read(const nlohmann::json& j, const RefResolver&);
    static nlohmann::json write(const Color& c) {
        return nlohmann::json::array({shortFloat(c.r), shortFloat(c.g), shortFloat(c.b), shortFloat(c.a)});
    }
    static Color copy(const Color& c, const RefMapper&) { return c; }
};

template <>
struct Codec<Vec2> {
    static constexpr const char* type = "vec2";
    static Vec2 read(const nlohmann::json& j, const RefResolver&);
    static nlohmann::json write(const Vec2& v) { return nlohmann::json::array({shortFloat(v.x), shortFloat(v.y)}); }
    static Vec2 copy(const Vec2& v, const RefMapper&) { return v; }
};

template <>
struct Codec<Vec3> {
    static constexpr const char* type = "vec3";
    static Vec3 read(const nlohmann::json& j, const RefResolver&);
    static nlohmann::json write(const Vec3& v) {
        return nlohmann::json::array({shortFloat(v.x), shortFloat(v.y), shortFloat(v.z)});
    }
    static Vec3 copy(const Vec3& v, const RefMapper&) { return v; }
};

template <>
struct Codec<ObjectRef> {
    static constexpr const char* type = "object";
    // Null is the way to write "no object" and gives an empty reference. A path is resolved at
    // once through the resolver, so the object it names must already exist when fields are read; a
    // wrong path throws from there.
    static ObjectRef read(const nlohmann::json& j, const RefResolver& r) {
        if (j.is_null()) return {};
        if (!j.is_string()) throw FieldError("expected an object path or null, got " + brief(j));
        return r.object(j.get<std::string>());
    }
    static nlohmann::json write(const ObjectRef& o);
    static ObjectRef copy(const ObjectRef& o, const RefMapper& m) { return m.map(o); }
};

/// "Path" or "Path#N": the object and which of its components of the wanted type (from 0).
std::pair<std::string, int> splitComponentPath(const std::string& text);

// A component reference is written as its object's path plus a position among the components that
// are a T, counted from 0 with dynamic_cast, so classes derived from T count too. read() and
// write() must count in the same way, or a written reference would come back as another component.
template <class T>
struct Codec<Ref<T>> {
    static constexpr const char* type = "%";
    static Ref<T> read(const nlohmann::json& j, const RefResolver& r) {
        if (j.is_null()) return {};
        if (!j.is_string()) throw FieldError("expected an object path or null, got " + brief(j));
        auto [path, nth] = splitComponentPath(j.get<std::string>());
        const ObjectRef obj = r.object(path);
        int seen = 0;
        // The counter moves only on a component that is a T. For "Door#1" on an object holding a
        // sprite and two T's, the sprite is passed over, the first T compares 0 with 1 and raises
        // the counter, and the second compares 1 with 1 and is returned. The resolver throws on an
        // unknown path, so `obj` is expected to be live here.
        for (const auto& c : obj.get()->components())
            if (dynamic_cast<T*>(c.get()) && seen++ == nth) return Ref<T>(obj, c->slot());
        throw FieldError("object '" + path + "' has no such component (" + j.get<std::string>() + ")");
    }
    static nlohmann::json write(const Ref<T>& ref) {
        const T* t = ref.get();
        // A reference whose component is gone is written as null, just like one that was never
        // set.
        if (!t) return nullptr;
        int nth = 0;
        for (const auto& c : t->object().components()) {
            if (c.get() == t) break;
            if (dynamic_cast<T*>(c.get())) ++nth;
        }
        std::string path = t->object().path();
        // The first match gets no suffix, so the usual reference stays a plain path; the second T
        // on "Door" is written "Door#1".
        if (nth > 0) path += "#" + std::to_string(nth);
        return path;
    }
    // Only the object is mapped and the slot is kept. This relies on Engine::instantiate giving a
    // copied component the same slot as its original.
    static Ref<T> copy(const Ref<T>& ref, const RefMapper& m) { return Ref<T>(m.map(ref.object()), ref.slot()); }
};

template <class E>
struct Codec<std::vector<E>> {
    // Built from the element's `type` constant, which this specialization itself lacks, so a list
    // of lists does not compile as a field.
    static std::string typeName() { return std::string("list<") + Codec<E>::type + ">"; }
    static std::vector<E> read(const nlohmann::json& j, const RefResolver& r) {
        if (!j.is_array()) throw FieldError("expected a list, got " + brief(j));
        std::vector<E> out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                out.push_back(Codec<E>::read(j[i], r));
            } catch (const FieldError& e) {
                // Puts the position, from 0, in front of the element's own message: a number as
                // third entry of a text list reports "item 2: expected a string, got ...". One bad
                // item rejects the whole list.
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        return out;
    }
    static nlohmann::json write(const std::vector<E>& v) {
        auto out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(Codec<E>::write(e));
        return out;
    }
    static std::vector<E> copy(const std::vector<E>& v, const RefMapper& m) {
        std::vector<E> out;
        out.reserve(v.size());
        // Goes element by element through the codec rather than copying the vector, so references
        // in a list are mapped to the clone's own objects.
        for (const auto& e : v) out.push_back(Codec<E>::copy(e, m));
        return out;
    }
};

/// Named boolean flags, {"walk": true}.
template <>
struct Codec<std::map<std::string, bool>> {
    static constexpr const char* type = "flags";
    static std::map<std::string, bool> read(const nlohmann::json& j, const RefResolver&) {
        if (!j.is_object()) throw FieldError("expected an object of flags, got " + brief(j));
        std::map<std::string, bool> out;
        for (const auto& [k, v] : j.items()) {
            // No conversion from numbers or text: {"walk": 1} is refused, and the message names
            // the flag because the caller knows only the field.
            if (!v.is_boolean()) throw FieldError("flag '" + k + "' must be true or false");
            out[k] = v.get<bool>();
        }
        return out;
    }
    static nlohmann::json write(const std::map<std::string, bool>& v) { return nlohmann::json(v); }
    static std::map<std::string, bool> copy(const std::map<std::string, bool>& v, const RefMapper&) { return v; }
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// Picks typeName() where the codec computes its name, as lists do, and the `type` constant
// elsewhere. The result becomes FieldInfo::typePattern, with "%" still standing in for a component
// class.
template <class M>
std::string codecTypeName() {
    if constexpr (requires { Codec<M>::typeName(); })
        return Codec<M>::typeName();
    else
        return Codec<M>::type;
}

// The class a field refers to, looked for through lists as well: both Ref<Door> and
// std::vector<Ref<Door>> give Door, while float or ObjectRef gives nothing. Strings and flag maps
// also have a value_type, so they are excluded by name from being treated as lists.
template <class M>
std::optional<std::type_index> refTarget() {
    if constexpr (IsRef<M>::value) {
        return std::type_index(typeid(typename IsRef<M>::Target));
    } else if constexpr (requires { typename M::value_type; } && !std::is_same_v<M, std::string> &&
                         !std::is_same_v<M, std::map<std::string, bool>>) {
        return refTarget<typename M::value_type>();
    } else {
        return std::nullopt;
    }
}

}  // namespace internal

// Collects a ClassInfo step by step; the calls return the builder so they can be chained, ending
// with done(). Only what T itself adds belongs here, since the registry puts the base's fields and
// methods in front.
template <class T, class Base = Component>
class Describe {
    static_assert(std::is_base_of_v<Base, T>, "the base named in Describe must be a base of the class");

public:
    explicit Describe(std::string name) {
        info_.name = std::move(name);
        info_.type = typeid(T);
        // A class directly under Component records no base, so `base` is set only when there is
        // another described class to inherit fields and methods from.
        if constexpr (!std::is_same_v<Base, Component>) info_.base = std::type_index(typeid(Base));
        // An abstract class, or one without a default constructor, keeps `make` empty. It can
        // still serve as a described base, but Engine::addComponent throws if asked to add it.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info_.make = [] { return std::unique_ptr<Component>(new T()); };
            // The pool's blocks are aligned to 16 bytes. A class that needs more gets no
            // `construct`, which sends Engine::makeComponent to `make` and the heap.
            if constexpr (alignof(T) <= 16) {
                info_.construct = [](void* where) -> Component* { return new (where) T(); };
                // Must be the size of the complete class: the engine allocates the block by it and
                // later releases the block by the same number.
                info_.size = sizeof(T);
            }
        }
        // A class that overrides none of these (nor does a base of its) is never called for them.
        info_.handlesStep = !std::is_same_v<decltype(&T::onStep), void (Component::*)()>;
        // The type of &T::onFrame names the class that declares the function T ends up with.
        // Inherited untouched from Component it is a Component member pointer; overridden in T or
        // in a class between, it is not, and the flag becomes true.
        info_.handlesFrame = !std::is_same_v<decltype(&T::onFrame), void (Component::*)()>;
        info_.handlesLateFrame = !std::is_same_v<decltype(&T::onLateFrame), void (Component::*)()>;
        info_.handlesGui = !std::is_same_v<decltype(&T::onGui), void (Component::*)(Gui&)>;
    }

    // Wraps a member pointer in three closures that hide T and M, so the loader and cloning can
    // handle fields through Component alone. They cast without a check, so they must be given
    // components that really are a T.
    template <class M>
    Describe& field(std::string name, M T::*member) {
        using C = internal::Codec<M>;
        FieldInfo f;
        f.name = std::move(name);
        f.typePattern = internal::codecTypeName<M>();
        f.componentType = internal::refTarget<M>();
        f.read = [member](Component& c, const nlohmann::json& j, const RefResolver& r) {
            // If the codec throws, the assignment does not happen and the member keeps the value
            // it had, normally its default.
            static_cast<T&>(c).*member = C::read(j, r);
        };
        f.write = [member](const Component& c) { return C::write(static_cast<const T&>(c).*member); };
        f.copy = [member](Component& to, const Component& from, const RefMapper& m) {
            static_cast<T&>(to).*member = C::copy(static_cast<const T&>(from).*member, m);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// Marks the field just described as the translation of `source` into `language`
    /// (ClassInfo.h, FieldInfo::translationOf): left out of the scene, it comes from the catalog.
    Describe& translationOf(std::string source, std::string language) {
        // Acts on the last field added, so it must directly follow a field() call; with no field
        // yet there is no last element to mark. The name in `source` is stored as given and not
        // checked here.
        info_.fields.back().translationOf = std::move(source);
        info_.fields.back().language = std::move(language);
        return *this;
    }

    // A method without a text parameter is wrapped to the common signature, and the text passed by
    // the caller is dropped.
    Describe& method(std::string name, void (T::*fn)()) {
        info_.methods.push_back(
            {std::move(name), false, [fn](Component& c, const std::string&) { (static_cast<T&>(c).*fn)(); }, {}});
        return *this;
    }

    Describe& method(std::string name, void (T::*fn)(const std::string&)) {
        info_.methods.push_back(
            {std::move(name), true, [fn](Component& c, const std::string& a) { (static_cast<T&>(c).*fn)(a); }, {}});
        return *this;
    }

    // Takes text methods that receive their argument by value; they are registered exactly like
    // those taking a const reference, and the method works on its own copy.
    Describe& method(std::string name, void (T::*fn)(std::string)) {
        info_.methods.push_back(
            {std::move(name), true, [fn](Component& c, const std::string& a) { (static_cast<T&>(c).*fn)(a); }, {}});
        return *this;
    }

    /// A scene the class's own code loads, when the bool field `when` (if given) is set.
    Describe& loads(std::string scene, std::string when = {}) {
        info_.loads.push_back({std::move(scene), std::move(when)});
        return *this;
    }
    /// A scene that the method `name` (already described) loads.
    Describe& methodLoads(const std::string& name, std::string scene) {
        // Searches only the methods described so far by this class; inherited ones are not in the
        // list yet. With two methods of one name the first gets the scene. No match throws while
        // the class is being described, so a misspelt name shows up before any scene is loaded.
        for (MethodInfo& m : info_.methods)
            if (m.name == name) {
                m.loads.push_back(std::move(scene));
                return *this;
            }
        throw std::logic_error(info_.name + ": describe the method " + name + " before what it loads");
    }
    /// A check of the fields together, run when a scene is loaded.
    Describe& check(std::optional<FieldFault> (*fn)(const T&)) {
        // Adapts the typed check to the Component signature. There is one check per class: a
        // second call replaces the first.
        info_.check = [fn](const Component& c) { return fn(static_cast<const T&>(c)); };
        return *this;
    }

    // Moves the description out, so it has to be the last call on the builder.
    ClassInfo done() { return std::move(info_); }

private:
    ClassInfo info_;
};

}  // namespace umbral
