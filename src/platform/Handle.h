// Handles between objects. Nothing in a script holds a raw pointer to another object across
// frames: it holds an ObjectRef or a Ref<T>, which the engine checks for staleness on every use,
// so a destroyed object reads as missing instead of dangling.
//
//   ObjectRef     a scene object (index + generation; generation 0 means "none")
//   Ref<T>        a component of type T on a scene object (object handle + component slot)
#pragma once

#include <cstdint>

namespace umbral {

class Engine;
class SceneObject;
class Component;
struct Vec3;

/// A checked reference to a scene object. Every operation is a no-op on a missing object.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Engine* engine, uint32_t index, uint32_t generation)
        : engine_(engine), index_(index), generation_(generation) {}

    /// The object, or nullptr if it was never set or has been destroyed.
    [[nodiscard]] SceneObject* get() const;
    [[nodiscard]] bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }

    /// Show or hide the object (no effect when missing).
    void setActive(bool active) const;
    /// The object's own active flag (false when missing).
    [[nodiscard]] bool activeSelf() const;
    /// Active and every ancestor active (false when missing).
    [[nodiscard]] bool activeInHierarchy() const;

    [[nodiscard]] Engine* engine() const { return engine_; }
    [[nodiscard]] uint32_t index() const { return index_; }
    [[nodiscard]] uint32_t generation() const { return generation_; }
    [[nodiscard]] bool isNone() const { return generation_ == 0; }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.index_ == b.index_ && a.generation_ == b.generation_;
    }

private:
    Engine* engine_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

/// Resolves a component slot on a live object; nullptr when missing. Defined in Engine.cpp.
Component* resolveComponent(const ObjectRef& object, uint16_t slot);

/// A checked reference to a component of type T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(ObjectRef object, uint16_t slot) : object_(object), slot_(slot) {}

    /// The component, or nullptr if it is missing (never set, or its object destroyed).
    [[nodiscard]] T* get() const { return dynamic_cast<T*>(resolveComponent(object_, slot_)); }
    explicit operator bool() const { return get() != nullptr; }

    [[nodiscard]] const ObjectRef& object() const { return object_; }
    [[nodiscard]] uint16_t slot() const { return slot_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_ && a.slot_ == b.slot_; }

private:
    ObjectRef object_;
    uint16_t slot_ = 0;
};

}  // namespace umbral
