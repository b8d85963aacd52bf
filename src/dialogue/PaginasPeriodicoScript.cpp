#include "dialogue/PaginasPeriodicoScript.h"

#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"

namespace umbral {

ClassInfo PaginasPeriodicoScript::describe() {
    using S = PaginasPeriodicoScript;
    return Describe<S>("PaginasPeriodicoScript")
        .field("Texto_1", &S::Texto_1)
        .field("Texto_2", &S::Texto_2)
        .field("Texto_3", &S::Texto_3)
        .field("Texto_4", &S::Texto_4)
        .field("Texto_5", &S::Texto_5)
        .field("Texto_6", &S::Texto_6)
        .field("pagina", &S::pagina)
        .field("FadeNegro", &S::FadeNegro)
        .field("NullScreemBoton", &S::NullScreemBoton)
        .field("FadeQuitarPeriodico", &S::FadeQuitarPeriodico)
        .field("AudioPag", &S::AudioPag)
        .method("botonSigPagina", &S::botonSigPagina)
        .method("Paginas1", &S::Paginas1)
        .method("QuitarNullBoton", &S::QuitarNullBoton)
        .method("LoadScene", &S::LoadScene)
        .loads("Scena_Alternative_3")
        .done();
}

void PaginasPeriodicoScript::onStart() {
    invoke("Paginas1", 6.5);
    invoke("QuitarNullBoton", 7.5);
}

void PaginasPeriodicoScript::Paginas1() {
    if (auto* s = AudioPag.get()) s->Play();
    pagina = 1;
}

void PaginasPeriodicoScript::QuitarNullBoton() { NullScreemBoton.setActive(false); }

void PaginasPeriodicoScript::botonSigPagina() {
    // Until the first page is up a press would turn past a headline nobody has read yet.
    if (!canNextPag || pagina == 0) return;
    if (pagina == 6) {
        pagina = 7;  // the last press closes the paper without a page sound
        return;
    }
    if (auto* s = AudioPag.get()) s->Play();
    ++pagina;
}

void PaginasPeriodicoScript::LoadScene() { engine().loadScene("Scena_Alternative_3"); }

void PaginasPeriodicoScript::onFrame() {
    const ObjectRef* textos[6] = {&Texto_1, &Texto_2, &Texto_3, &Texto_4, &Texto_5, &Texto_6};
    if (pagina >= 1 && pagina <= 6) {
        if (pagina > 1) textos[pagina - 2]->setActive(false);
        textos[pagina - 1]->setActive(true);
    } else if (pagina == 7) {
        // Repeated every frame: the first of these calls, 3.5 s after the end, does the load.
        Texto_6.setActive(false);
        FadeNegro.setActive(true);
        FadeQuitarPeriodico.setActive(true);
        invoke("LoadScene", 3.5);
        canNextPag = false;
    }
}

}  // namespace umbral
