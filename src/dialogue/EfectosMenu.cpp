/*
 * A button handler that switches its effect object on and leaves it on, since nothing here turns
 * it off.
 */
#include "dialogue/EfectosMenu.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo EfectosMenu::describe() {
    return Describe<EfectosMenu>("EfectosMenu")
        .field("EfectoJugar", &EfectosMenu::EfectoJugar)
        .method("JuagrBoton", &EfectosMenu::JuagrBoton)
        .done();
}

void EfectosMenu::JuagrBoton() { EfectoJugar.setActive(true); }

}  // namespace umbral
