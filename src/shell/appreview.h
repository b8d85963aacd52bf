// Asks the store, once, for its in-app review prompt; any failure ends quietly.
#pragma once

#include <optional>

#include "ClassInfo.h"
#include "Component.h"
#include "Review.h"

namespace umbral {

class appreview : public Component {
public:
    static ClassInfo describe();

    void onStart() override;

private:
    // The store client is the engine's review service, looked up at each step so a service
    // swapped in meanwhile is never used through a stale pointer.
    std::optional<ReviewInfo> reviewInfo;
    Routine RequestReview();
};

}  // namespace umbral
