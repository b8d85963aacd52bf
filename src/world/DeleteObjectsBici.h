// Something of the ride (an obstacle, a car) that removes itself once it reaches the area
// tagged "DeleteObjects" behind the play area.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class DeleteObjectsBici : public Component {
public:
    static ClassInfo describe();

    void onTriggerEnter(const Contact& other) override;
};

}  // namespace umbral
