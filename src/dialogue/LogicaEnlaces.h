// Link buttons: each button passes its web address as the argument.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class LogicaEnlaces : public Component {
public:
    static ClassInfo describe();

    void EnlaceBotones(const std::string& enlace);
};

}  // namespace umbral
