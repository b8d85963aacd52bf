/*
 * Chooses the active conversation object from two latches; the setters only store a flag, and the
 * per-frame check does the switching.
 */
#include "dialogue/CosasParaIrseScript.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo CosasParaIrseScript::describe() {
    using S = CosasParaIrseScript;
    return Describe<S>("CosasParaIrseScript")
        .field("Cosa_1", &S::Cosa_1)
        .field("Cosa_2", &S::Cosa_2)
        .field("DialogoComienzo", &S::DialogoComienzo)
        .field("DialogoObjetivo", &S::DialogoObjetivo)
        .field("DialogoFaltaComida", &S::DialogoFaltaComida)
        .field("DialogoFaltaPastilla", &S::DialogoFaltaPastilla)
        .method("CosaUnoTrue", &S::CosaUnoTrue)
        .method("CosaDosTrue", &S::CosaDosTrue)
        .done();
}

void CosasParaIrseScript::CosaUnoTrue() { Cosa_1 = true; }
void CosasParaIrseScript::CosaDosTrue() { Cosa_2 = true; }

void CosasParaIrseScript::onFrame() {
    // Either reminder may be up by now, so both are hidden: with Cosa_2 set first and Cosa_1
    // later, it is DialogoFaltaPastilla that goes.
    if (Cosa_1 && Cosa_2) {
        DialogoObjetivo.setActive(true);
        DialogoFaltaComida.setActive(false);
        DialogoFaltaPastilla.setActive(false);
    }
    if (Cosa_1 && !Cosa_2) {
        // The opening conversation is destroyed rather than hidden, so it cannot be offered again
        // afterwards.
        DialogoFaltaComida.setActive(true);
        engine().destroy(DialogoComienzo);
    }
    if (Cosa_2 && !Cosa_1) {
        DialogoFaltaPastilla.setActive(true);
        engine().destroy(DialogoComienzo);
    }
}

}  // namespace umbral
