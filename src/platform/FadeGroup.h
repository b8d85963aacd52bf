// A fade group: one opacity (0 to 1) that multiplies everything drawn under its object.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class FadeGroup : public Component {
public:
    static ClassInfo describe();

    float alpha = 1.0f;

    /// Opacity is always kept within 0 to 1.
    void setAlpha(float a) { alpha = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
};

}  // namespace umbral
