#include "inventory/CartaMedica.h"

#include "Describe.h"
#include "Engine.h"
#include "inventory/Etiquetas.h"
#include "inventory/FuncionalidadGorro.h"

namespace umbral {

ClassInfo CartaMedica::describe() {
    return Describe<CartaMedica>("CartaMedica").method("Open", &CartaMedica::Open).done();
}

// Looked up at start as well, so an Open before the first frame finds the hat.
void CartaMedica::onStart() { buscar(); }
void CartaMedica::onFrame() { buscar(); }

void CartaMedica::buscar() {
    funcionalidadGorro = refConEtiqueta<FuncionalidadGorro>(engine(), "gorro");
    if (!funcionalidadGorro && !avisado) {
        avisado = true;
        logLine(engine(), "CartaMedica: no hat tagged gorro in this scene");
    }
}

void CartaMedica::Open() {
    if (auto* g = funcionalidadGorro.get()) g->UseGorro();
}

}  // namespace umbral
