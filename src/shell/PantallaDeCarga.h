// The loading screen: a full-screen image that fades in, requests a scene, waits for it and
// fades out again. One instance survives every scene load; later copies remove themselves.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "Image.h"

namespace umbral {

class PantallaDeCarga : public Component {
public:
    static ClassInfo describe();

    // The live loading screen ("Instancia") is engine().instance<PantallaDeCarga>().
    Ref<Image> imageDeCarga;
    float velocidadAparecer = 0.5f;  // opacity added per frame while fading in
    float velocidadOcultar = 0.5f;   // opacity removed per frame while fading out

    void onCreate() override;

    /// Starts the loading-screen routine for `nombreEscena` on this instance.
    void CargarEscena(const std::string& nombreEscena);

private:
    Routine MostrarPantallaDeCarga(std::string nombreEscena);
    /// Paints the loading image in its own colour with opacity `alpha`.
    void pintar(const Color& color, float alpha);
};

}  // namespace umbral
