#include "CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "Camera.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo CameraFollow::describe() {
    return Describe<CameraFollow>("CameraFollow")
        .field("target", &CameraFollow::target)
        .field("offset", &CameraFollow::offset)
        .field("smoothTime", &CameraFollow::smoothTime)
        .field("deadZone", &CameraFollow::deadZone)
        .field("followX", &CameraFollow::followX)
        .field("followY", &CameraFollow::followY)
        .field("left", &CameraFollow::left)
        .field("right", &CameraFollow::right)
        .field("bottom", &CameraFollow::bottom)
        .field("top", &CameraFollow::top)
        .field("hold", &CameraFollow::hold)
        .method("Hold", &CameraFollow::Hold)
        .method("Release", &CameraFollow::Release)
        .done();
}

namespace {

// The range a centre may take so that a view of half size `half` stays within [lo, hi].
float clampAxis(float c, float half, float lo, float hi) {
    if (!(lo < hi)) return c;
    if (hi - lo <= 2 * half) return (lo + hi) / 2;
    return std::clamp(c, lo + half, hi - half);
}

// Moves `c` only as far as needed to bring `t` back within `dz` of it.
float deadZoneGoal(float c, float t, float dz) {
    if (t > c + dz) return t - dz;
    if (t < c - dz) return t + dz;
    return c;
}

}  // namespace

Vec2 CameraFollow::clampToBounds(Vec2 c, Vec2 half) const {
    return {clampAxis(c.x, half.x, left, right), clampAxis(c.y, half.y, bottom, top)};
}

const SceneObject* CameraFollow::findTarget() {
    if (const SceneObject* t = target.get()) return t;
    if (!target.isNone()) return nullptr;  // the named target is gone: stay
    if (!found_.activeInHierarchy()) found_ = engine().findWithTag("Player");
    return found_.get();
}

Vec2 CameraFollow::halfView() const {
    // The camera is on this object or on a child of it (the rig form).
    const Camera* cam = object().getComponent<Camera>();
    if (!cam)
        for (const ObjectRef& k : object().children())
            if (const SceneObject* child = k.get(); child && (cam = child->getComponent<Camera>())) break;
    const float h = cam && cam->size > 0 ? cam->size : 2.5f;
    return {h * 2.0f, h};  // the canvas is twice as wide as it is high
}

void CameraFollow::onLateFrame() {
    if (hold) return;
    const SceneObject* t = findTarget();
    if (!t) return;
    const Vec3 here = object().position();
    const Vec3 tp = t->position();
    Vec2 goal{here.x, here.y};
    if (followX) goal.x = deadZoneGoal(here.x, tp.x + offset.x, std::max(0.0f, deadZone.x));
    if (followY) goal.y = deadZoneGoal(here.y, tp.y + offset.y, std::max(0.0f, deadZone.y));
    Vec2 next = goal;
    if (placed_ && smoothTime > 0) {
        // Exponential easing: the same path whatever the frame rate, and no overshoot.
        const float k = 1.0f - static_cast<float>(std::exp(-engine().time().delta() / smoothTime));
        next = {here.x + (goal.x - here.x) * k, here.y + (goal.y - here.y) * k};
    }
    placed_ = true;  // the first frame puts the view on the target at once
    next = clampToBounds(next, halfView());
    object().setPosition({next.x, next.y, here.z});
}

}  // namespace umbral
