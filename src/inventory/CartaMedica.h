// The medical letter: opening it does what the hat does, through the hat found by its tag.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class FuncionalidadGorro;

class CartaMedica : public Component {
public:
    static ClassInfo describe();

    void Open();

    void onStart() override;
    void onFrame() override;

private:
    Ref<FuncionalidadGorro> funcionalidadGorro;  // on "gorro", looked up again every frame
    bool avisado = false;                        // the missing hat was logged once
    void buscar();
};

}  // namespace umbral
