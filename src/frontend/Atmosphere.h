// The particles of a Particles component for one frame, as items in canvas pixels. Each
// particle's place is worked out from game time alone (nothing is stored between frames).
#pragma once

#include <vector>

#include "Math.h"
#include "frontend/SceneView.h"

namespace umbral {

class Particles;

namespace view {

/// Appends the particles of `p`, whose area is centred at world `centre`, seen through `cam`
/// at game time `t`, faded by `fade`. Off-screen particles are left out.
void particleItems(const Particles& p, Vec2 centre, double t, const CameraView& cam, float fade,
                   std::vector<Item>& out);

}  // namespace view
}  // namespace umbral
