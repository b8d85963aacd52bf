/*
 * Lets the player change settings from a panel and keeps its labels in step with them. Data goes
 * one way round: a button method copies the current values, alters one and hands the whole set
 * back to the engine's settings, and the next onFrame reads them and rewrites the labels. The
 * button methods therefore never touch a label, and a change of setting or language made elsewhere
 * shows up as well. The words come from a table indexed by language, which textosPosibles also
 * uses to list the possible label texts.
 */
#include "shell/PanelAjustes.h"

#include <cmath>
#include <string>

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

namespace {

// These values index kWords, so the table's rows must stay in this order; textosPosibles takes the
// same numbers as its lang.
enum Lang { Es, En, Pt };

struct Words {
    const char* music;
    const char* effects;
    const char* text;
    const char* fps;
    const char* full;
    const char* yes;
    const char* no;
    const char* small;
    const char* normal;
    const char* large;
    const char* speed;
    const char* speeds[4];  // slow, normal, fast, instant
    const char* tap;
};

constexpr Words kWords[] = {
    {"Música",
     "Efectos",
     "Texto",
     "Mostrar FPS",
     "Pantalla completa",
     "Sí",
     "No",
     "pequeño",
     "normal",
     "grande",
     "Velocidad del texto",
     {"lenta", "normal", "rápida", "al instante"},
     "Un toque completa la frase"},
    {"Music",
     "Effects",
     "Text",
     "Show FPS",
     "Full screen",
     "Yes",
     "No",
     "small",
     "normal",
     "large",
     "Text speed",
     {"slow", "normal", "fast", "instant"},
     "A tap finishes the line"},
    {"Música",
     "Efeitos",
     "Texto",
     "Mostrar FPS",
     "Tela cheia",
     "Sim",
     "Não",
     "pequeno",
     "normal",
     "grande",
     "Velocidade do texto",
     {"lenta", "normal", "rápida", "instantânea"},
     "Um toque completa a frase"},
};

// Rounded to the nearest whole percent, since a plain cast would show one less for a float just
// under it: 0.7 reads "70 %".
std::string percent(float v) { return std::to_string(static_cast<int>(std::lround(v * 100.0f))) + " %"; }

// A row without a live label is skipped, so a panel may leave some of them out.
void show(const Ref<TextLabel>& label, const char* name, const std::string& value) {
    if (TextLabel* l = label.get()) l->text = std::string(name) + ": " + value;
}

// Takes the volume with the press already added or subtracted. A step of zero or less is replaced
// by 0.1, which keeps the division below valid.
float stepped(float v, float step) {
    // Kept on whole steps so ten presses from the top reach silence exactly.
    const float s = step > 0 ? step : 0.1f;
    // A volume off the grid is pulled back onto it: 0.34 raised by 0.1 arrives as 0.44, which is
    // 4.4 steps, rounds to 4 and gives 0.4.
    return std::round(v / s) * s;
}

}  // namespace

ClassInfo PanelAjustes::describe() {
    return Describe<PanelAjustes>("PanelAjustes")
        .field("TextoMusica", &PanelAjustes::TextoMusica)
        .field("TextoEfectos", &PanelAjustes::TextoEfectos)
        .field("TextoTamano", &PanelAjustes::TextoTamano)
        .field("TextoFPS", &PanelAjustes::TextoFPS)
        .field("TextoPantalla", &PanelAjustes::TextoPantalla)
        .field("TextoVelocidad", &PanelAjustes::TextoVelocidad)
        .field("TextoToque", &PanelAjustes::TextoToque)
        .field("Paso", &PanelAjustes::Paso)
        .method("SubirMusica", &PanelAjustes::SubirMusica)
        .method("BajarMusica", &PanelAjustes::BajarMusica)
        .method("SubirEfectos", &PanelAjustes::SubirEfectos)
        .method("BajarEfectos", &PanelAjustes::BajarEfectos)
        .method("CambiarTamano", &PanelAjustes::CambiarTamano)
        .method("CambiarFPS", &PanelAjustes::CambiarFPS)
        .method("CambiarPantallaCompleta", &PanelAjustes::CambiarPantallaCompleta)
        .method("CambiarVelocidad", &PanelAjustes::CambiarVelocidad)
        .method("CambiarToque", &PanelAjustes::CambiarToque)
        .done();
}

void PanelAjustes::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) verificarScene = on->getRef<VerificarScene>();
}

void PanelAjustes::onFrame() {
    const VerificarScene* v = verificarScene.get();
    // Falls back to English when no VerificarScene was found or neither flag is set; Espanol wins
    // if both are.
    const Words& w = kWords[!v ? En : v->Espanol ? Es : v->Portugues ? Pt : En];
    const SettingsValues& s = engine().settings().values();
    show(TextoMusica, w.music, percent(s.musicVolume));
    show(TextoEfectos, w.effects, percent(s.effectsVolume));
    show(TextoTamano, w.text,
         s.textSize == TextSize::Small   ? w.small
         : s.textSize == TextSize::Large ? w.large
                                         : w.normal);
    show(TextoFPS, w.fps, s.showFps ? w.yes : w.no);
    show(TextoPantalla, w.full, s.fullScreen ? w.yes : w.no);
    // The enum's number is the index, so TextSpeed must run from 0 to 3 in the order of
    // Words::speeds.
    show(TextoVelocidad, w.speed, w.speeds[static_cast<int>(s.textSpeed)]);
    show(TextoToque, w.tap, s.tapFinishesLine ? w.yes : w.no);
}

void PanelAjustes::SubirMusica() {
    // Works on a copy of all the values because set takes the whole struct; starting from a fresh
    // SettingsValues would lose the player's other choices. The other button methods follow the
    // same pattern.
    SettingsValues s = engine().settings().values();
    s.musicVolume = stepped(s.musicVolume + Paso, Paso);
    engine().settings().set(s);
}

void PanelAjustes::BajarMusica() {
    SettingsValues s = engine().settings().values();
    s.musicVolume = stepped(s.musicVolume - Paso, Paso);
    engine().settings().set(s);
}

void PanelAjustes::SubirEfectos() {
    SettingsValues s = engine().settings().values();
    s.effectsVolume = stepped(s.effectsVolume + Paso, Paso);
    engine().settings().set(s);
}

void PanelAjustes::BajarEfectos() {
    SettingsValues s = engine().settings().values();
    s.effectsVolume = stepped(s.effectsVolume - Paso, Paso);
    engine().settings().set(s);
}

void PanelAjustes::CambiarTamano() {
    SettingsValues s = engine().settings().values();
    // Cycles Small, Normal, Large and back to Small, so a single button reaches each size.
    s.textSize = s.textSize == TextSize::Small    ? TextSize::Normal
                 : s.textSize == TextSize::Normal ? TextSize::Large
                                                  : TextSize::Small;
    engine().settings().set(s);
}

void PanelAjustes::CambiarFPS() {
    SettingsValues s = engine().settings().values();
    s.showFps = !s.showFps;
    engine().settings().set(s);
}

void PanelAjustes::CambiarPantallaCompleta() {
    SettingsValues s = engine().settings().values();
    s.fullScreen = !s.fullScreen;
    engine().settings().set(s);
}

// Pairs each label with a text it may show, without changing any label. The row lambda has to
// build the same "name: value" form as show, or the list would no longer match what the panel
// displays. A lang outside 0 to 2 gives the English texts.
std::vector<std::pair<Ref<TextLabel>, std::string>> PanelAjustes::textosPosibles(int lang) const {
    const Words& w = kWords[lang >= 0 && lang < 3 ? lang : En];
    auto row = [](const char* name, const std::string& value) { return std::string(name) + ": " + value; };
    std::vector<std::pair<Ref<TextLabel>, std::string>> out;
    // Eleven values for each volume, 0 % to 100 %, the grid that the default Paso of 0.1 moves on;
    // a different Paso needs a different increment here.
    for (int v = 0; v <= 100; v += 10) {
        out.emplace_back(TextoMusica, row(w.music, percent(static_cast<float>(v) / 100.0f)));
        out.emplace_back(TextoEfectos, row(w.effects, percent(static_cast<float>(v) / 100.0f)));
    }
    for (const char* size : {w.small, w.normal, w.large}) out.emplace_back(TextoTamano, row(w.text, size));
    for (const char* speed : w.speeds) out.emplace_back(TextoVelocidad, row(w.speed, speed));
    for (const char* yesNo : {w.yes, w.no}) {
        out.emplace_back(TextoFPS, row(w.fps, yesNo));
        out.emplace_back(TextoPantalla, row(w.full, yesNo));
        out.emplace_back(TextoToque, row(w.tap, yesNo));
    }
    return out;
}

void PanelAjustes::CambiarVelocidad() {
    SettingsValues s = engine().settings().values();
    // Wraps from the last speed to the first: 3 + 1 is 4, and 4 % 4 is 0. The 4 must equal the
    // number of entries in Words::speeds, which onFrame indexes with the result.
    s.textSpeed = static_cast<TextSpeed>((static_cast<int>(s.textSpeed) + 1) % 4);
    engine().settings().set(s);
}

void PanelAjustes::CambiarToque() {
    SettingsValues s = engine().settings().values();
    s.tapFinishesLine = !s.tapFinishesLine;
    engine().settings().set(s);
}

}  // namespace umbral
