// A small conversation scene for the dialogue tests: the game state, a boy who can be put in
// and out of the conversation's area, the conversation object, its panel on the canvas, a
// screen fade and a music track to fade out.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "AnimationController.h"
#include "Harness.h"
#include "SoundSource.h"
#include "TextLabel.h"
#include "dialogue/DialogoManager.h"
#include "inventory/Inventory.h"
#include "world/PlayerMove.h"

namespace umbral::test {

using nlohmann::json;

/// Languages as the game state holds them.
enum class Idioma { Espanol, Ingles, Portugues };

// The braces become a JSON object because each inner list is a pair that starts with a string.
// That guess depends on the shape of the list, so callers spell out json::array() for the
// components. Tag, position and children are set on the result afterwards.
inline json objeto(const std::string& name, json components, bool active = true) {
    return {{"name", name}, {"active", active}, {"components", std::move(components)}};
}

/// The conversation scene; `campos` overrides the DialogoManager's fields.
inline std::string dialogoScene(const json& campos, Idioma idioma = Idioma::Ingles) {
    json fields = {
        {"sentenceList", {"¡Hola!", "Adiós.", ""}},
        {"sentenceListIngles", {"Hello.", "Bye.", ""}},
        {"sentenceListPortugues", {"Olá.", "Tchau.", ""}},
        {"colores", {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}}},
        {"typingSpeed", 1.0},
        {"interrogante", "Talk/Interrogante"},
        {"dialoguePanel", "Canvas/Panel"},
        {"botonInteractive", "Canvas/Boton"},
        {"displayText", "Canvas/Panel/Texto"},
        {"flecha", "Canvas/Panel/Flecha"},
        {"inventory", "Boy"},
        {"playerMove", "Boy"},
        {"EfectoOpenDialogo", "Sonidos/Abrir"},
        {"Sonidocomienzo", "Sonidos/Comienzo"},
        {"animatorPlayer", "Boy"},
        {"animator", "Fade"},
        {"sonidoDisminuir", "Sonidos/Musica"},
    };
    fields.update(campos);
    // Sentences written for one language stand for all three, and the default colours stretch
    // to them: the loader refuses a conversation whose lists do not match.
    const char* langs[] = {"sentenceList", "sentenceListIngles", "sentenceListPortugues"};
    for (const char* given : langs)
        if (campos.contains(given))
            for (const char* other : langs)
                if (!campos.contains(other)) fields[other] = campos[given];
    if (!campos.contains("colores"))
        while (fields["colores"].size() < std::min<size_t>(fields["sentenceList"].size(), 26))
            fields["colores"].push_back(fields["colores"].back());
    json on = objeto("State", json::array({{{"type", "VerificarScene"},
                                            {"fields",
                                             {{"Espanol", idioma == Idioma::Espanol},
                                              {"Ingles", idioma == Idioma::Ingles},
                                              {"Portugues", idioma == Idioma::Portugues}}}}}));
    on["tag"] = "On";
    json boy = objeto("Boy", json::array({
                                 {{"type", "Collider"}, {"fields", {{"size", {0.4, 0.8}}}}},
                                 {{"type", "PlayerMove"}},
                                 {{"type", "Inventory"}},
                                 {{"type", "AnimationController"}},
                             }));
    boy["tag"] = "Player";
    boy["position"] = {-6, 0};
    json talk = objeto("Talk", json::array({
                                   {{"type", "Collider"}, {"fields", {{"size", {2, 2}}, {"trigger", true}}}},
                                   {{"type", "DialogoManager"}, {"fields", fields}},
                               }));
    talk["children"] = {objeto("Interrogante", json::array(), false)};
    json sound = {{"type", "SoundSource"}, {"fields", {{"length", 0.5}}}};
    json sonidos = objeto("Sonidos", json::array());
    sonidos["children"] = {objeto("Abrir", {sound}), objeto("Comienzo", {sound}), objeto("Musica", {sound})};
    json panel = objeto("Panel", json::array(), false);
    panel["children"] = {objeto("Texto", json::array({{{"type", "TextLabel"}}})),
                         objeto("Flecha", json::array(), false)};
    json boton = objeto(
        "Boton",
        json::array(
            {{{"type", "Button"},
              {"fields",
               {{"onClick", {{{"target", "Talk"}, {"component", "DialogoManager"}, {"method", "StartDilogue"}}}}}}}}),
        false);
    json canvas = objeto("Canvas", json::array({{{"type", "Canvas"}}}));
    canvas["children"] = {panel, boton};
    // Props for the open and close actions: A starts hidden, the others shown.
    json cosas = objeto("Cosas", json::array());
    cosas["children"] = {objeto("A", json::array(), false), objeto("B", json::array()), objeto("C", json::array()),
                         objeto("D", json::array(), false)};
    json scene = {
        {"objects",
         {on, boy, talk, sonidos, canvas, cosas, objeto("Fade", json::array({{{"type", "AnimationController"}}}))}}};
    return scene.dump();
}

/// Drives one conversation scene.
class Charla {
public:
    // Taking the map type makes a braced list of pairs read as field names and values. dataDir
    // matters to tests that load another scene, which must exist there. The one frame run here
    // lets the scene start before a test touches it.
    explicit Charla(const json::object_t& campos, Idioma idioma = Idioma::Ingles, std::string dataDir = sourceData())
        : g(dialogoScene(json(campos), idioma), 0, {}, std::move(dataDir)) {
        g.frames(1);
    }

    // Puts the boy in the middle of the area. The two frames let the engine see the overlap and
    // the dialogue react, so results can be checked straight after the call.
    void entrar() {
        g.find("Boy").get()->setPosition({0, 0, 0});
        g.frames(2);
    }
    // Back to the starting place, with the same two frames for the exit to be handled.
    void salir() {
        g.find("Boy").get()->setPosition({-6, 0, 0});
        g.frames(2);
    }
    // Goes through the canvas button, so it needs that button shown and not destroyed; llamar()
    // has no such need.
    void pulsar() { g.tap("Canvas/Boton"); }
    /// Presses through the dialogue's method, whether the button is shown or not.
    void llamar() { g.call("Talk", "StartDilogue"); }
    /// Lets the current sentence type out.
    void escribir(int frames = 20) { g.frames(frames); }

    // Dereferenced without a check: use it only while Talk exists, which deleteDialogoPrevio ends.
    DialogoManager& dm() { return *g.get<DialogoManager>("Talk"); }
    // A reference to the live label, which changes as letters are typed; copy it to compare two
    // moments.
    const std::string& texto() { return g.get<TextLabel>("Canvas/Panel/Texto")->text; }
    Color color() { return g.get<TextLabel>("Canvas/Panel/Texto")->color; }
    bool panel() { return g.find("Canvas/Panel").activeSelf(); }
    bool flecha() { return g.find("Canvas/Panel/Flecha").activeSelf(); }
    bool boton() { return g.find("Canvas/Boton").activeSelf(); }
    // The conversation clears movBool to freeze the boy and sets it again to release him.
    bool puedeAndar() { return g.get<PlayerMove>("Boy")->movBool; }
    bool inventarioLibre() { return g.get<Inventory>("Boy")->poderUsarInventario; }
    bool haciendo() { return g.get<AnimationController>("Boy")->getBool("haciendo"); }
    // A running total, so a second opening shows as 2.
    int sonidoComienzo() { return g.get<SoundSource>("Sonidos/Comienzo")->plays; }
    SoundSource& musica() { return *g.get<SoundSource>("Sonidos/Musica"); }
    AnimationController& fade() { return *g.get<AnimationController>("Fade"); }

    // Public because tests also step frames, find objects and read the log through it.
    TestGame g;
};

}  // namespace umbral::test
