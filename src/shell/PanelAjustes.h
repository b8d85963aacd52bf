// The settings rows of an Options panel: each button changes one setting (written to the
// settings file at once) and each row's label shows the current value in the chosen language.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "TextLabel.h"

namespace umbral {

class VerificarScene;

class PanelAjustes : public Component {
public:
    static ClassInfo describe();

    Ref<TextLabel> TextoMusica;
    Ref<TextLabel> TextoEfectos;
    Ref<TextLabel> TextoTamano;
    Ref<TextLabel> TextoFPS;
    Ref<TextLabel> TextoPantalla;
    Ref<TextLabel> TextoVelocidad;  // the conversations' text speed
    Ref<TextLabel> TextoToque;      // whether a tap finishes the line first
    float Paso = 0.1f;              // how much one press moves a volume

    void onStart() override;
    void onFrame() override;

    void SubirMusica();
    void BajarMusica();
    void SubirEfectos();
    void BajarEfectos();
    void CambiarTamano();
    void CambiarFPS();
    void CambiarPantallaCompleta();
    void CambiarVelocidad();
    void CambiarToque();

    /// Every text each row can show, in a language (0 Spanish, 1 English, 2 Portuguese).
    [[nodiscard]] std::vector<std::pair<Ref<TextLabel>, std::string>> textosPosibles(int lang) const;

private:
    Ref<VerificarScene> verificarScene;
};

}  // namespace umbral
