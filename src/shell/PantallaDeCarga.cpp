/*
 * Covers a scene change with an image: CargarEscena starts a routine that raises the image's
 * opacity frame by frame, asks for the scene, waits until it is the active one and lowers the
 * opacity again. onCreate keeps the first instance's object across loads, so the routine's owner
 * is still there when the new scene arrives.
 */
#include "shell/PantallaDeCarga.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo PantallaDeCarga::describe() {
    return Describe<PantallaDeCarga>("PantallaDeCarga")
        .field("imageDeCarga", &PantallaDeCarga::imageDeCarga)
        .field("velocidadAparecer", &PantallaDeCarga::velocidadAparecer)
        .field("velocidadOcultar", &PantallaDeCarga::velocidadOcultar)
        .method("CargarEscena", &PantallaDeCarga::CargarEscena)
        .done();
}

void PantallaDeCarga::onCreate() {
    auto& instancia = engine().instance<PantallaDeCarga>();
    if (instancia.get()) {
        engine().destroy(objectRef());
        return;
    }
    instancia = selfRef<PantallaDeCarga>();
    engine().keepAcrossLoads(objectRef());
    imageDeCarga.object().setActive(false);
}

void PantallaDeCarga::pintar(const Color& color, float alpha) {
    if (Image* i = imageDeCarga.get()) i->color = Color{color.r, color.g, color.b, alpha};
}

void PantallaDeCarga::CargarEscena(const std::string& nombreEscena) {
    startRoutine(MostrarPantallaDeCarga(nombreEscena));
}

// Takes the name by value, because the coroutine goes on after the caller's string may be gone.
Routine PantallaDeCarga::MostrarPantallaDeCarga(std::string nombreEscena) {
    imageDeCarga.object().setActive(true);
    Color color;
    if (const Image* i = imageDeCarga.get()) color = i->color;
    float alpha = 0.0f;

    // The speeds are per frame, so the fade does not depend on the time scale.
    while (alpha < 1.0f) {
        pintar(color, alpha);
        alpha += velocidadAparecer;
        co_await nextFrame();
    }
    engine().loadScene(nombreEscena);
    while (engine().activeSceneName() != nombreEscena) co_await nextFrame();
    // Starts from the alpha the fade-in ended on: at the default 0.5 it paints 1.0, then 0.5, and
    // the image is switched off when alpha reaches 0.
    while (alpha > 0.0f) {
        pintar(color, alpha);
        alpha -= velocidadOcultar;
        co_await nextFrame();
    }
    imageDeCarga.object().setActive(false);
}

}  // namespace umbral
