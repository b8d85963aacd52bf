// A simple figure that turns the other way while the boy is near.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class Sprite;

class IAbasica : public Component {
public:
    static ClassInfo describe();

    Ref<Sprite> sprite;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
