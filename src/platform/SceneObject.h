// A scene object: name, tag, active flag, position, parent and children, components.
// Positions are kept relative to the parent; position() and setPosition() speak world units.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Component.h"
#include "Handle.h"
#include "Math.h"

namespace umbral {

class SceneObject {
public:
    SceneObject(Engine& engine, ObjectRef self, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] ObjectRef ref() const { return self_; }
    [[nodiscard]] Engine& engine() const { return *engine_; }

    /// Switches the object on or off. Switching off reports the leave of every contact of its
    /// colliders and ends the timed routines of its components.
    void setActive(bool active);
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }

    /// World position.
    [[nodiscard]] Vec3 position() const;
    void setPosition(Vec3 world);
    /// Moves the object by a world offset.
    void translate(float dx, float dy, float dz = 0.0f);
    [[nodiscard]] Vec3 localPosition() const { return local_; }
    void setLocalPosition(Vec3 local) { local_ = local; }

    [[nodiscard]] ObjectRef parent() const { return parent_; }
    [[nodiscard]] const std::vector<ObjectRef>& children() const { return children_; }
    /// Moves the object under a new parent (none: a root), keeping its world position.
    void setParent(ObjectRef parent);
    /// The path of names from the root, "Canvas/Panel/Button".
    [[nodiscard]] std::string path() const;
    /// A direct child by name, or none.
    [[nodiscard]] ObjectRef child(std::string_view name) const;

    /// Survives scene loads (applies to the whole hierarchy from its root).
    [[nodiscard]] bool keepsAcrossLoads() const { return keepAcrossLoads_; }
    /// Set while the object waits for its destruction at the end of the frame.
    [[nodiscard]] bool destroyRequested() const { return destroyRequested_; }
    /// A template lives outside the scene: never updated, never found, only cloned.
    [[nodiscard]] bool isTemplate() const { return template_; }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The first component of type T, or nullptr.
    template <class T>
    [[nodiscard]] T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// A checked handle to the first component of type T (missing if there is none).
    template <class T>
    [[nodiscard]] Ref<T> getRef() const {
        for (const auto& c : components_)
            if (dynamic_cast<T*>(c.get())) return Ref<T>(self_, c->slot());
        return {};
    }

private:
    friend class Engine;
    friend class SceneBuilder;
    friend Component* resolveComponent(const ObjectRef&, uint16_t);
    Engine* engine_;
    ObjectRef self_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set by the engine when the object enters the scene
    Vec3 local_;
    ObjectRef parent_;
    std::vector<ObjectRef> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool keepAcrossLoads_ = false;
    bool destroyRequested_ = false;
    bool dying_ = false;  // being destroyed now, with its children
    bool template_ = false;
    bool inScene_ = false;         // wired into the hierarchy (not a template, not yet freed)
    uint32_t pendingTimers_ = 0;   // its entries in the engine's call queue
    uint32_t routineEntries_ = 0;  // its entries in the engine's routine list, ended or not
};

}  // namespace umbral
