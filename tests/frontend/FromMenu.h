// A scene as a player comes to it: the menu first, whose game state and interface survive every
// load, with the first start done and (unless `lang` is empty) the language chosen and saved.
#pragma once

#include <string_view>

#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral::test {

/// The menu loaded into `engine` and its game state set up; nullptr if the menu has none.
inline VerificarScene* startAtMenu(Engine& engine, std::string_view lang = {}) {
    engine.loadSceneNow("Scena_Menu");
    auto* state = engine.findFirst<VerificarScene>();
    if (!state) return nullptr;
    state->InicioJuego = true;
    if (!lang.empty()) {
        state->Espanol = lang == "es";
        state->Ingles = lang == "en";
        state->Portugues = lang == "pt";
    }
    state->Guardar();
    return state;
}

}  // namespace umbral::test
