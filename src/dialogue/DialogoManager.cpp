#include "dialogue/DialogoManager.h"

#include <algorithm>

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "SceneObject.h"
#include "SoundSource.h"
#include "TextLabel.h"
#include "dialogue/HablanteLinea.h"
#include "inventory/Inventory.h"
#include "shell/HistorialDialogo.h"
#include "state/VerificarScene.h"
#include "world/PlayerMove.h"

namespace umbral {

namespace {

// The record's members live in the base; the field list wants them as members of the class.
template <class M>
M DialogoManager::*recordField(M Dialogo::*member) {
    // The conversion from base member to derived member compiles only while Dialogo is a
    // non-virtual, unambiguous base of DialogoManager.
    return static_cast<M DialogoManager::*>(member);
}

// Length of the UTF-8 sequence that starts with byte c (a stray continuation byte counts as 1,
// so a broken text still types out instead of stalling).
size_t utf8Length(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    // Bytes from F8 up fall through the test above and end here as length 1, like a stray
    // continuation byte.
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

constexpr int kColourPositions = 26;  // sentence positions 0 to 25 carry their own colour
constexpr double kNextSoloDelay = 2.5;
// Taken off once per frame, not per second, so the length of the fade follows the frame rate.
constexpr float kVolumeStep = 0.003f;

}  // namespace

namespace {

// The sentences of one position in the three languages and its colour go together: a list
// shorter than the others would show nothing, or the wrong line, in one language only.
std::optional<FieldFault> checkDialogo(const DialogoManager& d) {
    const size_t n = d.sentenceList.size();
    for (const auto& [field, list] : {std::pair{"sentenceListIngles", &d.sentenceListIngles},
                                      std::pair{"sentenceListPortugues", &d.sentenceListPortugues}})
        if (list->size() != n)
            return FieldFault{field, std::to_string(list->size()) + " sentences, but sentenceList has " +
                                         std::to_string(n) + ": each language needs one a sentence position"};
    // Positions from 26 on keep the colour they have: they need none of their own.
    if (const size_t needed = std::min<size_t>(n, 26); d.colores.size() < needed)
        return FieldFault{"colores", std::to_string(d.colores.size()) + " colours for " + std::to_string(n) +
                                         " sentences: one colour a sentence position (up to 26)"};
    return std::nullopt;
}

}  // namespace

ClassInfo DialogoManager::describe() {
    return Describe<DialogoManager>("DialogoManager")
        .field("dialogoEnStrat", &DialogoManager::dialogoEnStrat)
        .field("dialogoDeToqueCollider", &DialogoManager::dialogoDeToqueCollider)
        .field("objetivoFinalDialogo", &DialogoManager::objetivoFinalDialogo)
        .field("objetivoComienzoDialogo", &DialogoManager::objetivoComienzoDialogo)
        .field("deleteDialogoPrevio", &DialogoManager::deleteDialogoPrevio)
        .field("desctiveDialogoPrevio", &DialogoManager::desctiveDialogoPrevio)
        .field("objetoComienzoDialogo", &DialogoManager::objetoComienzoDialogo)
        .field("objetoFinalDialogo", &DialogoManager::objetoFinalDialogo)
        .field("DesactiveObejtoInicio", &DialogoManager::DesactiveObejtoInicio)
        .field("obejtoInicioDialogo", &DialogoManager::obejtoInicioDialogo)
        .field("DesactiveObejtoFinal", &DialogoManager::DesactiveObejtoFinal)
        .field("objetoDesactiveFinal", &DialogoManager::objetoDesactiveFinal)
        .field("CargarSceneFinalizar", &DialogoManager::CargarSceneFinalizar)
        .field("corto", &DialogoManager::corto)
        .field("timeChangeScene", &DialogoManager::timeChangeScene)
        .field("sceneName", &DialogoManager::sceneName)
        .field("animator", &DialogoManager::animator)
        .field("sonidoDisminuir", &DialogoManager::sonidoDisminuir)
        .field("DestroyButtonDialogo", &DialogoManager::DestroyButtonDialogo)
        .field("descativeButtonInteractive", &DialogoManager::descativeButtonInteractive)
        .field("sonidoComienzo", &DialogoManager::sonidoComienzo)
        .field("Sonidocomienzo", &DialogoManager::Sonidocomienzo)
        .field("DestroyObjetoComienzo", &DialogoManager::DestroyObjetoComienzo)
        .field("Objeto_DestruirComienzo", &DialogoManager::Objeto_DestruirComienzo)
        .field("DestroyObjetofinal", &DialogoManager::DestroyObjetofinal)
        .field("tiempoDestroy", &DialogoManager::tiempoDestroy)
        .field("Objeto_DestruirFinal", &DialogoManager::Objeto_DestruirFinal)
        .field("dialogoCerrarPorTiempo", &DialogoManager::dialogoCerrarPorTiempo)
        .field("tiempo", &DialogoManager::tiempo)
        .field("dialogoCerrarPorTiempo2", &DialogoManager::dialogoCerrarPorTiempo2)
        .field("tiempo2", &DialogoManager::tiempo2)
        .field("aparecerInterrogante", &DialogoManager::aparecerInterrogante)
        .field("apareceDialogoTiempo", &DialogoManager::apareceDialogoTiempo)
        .field("tiempoDeAparacion", &DialogoManager::tiempoDeAparacion)
        .field("BolsoBool", &DialogoManager::BolsoBool)
        .field("BolsoEnPlayer", &DialogoManager::BolsoEnPlayer)
        .field("RunBool", &DialogoManager::RunBool)
        .field("RunEnPlayer", &DialogoManager::RunEnPlayer)
        .field("signal", &DialogoManager::signal)
        .field("colores", recordField(&Dialogo::colores))
        .field("sentenceList", recordField(&Dialogo::sentenceList))
        .field("sentenceListIngles", recordField(&Dialogo::sentenceListIngles))
        .translationOf("sentenceList", "en")
        .field("sentenceListPortugues", recordField(&Dialogo::sentenceListPortugues))
        .translationOf("sentenceList", "pt")
        .field("interrogante", &DialogoManager::interrogante)
        .field("dialoguePanel", &DialogoManager::dialoguePanel)
        .field("botonInteractive", &DialogoManager::botonInteractive)
        .field("displayText", &DialogoManager::displayText)
        .field("flecha", &DialogoManager::flecha)
        .field("typingSpeed", &DialogoManager::typingSpeed)
        .field("inventory", &DialogoManager::inventory)
        .field("playerMove", &DialogoManager::playerMove)
        .field("EfectoOpenDialogo", &DialogoManager::EfectoOpenDialogo)
        .field("animacionHaciendo", &DialogoManager::animacionHaciendo)
        .field("animatorPlayer", &DialogoManager::animatorPlayer)
        .field("desactiveAnimacion", &DialogoManager::desactiveAnimacion)
        .field("DialogoNextSolo", &DialogoManager::DialogoNextSolo)
        .method("StartDilogue", &DialogoManager::StartDilogue)
        .method("DisplayNextSentence", &DialogoManager::DisplayNextSentence)
        .method("CloseDialogue", &DialogoManager::CloseDialogue)
        .method("siguienteScena", &DialogoManager::siguienteScena)
        .method("CerraDialogoPorTiempo", &DialogoManager::CerraDialogoPorTiempo)
        .method("DesactiveHaciendo", &DialogoManager::DesactiveHaciendo)
        .check(checkDialogo)
        .done();
}

void DialogoManager::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) VerificarScene_ = on->getRef<VerificarScene>();
    if (!VerificarScene_)
        logLine(engine(), "DialogoManager on " + object().path() + ": no game state tagged On, using English");
    sentences.clear();
    tomadas_ = 0;
    if (dialogoEnStrat) {
        botonInteractive.setActive(true);
        dialogoBool = true;
        StartDilogue();
    }
}

void DialogoManager::onTriggerEnter(const Contact& other) {
    if (quitarAlCargar) return;
    if (other.tag != "Player") return;
    dialogoBool = true;
    botonInteractive.setActive(true);
    if (aparecerInterrogante) interrogante.setActive(true);
    if (apareceDialogoTiempo) {
        // The delayed opening takes back the button just shown and holds the boy still, as leaving
        // the area does not cancel the scheduled call. The return keeps dialogoDeToqueCollider
        // from opening the conversation at once as well.
        botonInteractive.setActive(false);
        if (auto* p = playerMove.get()) p->movBool = false;
        invoke("StartDilogue", tiempoDeAparacion);
        return;
    }
    if (dialogoDeToqueCollider) StartDilogue();
}

void DialogoManager::onTriggerExit(const Contact& other) {
    // While the scene load is pending, leaving the area must not give the boy his movement back.
    if (quitarAlCargar) return;
    if (other.tag != "Player") return;
    // Only the way in closes: the typing, the queue, numerito and any scheduled call carry on.
    dialogoBool = false;
    botonInteractive.setActive(false);
    interrogante.setActive(false);
    dialoguePanel.setActive(false);
    if (auto* inv = inventory.get()) inv->poderUsarInventario = true;
    if (auto* p = playerMove.get()) p->movBool = true;
}

void DialogoManager::StartDilogue() {
    if (quitarAlCargar) return;
    // With "a tap finishes the line first", a press while a line is still typing shows it whole
    // and goes no further. The conversations that move on by themselves are left alone.
    if (engine().settings().values().tapFinishesLine && !DialogoNextSolo && dialogoBool && dialoguePanel.activeSelf() &&
        !activeSentence.empty() && shownText() != activeSentence) {
        setShownText(activeSentence);
        flecha.setActive(true);
        terminarFrase_ = true;
        return;
    }
    // Once DestroyButtonDialogo has removed the button the missing handle makes "show" a no-op
    // and the call goes on with the rest of its steps.
    botonInteractive.setActive(true);
    if (auto* s = EfectoOpenDialogo.get()) s->Play();
    if (dialogoCerrarPorTiempo2) invoke("CerraDialogoPorTiempo", tiempo2);
    if (DestroyObjetoComienzo) engine().destroy(Objeto_DestruirComienzo);
    if (DialogoComienzoBool && objetivoComienzoDialogo) {
        DialogoComienzoBool = false;
        objetoComienzoDialogo.setActive(true);
    }
    if (DialogoNextSolo) invoke("StartDilogue", kNextSoloDelay);
    if (DesactiveObejtoInicio) obejtoInicioDialogo.setActive(false);
    PlayerMove* boy = playerMove.get();
    if (BolsoBool && boy) boy->bolso = BolsoEnPlayer;
    if (RunBool && boy) {
        if (RunEnPlayer) {
            boy->run = true;
        } else {
            boy->run = false;
            boy->SonidoPasosRapido = false;
        }
    }
    if (numerito == 0) {
        if (sonidoComienzo)
            if (auto* s = Sonidocomienzo.get()) s->Play();
        if (animacionHaciendo) {
            if (auto* a = animatorPlayer.get()) a->setBool("haciendo", true);
            invoke("DesactiveHaciendo", desactiveAnimacion);
        }
    }
    if (numerito >= 0 && numerito < kColourPositions) {
        if (static_cast<size_t>(numerito) < colores.size()) {
            if (auto* t = displayText.get()) t->color = colores[static_cast<size_t>(numerito)];
        } else if (!colourWarned) {
            // A short colour list is a data slip: the sentence keeps the label's current colour.
            colourWarned = true;
            logLine(engine(), "DialogoManager on " + object().path() + ": colores has " +
                                  std::to_string(colores.size()) + " entries, sentence position " +
                                  std::to_string(numerito) + " has none");
        }
    }
    if (dialogoBool) {
        interrogante.setActive(false);
        if (auto* inv = inventory.get()) inv->poderUsarInventario = false;
        if (boy) boy->movBool = false;
        dialoguePanel.setActive(true);
        // Without a game state the game's default language applies.
        const VerificarScene* vs = VerificarScene_.get();
        const bool es = vs ? vs->Espanol : false;
        const bool en = vs ? vs->Ingles : true;
        const bool pt = vs ? vs->Portugues : false;
        if (es) sentences.insert(sentences.end(), sentenceList.begin(), sentenceList.end());
        if (en) sentences.insert(sentences.end(), sentenceListIngles.begin(), sentenceListIngles.end());
        if (pt) sentences.insert(sentences.end(), sentenceListPortugues.begin(), sentenceListPortugues.end());
        DisplayNextSentence();
    }
    if (shownText().empty()) {
        if (auto* s = EfectoOpenDialogo.get()) s->Stop();
        CloseDialogue();
        numerito = 0;
        if (DestroyButtonDialogo) engine().destroy(botonInteractive);
    }
}

void DialogoManager::DisplayNextSentence() {
    if (sentences.empty()) {
        // Nothing in this language: it reads as the closing empty sentence, so the press that
        // opened the conversation closes it again and the boy is never left frozen.
        if (!emptyWarned) {
            emptyWarned = true;
            logLine(engine(), "DialogoManager on " + object().path() + ": no sentences in the current language");
        }
        activeSentence.clear();
    } else {
        activeSentence = std::move(sentences.front());
        sentences.pop_front();
        // The queue is the lists one after the other, all of one length: the k-th sentence
        // taken is at position k of its list, whichever language it came in.
        const size_t posicion = sentenceList.empty() ? 0 : tomadas_ % sentenceList.size();
        ++tomadas_;
        if (SceneObject* panel = dialoguePanel.get())
            if (auto* h = panel->getComponent<HablanteLinea>())
                h->hablaLinea(posicion < sentenceList.size() ? sentenceList[posicion] : std::string());
    }
    if (!activeSentence.empty()) HistorialDialogo::anotar(engine(), objectRef(), numerito == 0, activeSentence);
    setShownText(activeSentence);
    stopAllRoutines();
    startRoutine(TypetheSentence(activeSentence));
}

Routine DialogoManager::TypetheSentence(std::string sentence) {
    ++numerito;
    terminarFrase_ = false;
    setShownText("");
    // The player's text speed: slow waits twice as long after each character, fast types three
    // characters a wait, instant the whole sentence at once.
    const TextSpeed speed = engine().settings().values().textSpeed;
    const double waitFactor = speed == TextSpeed::Slow ? 2.0 : 1.0;
    const int perWait = speed == TextSpeed::Fast ? 3 : speed == TextSpeed::Instant ? 1 << 30 : 1;
    for (size_t i = 0; i < sentence.size();) {
        for (int k = 0; k < perWait && i < sentence.size(); ++k) {
            // One character is one UTF-8 sequence, so an accented letter never shows half-written.
            const size_t n = std::min(utf8Length(static_cast<unsigned char>(sentence[i])), sentence.size() - i);
            setShownText(shown_ + sentence.substr(i, n));
            i += n;
        }
        flecha.setActive(shown_ == activeSentence);
        co_await waitSeconds(waitFactor * static_cast<double>(typingSpeed) * engine().time().frameDelta());
        if (terminarFrase_) break;  // a tap showed the whole line
    }
    co_await waitSeconds(tiempo);
    if (dialogoCerrarPorTiempo) CloseDialogue();
}

// Leaves dialogoBool and the queue untouched, so a boy who is still in the area can open the
// conversation again with the button.
void DialogoManager::CloseDialogue() {
    signal = true;
    if (auto* inv = inventory.get()) inv->poderUsarInventario = true;
    if (animacionHaciendo)
        if (auto* a = animatorPlayer.get()) a->setBool("haciendo", false);
    if (!CargarSceneFinalizar)
        if (auto* p = playerMove.get()) p->movBool = true;
    dialoguePanel.setActive(false);
    stopAllRoutines();
    if (DestroyObjetofinal) engine().destroy(Objeto_DestruirFinal, tiempoDestroy);
    if (objetivoFinalDialogo) objetoFinalDialogo.setActive(true);
    if (descativeButtonInteractive) botonInteractive.setActive(false);
    if (desctiveDialogoPrevio) objectRef().setActive(false);
    if (deleteDialogoPrevio) {
        if (CargarSceneFinalizar) {
            // Destroyed now, the object would take its own scene load with it and leave the boy
            // frozen for ever: it goes deaf at once and goes away when the load is asked for.
            quitarAlCargar = true;
        } else {
            // The lines below, and StartDilogue after this call, still use the component, so
            // destroy() must not free it before they return.
            engine().destroy(objectRef());
        }
    }
    if (DesactiveObejtoFinal) objetoDesactiveFinal.setActive(false);
    if (CargarSceneFinalizar) {
        if (auto* a = animator.get()) a->setBool(corto ? "fadeCorto" : "fadeInverse", true);
        invoke("siguienteScena", timeChangeScene);
    }
}

void DialogoManager::siguienteScena() {
    if (!Engine::isValidSceneName(sceneName)) {
        logLine(engine(), "DialogoManager on " + object().path() + ": no sceneName to load");
        // No scene will come: give the boy his legs back and lift the fade.
        if (CargarSceneFinalizar) {
            if (auto* p = playerMove.get()) p->movBool = true;
            // The same choice by corto as in CloseDialogue, so the flag lowered is the one that
            // was raised.
            if (auto* a = animator.get()) a->setBool(corto ? "fadeCorto" : "fadeInverse", false);
        }
    } else {
        engine().loadScene(sceneName);
    }
    // Done on both paths, loaded or not, and last because the steps above still read members.
    if (quitarAlCargar) engine().destroy(objectRef());
}

void DialogoManager::CerraDialogoPorTiempo() {
    // A close scheduled by an earlier press can arrive after the scene-ending one; dropping it
    // avoids a second fade and a second scheduled load.
    if (!quitarAlCargar) CloseDialogue();
}

void DialogoManager::DesactiveHaciendo() {
    if (auto* a = animatorPlayer.get()) a->setBool("haciendo", false);
}

void DialogoManager::onFrame() {
    if (!CargarSceneFinalizar || !signal) return;
    // From volume 1.0 silence takes 334 frames, about 5.6 s at 60 frames a second; in the default
    // 4 s before the load it gets down to about 0.28. The max keeps the volume from going below
    // zero.
    if (auto* s = sonidoDisminuir.get()) s->setVolume(std::max(0.0f, s->volume - kVolumeStep));
}

const std::string& DialogoManager::shownText() const {
    // The label wins over the private copy, so text written to it from elsewhere also counts in
    // the emptiness test.
    if (const auto* t = displayText.get()) return t->text;
    return shown_;
}

void DialogoManager::setShownText(std::string text) {
    shown_ = std::move(text);
    if (auto* t = displayText.get()) t->text = shown_;
}

}  // namespace umbral
