// Removes the exam from the scene as soon as it starts.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class ExamenScript : public Component {
public:
    static ClassInfo describe();

    ObjectRef examen;

    void onStart() override;
};

}  // namespace umbral
