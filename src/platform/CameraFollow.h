// Keeps the view on a target (the boy): every frame, after everything else has moved, the
// follow eases its own object toward the target and keeps the view inside the scene's bounds.
// Put it on the object that carries the Camera, or on a parent of it (a rig): the camera's own
// position under the rig is then free for the animation clips of the scripts' camera cues
// (a shake or a rise adds its offset to wherever the follow has brought the rig).
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "Math.h"

namespace umbral {

class CameraFollow : public Component {
public:
    static ClassInfo describe();

    ObjectRef target;           // none: the active object tagged "Player"
    Vec2 offset{0.0f, 0.0f};    // where the target sits seen from the view's centre, world units
    float smoothTime = 0.3f;    // seconds to close about two thirds of the gap; 0 snaps
    Vec2 deadZone{0.0f, 0.0f};  // half sizes of a box around the centre the target moves in freely
    bool followX = true;
    bool followY = false;
    // Bounds of what the view may show, world units; an empty range (left >= right, bottom >=
    // top) leaves that axis unbounded. A view wider than its bounds sits at their middle.
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    bool hold = false;  // the view stays where it is (a cutscene, a stop)

    void Hold() { hold = true; }
    void Release() { hold = false; }

    void onLateFrame() override;

    /// A view centre moved inside the bounds, for a view of half sizes `halfView`.
    [[nodiscard]] Vec2 clampToBounds(Vec2 centre, Vec2 halfView) const;

private:
    [[nodiscard]] const SceneObject* findTarget();
    [[nodiscard]] Vec2 halfView() const;
    ObjectRef found_;
    bool placed_ = false;
};

}  // namespace umbral
