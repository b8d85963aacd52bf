// The newspaper, read page by page: the first page comes up after 6.5 s, the next-page button
// is free from 7.5 s, and the press after page 6 fades out and leaves for another scene.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SoundSource;

class PaginasPeriodicoScript : public Component {
public:
    static ClassInfo describe();

    ObjectRef Texto_1;
    ObjectRef Texto_2;
    ObjectRef Texto_3;
    ObjectRef Texto_4;
    ObjectRef Texto_5;
    ObjectRef Texto_6;
    int pagina = 0;  // 1 to 6; 7 is the end

private:
    bool canNextPag = true;  // the next-page button still works

public:
    ObjectRef FadeNegro;
    ObjectRef NullScreemBoton;  // covers the next-page button until 7.5 s
    ObjectRef FadeQuitarPeriodico;
    Ref<SoundSource> AudioPag;  // page turn

    void botonSigPagina();
    void Paginas1();
    void QuitarNullBoton();
    void LoadScene();

    void onStart() override;
    void onFrame() override;

    [[nodiscard]] bool puedePasarPagina() const { return canNextPag; }
};

}  // namespace umbral
