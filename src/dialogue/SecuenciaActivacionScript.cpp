/*
 * Each of the three slots has a flag, a delay and an object, and onStart schedules one timed call
 * for each slot whose flag is set. The delays run side by side, not one after another: with 2, 5
 * and 3 s, the third object appears before the second.
 */
#include "dialogue/SecuenciaActivacionScript.h"

#include "Describe.h"

namespace umbral {

ClassInfo SecuenciaActivacionScript::describe() {
    using S = SecuenciaActivacionScript;
    return Describe<S>("SecuenciaActivacionScript")
        .field("ObjetoBool_1", &S::ObjetoBool_1)
        .field("Tiempo_1", &S::Tiempo_1)
        .field("Objeto_1", &S::Objeto_1)
        .field("ObjetoBool_2", &S::ObjetoBool_2)
        .field("Tiempo_2", &S::Tiempo_2)
        .field("Objeto_2", &S::Objeto_2)
        .field("ObjetoBool_3", &S::ObjetoBool_3)
        .field("Tiempo_3", &S::Tiempo_3)
        .field("Objeto_3", &S::Objeto_3)
        .method("ApareceObjeto_1", &S::ApareceObjeto_1)
        .method("ApareceObjeto_2", &S::ApareceObjeto_2)
        .method("ApareceObjeto_3", &S::ApareceObjeto_3)
        .done();
}

// The flags and delays are read only here, so changing one afterwards has no effect on the
// schedule.
void SecuenciaActivacionScript::onStart() {
    if (ObjetoBool_1) invoke("ApareceObjeto_1", Tiempo_1);
    if (ObjetoBool_2) invoke("ApareceObjeto_2", Tiempo_2);
    if (ObjetoBool_3) invoke("ApareceObjeto_3", Tiempo_3);
}

// These check neither flag nor delay, so a direct call shows the object at once.
void SecuenciaActivacionScript::ApareceObjeto_1() { Objeto_1.setActive(true); }
void SecuenciaActivacionScript::ApareceObjeto_2() { Objeto_2.setActive(true); }
void SecuenciaActivacionScript::ApareceObjeto_3() { Objeto_3.setActive(true); }

}  // namespace umbral
