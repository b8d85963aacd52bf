// Export and import of the save from the menu's Options: export hands the player the bytes the
// save file holds; import takes a file from the player, reads it with the save's own reader and,
// only if it is a whole save, makes it the game's state and saves it. A refused file changes
// nothing. A short line under the panel says what happened, in the chosen language.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "SaveTransfer.h"
#include "TextLabel.h"

namespace umbral {

class VerificarScene;

class TransferenciaPartida : public Component {
public:
    static ClassInfo describe();

    Ref<TextLabel> Mensaje;                         // the line that says what happened
    std::string NombreArchivo = "Umbral-save.dat";  // the exported file's name
    float SegundosMensaje = 4.0f;                   // how long the line stays

    void onStart() override;
    void onFrame() override;

    void Exportar();
    void Importar();

    enum class Aviso { Ninguno, Exportada, NoExportada, Importada, Rechazada, SinArchivo };
    /// The line for a notice in a language (0 Spanish, 1 English, 2 Portuguese).
    [[nodiscard]] static const char* texto(Aviso aviso, int idioma);
    /// Every notice's line in a language, for the check that they fit their label.
    [[nodiscard]] static std::vector<std::string> textos(int idioma);
    [[nodiscard]] Aviso aviso() const { return aviso_; }

private:
    Ref<VerificarScene> verificarScene;
    std::shared_ptr<ImportAnswer> pendiente_;
    Aviso aviso_ = Aviso::Ninguno;
    double hasta_ = 0.0;  // game time at which the line goes

    void avisar(Aviso aviso);
    void recibir(const ImportAnswer& answer);
};

}  // namespace umbral
