// An interface button. A press, a release and a click each run a list of bindings: a public
// method of a component, by its registered name, with an optional text argument.
#pragma once

#include <string>
#include <vector>

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

struct MethodInfo;

struct ButtonBinding {
    ObjectRef target;
    uint16_t slot = 0;
    const MethodInfo* method = nullptr;
    std::string arg;
};

class Button : public Component {
public:
    static ClassInfo describe();

    std::vector<ButtonBinding> onPress;
    std::vector<ButtonBinding> onRelease;
    std::vector<ButtonBinding> onClick;
    bool interactable = true;
    Vec2 size{100.0f, 60.0f};  // canvas pixels, for pointer hits

    /// Runs a binding list; a missing target is skipped.
    void run(const std::vector<ButtonBinding>& bindings) const;
};

}  // namespace umbral
