/*
 * Drives the gallery from one counter: onFrame wraps `contador` into range and derives from it
 * which character, text and light are on. The arrow buttons don't switch any of these objects.
 * They raise the black flash and schedule the counter step and the end of the flash by method name
 * through invoke(). Exit works the same way, setting a flag that onFrame reads to lower the music
 * while the scene load waits on its own timer. The story panel only swaps places with the two
 * button objects and leaves the counter alone.
 */
#include "dialogue/FunsionalidadExtras.h"

#include <array>

#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"

namespace umbral {

namespace {
// Size of both tables in onFrame and upper end of the ring. A new character needs this raised
// together with an entry in each table, since a missing entry would be a null pointer that the
// loop dereferences.
constexpr int kCharacters = 14;
constexpr int kRedLight = 7;  // the one character shown under the red light

// An unset sound handle is passed over, so a button without a sound still does the rest of its
// work.
void play(const Ref<SoundSource>& s) {
    if (auto* p = s.get()) p->Play();
}
}  // namespace

// The strings handed to invoke() in this file match method names registered here, so a rename has
// to change both. The scene named in loads() is likewise the one LoadScene asks for.
ClassInfo FunsionalidadExtras::describe() {
    return Describe<FunsionalidadExtras>("FunsionalidadExtras")
        .field("NegroTransition", &FunsionalidadExtras::NegroTransition)
        .field("NegroExit", &FunsionalidadExtras::NegroExit)
        .field("Botnes_1", &FunsionalidadExtras::Botnes_1)
        .field("Botnes_2", &FunsionalidadExtras::Botnes_2)
        .field("contador", &FunsionalidadExtras::contador)
        .field("AudioBotones", &FunsionalidadExtras::AudioBotones)
        .field("AudioBoton_1", &FunsionalidadExtras::AudioBoton_1)
        .field("AudioBoton_2", &FunsionalidadExtras::AudioBoton_2)
        .field("SonidoDisminuir", &FunsionalidadExtras::SonidoDisminuir)
        .field("exit", &FunsionalidadExtras::exit)
        .field("Will_1", &FunsionalidadExtras::Will_1)
        .field("Papa_2", &FunsionalidadExtras::Papa_2)
        .field("Mama_3", &FunsionalidadExtras::Mama_3)
        .field("Pronch_4", &FunsionalidadExtras::Pronch_4)
        .field("Ghosty_5", &FunsionalidadExtras::Ghosty_5)
        .field("Nancy_6", &FunsionalidadExtras::Nancy_6)
        .field("PronchFEO_7", &FunsionalidadExtras::PronchFEO_7)
        .field("Doctor_8", &FunsionalidadExtras::Doctor_8)
        .field("Ed_9", &FunsionalidadExtras::Ed_9)
        .field("Chuk_10", &FunsionalidadExtras::Chuk_10)
        .field("Ithan_11", &FunsionalidadExtras::Ithan_11)
        .field("Scott_12", &FunsionalidadExtras::Scott_12)
        .field("Stuard_13", &FunsionalidadExtras::Stuard_13)
        .field("Maestra_14", &FunsionalidadExtras::Maestra_14)
        .field("Text_1", &FunsionalidadExtras::Text_1)
        .field("Text_2", &FunsionalidadExtras::Text_2)
        .field("Text_3", &FunsionalidadExtras::Text_3)
        .field("Text_4", &FunsionalidadExtras::Text_4)
        .field("Text_5", &FunsionalidadExtras::Text_5)
        .field("Text_6", &FunsionalidadExtras::Text_6)
        .field("Text_7", &FunsionalidadExtras::Text_7)
        .field("Text_8", &FunsionalidadExtras::Text_8)
        .field("Text_9", &FunsionalidadExtras::Text_9)
        .field("Text_10", &FunsionalidadExtras::Text_10)
        .field("Text_11", &FunsionalidadExtras::Text_11)
        .field("Text_12", &FunsionalidadExtras::Text_12)
        .field("Text_13", &FunsionalidadExtras::Text_13)
        .field("Text_14", &FunsionalidadExtras::Text_14)
        .field("luzBlanca", &FunsionalidadExtras::luzBlanca)
        .field("luzRoja", &FunsionalidadExtras::luzRoja)
        .field("PanelHistorias", &FunsionalidadExtras::PanelHistorias)
        .method("ButtonDerecha", &FunsionalidadExtras::ButtonDerecha)
        .method("ButtonHizquierda", &FunsionalidadExtras::ButtonHizquierda)
        .method("Exit", &FunsionalidadExtras::Exit)
        .method("OpenInformacion", &FunsionalidadExtras::OpenInformacion)
        .method("CloseInformacion", &FunsionalidadExtras::CloseInformacion)
        .method("AumentaContador", &FunsionalidadExtras::AumentaContador)
        .method("DisminuyeContador", &FunsionalidadExtras::DisminuyeContador)
        .method("DesactiveFadeNegro", &FunsionalidadExtras::DesactiveFadeNegro)
        .method("LoadScene", &FunsionalidadExtras::LoadScene)
        .loads("Scena_Menu")
        .done();
}

void FunsionalidadExtras::onFrame() {
    // The step is per frame, not per second: a source at volume 1.0 takes 50 frames to come down
    // to 0, so the frame rate sets the length of the fade.
    if (exit)
        if (auto* s = SonidoDisminuir.get()) s->setVolume(s->volume - 0.02f);
    // Wrapping comes before the loop because a counter outside 1 to 14 matches no entry and would
    // leave nobody shown. Stepping left from 1 gives 0, which becomes 14; stepping right from 14
    // gives 15, which becomes 1.
    if (contador <= 0) contador = kCharacters;
    if (contador > kCharacters) contador = 1;
    // Position is identity here: character n sits at index n - 1 in both tables, so 7 picks
    // PronchFEO_7 and Text_7. Reordering one table alone would pair people with the wrong texts.
    const std::array<const ObjectRef*, kCharacters> people = {
        &Will_1,   &Papa_2, &Mama_3,  &Pronch_4, &Ghosty_5, &Nancy_6,   &PronchFEO_7,
        &Doctor_8, &Ed_9,   &Chuk_10, &Ithan_11, &Scott_12, &Stuard_13, &Maestra_14};
    const std::array<const ObjectRef*, kCharacters> texts = {&Text_1,  &Text_2,  &Text_3,  &Text_4, &Text_5,
                                                             &Text_6,  &Text_7,  &Text_8,  &Text_9, &Text_10,
                                                             &Text_11, &Text_12, &Text_13, &Text_14};
    // Every entry is set on every frame, so the previous character goes off without being
    // remembered, and a change made elsewhere to these objects lasts only until the next frame.
    for (int n = 1; n <= kCharacters; ++n) {
        people[n - 1]->setActive(contador == n);
        texts[n - 1]->setActive(contador == n);
    }
    luzRoja.setActive(contador == kRedLight);
    luzBlanca.setActive(contador != kRedLight);
}

// The character changes halfway through the black flash. Each press schedules its own step,
// so two quick presses move two characters.
void FunsionalidadExtras::ButtonDerecha() {
    play(AudioBotones);
    // The old character stays up until this fires. 0.35 is half of the 0.7 below; a step later
    // than 0.7 would show the swap after the black has gone.
    invoke("AumentaContador", 0.35);
    NegroTransition.setActive(true);
    invoke("DesactiveFadeNegro", 0.7);
}

// Mirror of ButtonDerecha with the same timings, sharing its flash object and the call that ends
// it.
void FunsionalidadExtras::ButtonHizquierda() {
    play(AudioBotones);
    invoke("DisminuyeContador", 0.35);
    NegroTransition.setActive(true);
    invoke("DesactiveFadeNegro", 0.7);
}

void FunsionalidadExtras::Exit() {
    // From the next onFrame on, this flag starts the music fade, which then has until the load 0.9
    // s later to run.
    exit = true;
    play(AudioBoton_1);
    NegroExit.setActive(true);
    invoke("LoadScene", 0.9);
}

// The paging buttons are hidden while the panel is open, so CloseInformacion has to bring both
// back.
void FunsionalidadExtras::OpenInformacion() {
    PanelHistorias.setActive(true);
    Botnes_1.setActive(false);
    Botnes_2.setActive(false);
    play(AudioBoton_2);
}

void FunsionalidadExtras::CloseInformacion() {
    PanelHistorias.setActive(false);
    Botnes_1.setActive(true);
    Botnes_2.setActive(true);
}

// May leave 15 behind; onFrame puts the counter back in range before using it.
void FunsionalidadExtras::AumentaContador() { ++contador; }

void FunsionalidadExtras::DisminuyeContador() { --contador; }

void FunsionalidadExtras::DesactiveFadeNegro() { NegroTransition.setActive(false); }

void FunsionalidadExtras::LoadScene() { engine().loadScene("Scena_Menu"); }

}  // namespace umbral
