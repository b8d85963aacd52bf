// The base of every component: the behaviour scripts and the engine's own parts
// (sprite, sound source, collider, ...). A component lives on one scene object and is driven by
// the engine through the virtual events below; see docs/engine.md for their exact order.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "Handle.h"
#include "Routine.h"

namespace umbral {

class Engine;
class SceneObject;
class Gui;
class Collider;
struct ClassInfo;

/// What a trigger event says about the other collider.
struct Contact {
    std::string tag;         // the other collider's object tag, as it was at the contact
    ObjectRef object;        // the other collider's object (may already be missing on a leave)
    Ref<Collider> collider;  // the other collider
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
    /// Components the engine makes live in its pool; this gives each back where it came from.
    static void operator delete(Component* c, std::destroying_delete_t);

    // --- Events, all on the one game thread -------------------------------------------------
    /// Once, when the object is first active after the component was made (at load, at clone,
    /// or at the first activation of an object made inactive).
    virtual void onCreate() {}
    /// Once, before the component's first frame or physics step, when its object is active.
    virtual void onStart() {}
    /// Every frame while the object is active and the component enabled.
    virtual void onFrame() {}
    /// Every physics step while the object is active and the component enabled.
    virtual void onStep() {}
    /// Another collider began to touch one of this object's colliders (one of them a trigger).
    virtual void onTriggerEnter(const Contact& /*other*/) {}
    /// The contact persists, reported once per physics step after the enter.
    virtual void onTriggerStay(const Contact& /*other*/) {}
    /// The contact ended: the colliders parted, or one of them was switched off or destroyed.
    virtual void onTriggerExit(const Contact& /*other*/) {}
    /// Every frame after the delayed calls and routines, when everything has moved (the camera
    /// follow uses it).
    virtual void onLateFrame() {}
    /// Immediate-mode interface drawing, once a frame after everything else.
    virtual void onGui(Gui& /*gui*/) {}
    /// The object became active or inactive in the hierarchy (engine parts use this).
    virtual void onActiveChanged(bool /*active*/) {}
    /// Just before the component is freed (engine parts use this to leave their systems).
    virtual void onRemove() {}

    // --- Where the component lives ---------------------------------------------------------
    [[nodiscard]] Engine& engine() const { return *engine_; }
    [[nodiscard]] SceneObject& object() const;
    [[nodiscard]] ObjectRef objectRef() const { return object_; }
    [[nodiscard]] uint16_t slot() const { return slot_; }
    [[nodiscard]] const ClassInfo& classInfo() const { return *class_; }
    /// A checked handle to this component.
    template <class T>
    [[nodiscard]] Ref<T> selfRef() const {
        return Ref<T>(object_, slot_);
    }

    /// Disabled components get no frames, steps, trigger events or drawing.
    bool enabled = true;
    [[nodiscard]] bool started() const { return started_; }
    [[nodiscard]] bool created() const { return created_; }

    // --- Conveniences that scripts use all the time ----------------------------------------
    /// Runs one of this component's methods, by its registered name, after `delay` game seconds.
    /// Never replaces or cancels an earlier call of the same name.
    void invoke(std::string_view method, double delay) const;
    /// Runs a method first after `first` seconds, then every `interval` seconds.
    void invokeEvery(std::string_view method, double first, double interval) const;
    /// Starts a timed routine owned by this component; its first step runs now.
    void startRoutine(Routine routine) const;
    /// Ends every timed routine of this component (safe from inside one of them).
    void stopAllRoutines() const;

private:
    friend class Engine;
    friend class SceneBuilder;
    // The flags first, beside `enabled` and the vtable pointer: a frame pass reads only these
    // before it calls, so one cache line of the component is all it touches for a skip.
    bool created_ = false;
    bool started_ = false;
    bool active_ = false;  // the object's activeInHierarchy, kept by the engine
    bool pooled_ = false;  // made in the engine's component pool
    uint16_t slot_ = 0;
    Engine* engine_ = nullptr;
    const ClassInfo* class_ = nullptr;
    ObjectRef object_;
};

}  // namespace umbral
