// Shows a number that a script keeps as the frame of a picture: every frame, after the scripts
// have run, the frame of this object's Image (or else Sprite) is set to a whole-number field of
// a component, read through its registered description. A padlock's wheel shows the digit its
// script holds, whatever the wheel's animation flags say.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class FrameFromField : public Component {
public:
    static ClassInfo describe();

    ObjectRef source;       // the object whose component holds the number; none: this object
    std::string component;  // its class name ("CerraduraScript")
    std::string field;      // a registered int, float or bool field ("numeros")
    int offset = 0;         // added to the number (a sheet whose first frame is not 0)

    void onLateFrame() override;

    /// The number now, or false when the source, its component or the field is missing.
    [[nodiscard]] bool read(int& value) const;

private:
    bool warned_ = false;
};

}  // namespace umbral
