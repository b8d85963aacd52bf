// The camera item's use: photographs the first of the four framed spots (in the order 1 to 4)
// that the boy stands in and counts it; anywhere else only the first spot's flash and its
// "not here" dialogue. The bag closes after every use.
#pragma once

#include <array>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class ContadorCuadros;
class EnCuadro;
class Inventory;

class CamaraScript : public Component {
public:
    static ClassInfo describe();

    void onStart() override;
    void UsarCamara();

private:
    Ref<Inventory> inventory_;
    std::array<Ref<EnCuadro>, 4> spots_;
    Ref<ContadorCuadros> contador_;
};

}  // namespace umbral
