// While the boy is in the area: `objectDesactive` is shown (if `desactive`); on his first entry
// `objectRemove` is destroyed for good (if `destroy`).
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class RemoveEntorno : public Component {
public:
    static ClassInfo describe();

    bool destroy = false;
    ObjectRef objectRemove;
    bool desactive = false;
    ObjectRef objectDesactive;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
