// An item button that only marks what the item is; other scripts decide what it does.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class LlaveTuboScript : public Component {
public:
    static ClassInfo describe();
};

}  // namespace umbral
