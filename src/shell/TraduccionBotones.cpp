/*
 * Keeps the fixed button and title texts in the chosen language. A constant table pairs each label
 * field with its three translations, and onFrame walks it for the language whose flag is set in
 * VerificarScene_, writing just the texts that differ. Because this runs each frame, a change of
 * language needs no notification. The first instance claims the slot in onCreate and is kept
 * across loads.
 */
#include "shell/TraduccionBotones.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

namespace {

// One table row: which label field to write, when to write it, and its text per language. The
// label is a pointer to member, so the table holds no instance and onFrame applies it to its own
// object. A new translated label needs a field, an entry in describe and a row here.
struct Fila {
    Ref<TextLabel> TraduccionBotones::*label;
    bool soloMenu;         // the main menu's own labels keep their text outside the menu
    const char* texto[3];  // English, Spanish, Portuguese
};

// In the order the labels are written.
const Fila kFilas[] = {
    {&TraduccionBotones::NuevaPartida, true, {"New Game", "Nueva Partida", "Novo jogo"}},
    {&TraduccionBotones::ContiduarPartida, true, {"Continue Game", "Continuar Partida", "Continuar o jogo"}},
    {&TraduccionBotones::Opciones, true, {"Options", "Opciones", "Opções"}},
    {&TraduccionBotones::Pausa, false, {"Pause", "Pausa", "Pausa"}},
    {&TraduccionBotones::VolverAlJuego, false, {"Back to the Game", "Volver al Juego", "Regressar ao jogo"}},
    {&TraduccionBotones::Opciones2, false, {"Options", "Opciones", "Opções"}},
    {&TraduccionBotones::MenuPrincipal, false, {"Main Menu", "Menú Principal", "Menu Principal"}},
    {&TraduccionBotones::Opciones3, false, {"Options", "Opciones", "Opções"}},
    {&TraduccionBotones::Idiomas, false, {"Languages", "Idiomas", "Línguas"}},
    {&TraduccionBotones::Atras, false, {"Back", "Atrás", "Voltar"}},
    {&TraduccionBotones::Opciones3_menu, true, {"Options", "Opciones", "Opções"}},
    {&TraduccionBotones::Idiomas_menu, true, {"Languages", "Idiomas", "Línguas"}},
    {&TraduccionBotones::Idiomas2_menu, true, {"Languages", "Idiomas", "Línguas"}},
    {&TraduccionBotones::Atras_menu, true, {"Back", "Atrás", "Voltar"}},
    {&TraduccionBotones::Atras2_menu, true, {"Back", "Atrás", "Voltar"}},
    {&TraduccionBotones::Idiomas2, false, {"Languages", "Idiomas", "Línguas"}},
    {&TraduccionBotones::Atras2, false, {"Back", "Atrás", "Voltar"}},
    {&TraduccionBotones::Seguro,
     true,
     {"You will lose your current progress. Do you want to continue?",
      "Perderás tu progreso actual. ¿Deseas continuar?", "Vai perder o seu progresso atual. Deseja continuar?"}},
    {&TraduccionBotones::Si, true, {"Yes", "Sí", "Sim"}},
    {&TraduccionBotones::No, true, {"No", "No", "Não"}},
};

}  // namespace

ClassInfo TraduccionBotones::describe() {
    return Describe<TraduccionBotones>("TraduccionBotones")
        .field("VerificarScene_", &TraduccionBotones::VerificarScene_)
        .field("NuevaPartida", &TraduccionBotones::NuevaPartida)
        .field("ContiduarPartida", &TraduccionBotones::ContiduarPartida)
        .field("Opciones", &TraduccionBotones::Opciones)
        .field("Pausa", &TraduccionBotones::Pausa)
        .field("VolverAlJuego", &TraduccionBotones::VolverAlJuego)
        .field("Opciones2", &TraduccionBotones::Opciones2)
        .field("MenuPrincipal", &TraduccionBotones::MenuPrincipal)
        .field("Opciones3", &TraduccionBotones::Opciones3)
        .field("Idiomas", &TraduccionBotones::Idiomas)
        .field("Atras", &TraduccionBotones::Atras)
        .field("Opciones3_menu", &TraduccionBotones::Opciones3_menu)
        .field("Idiomas_menu", &TraduccionBotones::Idiomas_menu)
        .field("Atras_menu", &TraduccionBotones::Atras_menu)
        .field("Idiomas2_menu", &TraduccionBotones::Idiomas2_menu)
        .field("Atras2_menu", &TraduccionBotones::Atras2_menu)
        .field("Idiomas2", &TraduccionBotones::Idiomas2)
        .field("Atras2", &TraduccionBotones::Atras2)
        .field("Seguro", &TraduccionBotones::Seguro)
        .field("Si", &TraduccionBotones::Si)
        .field("No", &TraduccionBotones::No)
        .done();
}

// An instance created while another lives destroys its own object, so the labels have a single
// writer.
void TraduccionBotones::onCreate() {
    auto& inst = engine().instance<TraduccionBotones>();
    if (inst.get()) {
        engine().destroy(objectRef());
        return;
    }
    inst = selfRef<TraduccionBotones>();
    engine().keepAcrossLoads(objectRef());
}

void TraduccionBotones::onFrame() {
    const VerificarScene* v = VerificarScene_.get();
    // With no VerificarScene there is no language to pick, so the labels keep the text they have.
    if (!v) return;
    // Must keep the order of Fila::texto, as one index serves both: with Espanol set, idioma is 1
    // and MenuPrincipal gets "Menú Principal".
    const bool idiomas[3] = {v->Ingles, v->Espanol, v->Portugues};
    for (int idioma = 0; idioma < 3; ++idioma) {
        // With no flag set nothing is written; if two were set, the later one in this order would
        // overwrite the earlier.
        if (!idiomas[idioma]) continue;
        for (const Fila& f : kFilas) {
            // With menu false, NuevaPartida is skipped while VolverAlJuego is still translated.
            if (f.soloMenu && !v->menu) continue;
            // The member pointer is applied to this instance first, then the handle is resolved;
            // an empty handle is skipped and an equal text is not assigned again.
            if (TextLabel* l = (this->*f.label).get(); l && l->text != f.texto[idioma]) l->text = f.texto[idioma];
        }
    }
}

}  // namespace umbral
