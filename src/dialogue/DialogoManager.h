// One conversation: a trigger area that offers the interactive button to the boy, and the
// dialogue panel into which the sentences of the chosen language are typed one character at a
// time. Every press of the button (StartDilogue) opens the conversation or moves on by one
// sentence; an empty sentence, a timer or leaving the area ends it, and the end can switch
// objects on or off, destroy them, or fade out and load another scene.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "Math.h"
#include "Routine.h"

namespace umbral {

class AnimationController;
class Inventory;
class PlayerMove;
class SoundSource;
class TextLabel;
class VerificarScene;

/// A conversation's content: the sentences in each language and one text colour per sentence
/// position. An empty sentence ends the conversation when it comes up.
///
/// The scene data writes these members as plain fields of the conversation's DialogoManager
/// ("colores", "sentenceList", ...): the field codecs have no nested records. A scene usually
/// gives only the Spanish; the loader fills the English and Portuguese from the translators'
/// catalogs (docs/translating.md).
struct Dialogo {
    std::vector<Color> colores;                      // colour of the sentence at position i (0 to 25)
    std::vector<std::string> sentenceList;           // Spanish
    std::vector<std::string> sentenceListIngles;     // English
    std::vector<std::string> sentenceListPortugues;  // Portuguese
};

class DialogoManager : public Component, public Dialogo {
public:
    static ClassInfo describe();

    bool dialogoEnStrat = false;           // open at start, without a contact
    bool dialogoDeToqueCollider = false;   // open as soon as the boy enters
    bool objetivoFinalDialogo = false;     // at close, show objetoFinalDialogo
    bool objetivoComienzoDialogo = false;  // at the first open, show objetoComienzoDialogo (once)
    bool deleteDialogoPrevio = false;      // at close, destroy this object
    bool desctiveDialogoPrevio = false;    // at close, hide this object
    ObjectRef objetoComienzoDialogo;
    ObjectRef objetoFinalDialogo;
    bool DesactiveObejtoInicio = false;  // at every press, hide obejtoInicioDialogo
    ObjectRef obejtoInicioDialogo;
    bool DesactiveObejtoFinal = false;  // at close, hide objetoDesactiveFinal
    ObjectRef objetoDesactiveFinal;
    bool CargarSceneFinalizar = false;  // at close, fade out and load sceneName; the boy stays frozen
    bool corto = false;                 // fade flag "fadeCorto" instead of "fadeInverse"
    float timeChangeScene = 4.0f;       // close to scene load, seconds
    std::string sceneName;
    Ref<AnimationController> animator;        // the screen fade
    Ref<SoundSource> sonidoDisminuir;         // faded out after a scene-ending close
    bool DestroyButtonDialogo = false;        // ending on an empty sentence destroys botonInteractive
    bool descativeButtonInteractive = false;  // at close, hide botonInteractive
    bool sonidoComienzo = false;              // play Sonidocomienzo with the first sentence
    Ref<SoundSource> Sonidocomienzo;
    bool DestroyObjetoComienzo = false;  // at every press, destroy Objeto_DestruirComienzo
    ObjectRef Objeto_DestruirComienzo;
    bool DestroyObjetofinal = false;  // at close, destroy Objeto_DestruirFinal after tiempoDestroy
    float tiempoDestroy = 0.0f;
    ObjectRef Objeto_DestruirFinal;
    bool dialogoCerrarPorTiempo = false;  // close by itself tiempo seconds after a sentence is typed
    float tiempo = 0.0f;
    bool dialogoCerrarPorTiempo2 = false;  // every press schedules a close after tiempo2
    float tiempo2 = 0.0f;
    bool aparecerInterrogante = true;   // show the question mark on entry
    bool apareceDialogoTiempo = false;  // on entry, freeze the boy and open after tiempoDeAparacion
    float tiempoDeAparacion = 0.0f;
    bool BolsoBool = false;  // every press sets the boy's bolso to BolsoEnPlayer
    bool BolsoEnPlayer = false;
    bool RunBool = false;  // every press sets the boy's running from RunEnPlayer
    bool RunEnPlayer = false;
    bool signal = false;  // set by every close
    // The Dialogo record's members come here (colores, sentenceList, sentenceListIngles,
    // sentenceListPortugues), inherited above.
    ObjectRef interrogante;  // question-mark marker
    ObjectRef dialoguePanel;
    ObjectRef botonInteractive;  // bound to StartDilogue
    Ref<TextLabel> displayText;
    ObjectRef flecha;          // shown once the sentence is fully typed
    float typingSpeed = 0.0f;  // pause between characters = typingSpeed x last frame time
    Ref<Inventory> inventory;
    Ref<PlayerMove> playerMove;
    Ref<SoundSource> EfectoOpenDialogo;  // every press plays it; an empty-sentence ending stops it
    bool animacionHaciendo = false;      // raise "haciendo" on the boy at the first sentence
    Ref<AnimationController> animatorPlayer;
    float desactiveAnimacion = 0.0f;  // "haciendo" is lowered after this delay
    bool DialogoNextSolo = false;     // every press schedules the next one 2.5 s later

    /// The conversation's content (the inherited record).
    Dialogo& dialogo() { return *this; }
    const Dialogo& dialogo() const { return *this; }

    // Operations (buttons and delayed calls bind to these names).
    void StartDilogue();
    void DisplayNextSentence();
    void CloseDialogue();
    void siguienteScena();
    void CerraDialogoPorTiempo();
    void DesactiveHaciendo();
    Routine TypetheSentence(std::string sentence);

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

    // Read-only views of the private state, for the scenes' checks and the tests.
    [[nodiscard]] int numeritoActual() const { return numerito; }
    [[nodiscard]] bool dialogoAbierto() const { return dialogoBool; }
    [[nodiscard]] const std::string& sentenciaActiva() const { return activeSentence; }
    [[nodiscard]] size_t sentenciasEnCola() const { return sentences.size(); }

private:
    std::deque<std::string> sentences;  // first in, first out
    std::string activeSentence;
    size_t tomadas_ = 0;       // sentences taken from the queue: the position of the next one, once wrapped
    int numerito = 0;          // sentences started since the last ending on an empty sentence
    bool dialogoBool = false;  // the boy is in the area, or dialogoEnStrat opened it
    Ref<VerificarScene> VerificarScene_;
    bool DialogoComienzoBool = true;  // one-shot latch for objetoComienzoDialogo

    // The typed text, kept also when the scene gives no label, so the empty-sentence check
    // still works without one.
    [[nodiscard]] const std::string& shownText() const;
    void setShownText(std::string text);
    std::string shown_;
    bool colourWarned = false;    // a short colour list is logged once
    bool emptyWarned = false;     // so is an empty sentence list
    bool quitarAlCargar = false;  // deleteDialogoPrevio on a scene-ending close: deaf, gone at the load
    bool terminarFrase_ = false;  // a tap showed the typing sentence whole: the typing stops
};

}  // namespace umbral
