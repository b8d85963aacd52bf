// The pause menu's history page: the lines of the current conversation (the one open, or the
// last one of this scene), so a player can read back a line that went by. Conversations write
// their lines in with `anotar`; the page shows them a page at a time, the newest first, and
// pages back to the older ones.
#pragma once

#include <string>
#include <vector>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "SoundSource.h"
#include "TextLabel.h"

namespace umbral {

class Engine;
class VerificarScene;

class HistorialDialogo : public Component {
public:
    static ClassInfo describe();

    ObjectRef PanelHistorial;  // the page, shown instead of PanelSubPausa
    ObjectRef PanelSubPausa;
    Ref<TextLabel> Texto;       // the lines of the page shown
    ObjectRef BotonAnteriores;  // shown while older lines exist
    ObjectRef BotonRecientes;   // shown while newer lines exist
    Ref<SoundSource> AudioBoton;

    void onStart() override;
    void onFrame() override;

    void AbrirHistorial();
    void CerrarHistorial();
    void HistorialAnteriores();
    void HistorialRecientes();

    /// The conversation `owner` shows `line`; `primera` when it is the conversation's first line
    /// since it was last ended. Another conversation, or the same one begun again, starts a new
    /// history.
    static void anotar(Engine& engine, ObjectRef owner, bool primera, const std::string& line);
    /// The current conversation's lines, oldest first; none once another scene is playing.
    [[nodiscard]] static std::vector<std::string> lineas(Engine& engine);
    /// The pages, newest first: each the lines that fit the page together, oldest first.
    [[nodiscard]] static std::vector<std::vector<std::string>> paginas(const std::vector<std::string>& lines);
    /// What the page says when there is nothing to read back, by language (0 es, 1 en, 2 pt).
    [[nodiscard]] static const char* sinLineas(int lang);

    [[nodiscard]] int pagina() const { return pagina_; }

private:
    void mostrar();
    Ref<VerificarScene> verificarScene;
    int pagina_ = 0;  // 0: the newest
};

}  // namespace umbral
