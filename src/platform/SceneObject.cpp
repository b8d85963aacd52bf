/*
 * Keeps an object's place in a tree and turns its parent-relative offset into world units by
 * summing offsets up the parent chain. Parents are reached through handles, and a handle that
 * yields null ends each walk. Changes of the active flag or the parent go through the engine,
 * which is also given the parent's active state.
 */
#include "SceneObject.h"

#include <algorithm>

#include "Engine.h"

namespace umbral {

SceneObject::SceneObject(Engine& engine, ObjectRef self, std::string name)
    : engine_(&engine), self_(self), name_(std::move(name)) {}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const SceneObject* p = parent_.get();
    engine_->refreshActive(*this, p ? p->activeInHierarchy_ : true);
}

Vec3 SceneObject::position() const {
    Vec3 p = local_;
    for (const SceneObject* o = parent_.get(); o; o = o->parent_.get()) p = p + o->local_;
    return p;
}

void SceneObject::setPosition(Vec3 world) {
    const SceneObject* p = parent_.get();
    // World x 5 under a parent at world x 3 stores 2.
    local_ = p ? world - p->position() : world;
}

void SceneObject::translate(float dx, float dy, float dz) {
    local_.x += dx;
    local_.y += dy;
    local_.z += dz;
}

void SceneObject::setParent(ObjectRef parent) {
    if (parent == parent_) return;
    for (const SceneObject* o = parent.get(); o; o = o->parent_.get())
        if (o == this) return;  // would make a loop
    // Read before detach, because position() sums over the current parent chain; setPosition()
    // then works out the offset under the new one.
    const Vec3 world = position();
    engine_->detach(*this);
    engine_->attach(*this, parent);
    setPosition(world);
    const SceneObject* p = parent_.get();
    engine_->refreshActive(*this, p ? p->activeInHierarchy_ : true);
}

std::string SceneObject::path() const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = this; o; o = o->parent_.get()) chain.push_back(o);
    std::string out = chain.back()->template_ ? "@templates" : "";
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

ObjectRef SceneObject::child(std::string_view name) const {
    for (const auto& c : children_)
        if (const SceneObject* o = c.get(); o && o->name_ == name) return c;
    return {};
}

}  // namespace umbral
