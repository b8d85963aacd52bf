/*
 * Keeps an object's place in the tree: its local offset, active flag and parent. World positions
 * are summed up the parent chain on each call, while the engine does the relinking and passes
 * active changes down the tree.
 */
#include "GameObject.h"

#include <algorithm>

#include "Engine.h"

namespace umbral {

GameObject::GameObject(Engine& engine, ObjectRef self, std::string name)
    : engine_(&engine), self_(self), name_(std::move(name)) {}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const GameObject* p = parent_.get();
    engine_->refreshActive(*this, p ? p->activeInHierarchy_ : true);
}

Vec3 GameObject::position() const {
    Vec3 p = local_;
    for (const GameObject* o = parent_.get(); o; o = o->parent_.get()) p = p + o->local_;
    return p;
}

void GameObject::setPosition(Vec3 world) {
    const GameObject* p = parent_.get();
    // With the parent at x = 3, a world x of 5 is stored as 2.
    local_ = p ? world - p->position() : world;
}

void GameObject::translate(float dx, float dy, float dz) {
    local_.x += dx;
    local_.y += dy;
    local_.z += dz;
}

void GameObject::setParent(ObjectRef parent) {
    if (parent == parent_) return;
    // position() and path() climb until no parent is left, so a cycle would keep them from ending.
    for (const GameObject* o = parent.get(); o; o = o->parent_.get())
        if (o == this) return;  // would make a loop
    // Taken before the move, because the same local offset under another parent would give a
    // different world position.
    const Vec3 world = position();
    engine_->detach(*this);
    engine_->attach(*this, parent);
    setPosition(world);
    const GameObject* p = parent_.get();
    engine_->refreshActive(*this, p ? p->activeInHierarchy_ : true);
}

std::string GameObject::path() const {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = this; o; o = o->parent_.get()) chain.push_back(o);
    // The chain starts with this object, so back() exists and is the root.
    std::string out = chain.back()->template_ ? "@templates" : "";
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

ObjectRef GameObject::child(std::string_view name) const {
    for (const auto& c : children_)
        if (const GameObject* o = c.get(); o && o->name_ == name) return c;
    return {};
}

}  // namespace umbral
