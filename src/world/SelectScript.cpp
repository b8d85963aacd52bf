/*
 * Drives a four-wheel padlock: button methods change the selection, turn the wheels or test the
 * code, and onFrame carries the selection over to the marks and wheels. contador is the shared
 * state; the side buttons only add or subtract one, and the next frame brings it back into range.
 * Confirmar compares the wheels with clave and ends in CLOSE_ either way, at once for a wrong code
 * and after a delay for the right one.
 */
#include "world/SelectScript.h"

#include <algorithm>
#include <array>
#include <optional>

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "SoundSource.h"
#include "world/CerraduraScript.h"
#include "world/OpenCerradura.h"

namespace umbral {

namespace {

void sonar(const Ref<SoundSource>& s) {
    if (auto* p = s.get()) p->Play();
}
// Four digits, one a wheel: anything else could never be dialled, and the lock would stay shut
// with no word of why.
std::optional<FieldFault> checkClave(const SelectScript& s) {
    // all_of is true for an empty string, so the length test below is needed as well. "729" fails
    // on length, "72a4" on the letter.
    const bool digits = std::all_of(s.clave.begin(), s.clave.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (s.clave.size() != 4 || !digits)
        return FieldFault{"clave", "must be four digits, one a wheel: \"" + s.clave + "\""};
    return std::nullopt;
}
}  // namespace

ClassInfo SelectScript::describe() {
    // checkClave is attached at the end of this chain; Confirmar relies on its rule when it
    // indexes clave from 0 to 3.
    return Describe<SelectScript>("SelectScript")
        .field("contador", &SelectScript::contador)
        .field("clave", &SelectScript::clave)
        .field("select_1", &SelectScript::select_1)
        .field("select_2", &SelectScript::select_2)
        .field("select_3", &SelectScript::select_3)
        .field("select_4", &SelectScript::select_4)
        .field("_CerraduraScript_1", &SelectScript::_CerraduraScript_1)
        .field("_CerraduraScript_2", &SelectScript::_CerraduraScript_2)
        .field("_CerraduraScript_3", &SelectScript::_CerraduraScript_3)
        .field("_CerraduraScript_4", &SelectScript::_CerraduraScript_4)
        .field("animatorCandado", &SelectScript::animatorCandado)
        .field("OpenCerradura_", &SelectScript::OpenCerradura_)
        .field("AbrirDeUna", &SelectScript::AbrirDeUna)
        .field("Noabre", &SelectScript::Noabre)
        .field("DialogoAbrir", &SelectScript::DialogoAbrir)
        .field("DialogoNextScene", &SelectScript::DialogoNextScene)
        .field("AudioNumeros", &SelectScript::AudioNumeros)
        .field("AudioLados", &SelectScript::AudioLados)
        .field("AudioConfirmar", &SelectScript::AudioConfirmar)
        .method("Derecha", &SelectScript::Derecha)
        .method("Hizquierda", &SelectScript::Hizquierda)
        .method("MoverNumerosxd", &SelectScript::MoverNumerosxd)
        .method("Confirmar", &SelectScript::Confirmar)
        .method("AbrirCandado", &SelectScript::AbrirCandado)
        .check(checkClave)
        .done();
}

void SelectScript::onFrame() {
    // Must run before the loop: Derecha on wheel 4 leaves 5, which would match no wheel and clear
    // all the marks. Clamping turns 5 back into 4 and 0 into 1, so the ends hold and do not wrap.
    contador = std::clamp(contador, 1, 4);
    // Both arrays are in wheel order, so one index pairs a mark with its wheel.
    const std::array<const ObjectRef*, 4> marks = {&select_1, &select_2, &select_3, &select_4};
    const std::array<const Ref<CerraduraScript>*, 4> wheels = {&_CerraduraScript_1, &_CerraduraScript_2,
                                                               &_CerraduraScript_3, &_CerraduraScript_4};
    for (int k = 0; k < 4; ++k) {
        // contador counts from 1 and k from 0: contador 2 selects k = 1, the second mark and
        // wheel. The other three are switched off in the same pass.
        const bool selected = k + 1 == contador;
        marks[k]->setActive(selected);
        if (auto* w = wheels[k]->get()) w->mover = selected;
    }
}

void SelectScript::Derecha() {
    sonar(AudioLados);
    ++contador;
}

void SelectScript::Hizquierda() {
    sonar(AudioLados);
    --contador;
}

void SelectScript::MoverNumerosxd() {
    sonar(AudioNumeros);
    // All four wheels get the call, whichever is selected. The selection reaches them through
    // mover, as onFrame last set it, so a side press counts here only after the next frame.
    for (const auto* wheel : {&_CerraduraScript_1, &_CerraduraScript_2, &_CerraduraScript_3, &_CerraduraScript_4})
        if (auto* w = wheel->get()) w->MoverNumeros();
}

void SelectScript::Confirmar() {
    sonar(AudioConfirmar);
    // Shown before the code is compared, so it appears for a right and a wrong code alike.
    AbrirDeUna.setActive(true);
    const std::array<const Ref<CerraduraScript>*, 4> wheels = {&_CerraduraScript_1, &_CerraduraScript_2,
                                                               &_CerraduraScript_3, &_CerraduraScript_4};
    // Starts true and a single mismatch clears it for good. Subtracting '0' turns a character into
    // its digit: '7' - '0' is 7, to match numeros on the first wheel.
    bool right = true;
    for (int k = 0; k < 4; ++k) {
        const auto* w = wheels[k]->get();
        // A missing wheel can never show its digit, so the lock stays shut.
        if (!w || w->numeros != clave[static_cast<size_t>(k)] - '0') right = false;
    }
    if (right) {
        if (auto* a = animatorCandado.get()) a->setBool("mover", true);
        // The string is the name describe() registers for the method, so both must change
        // together. The delay keeps CLOSE_ from running in the same call that starts the padlock's
        // animation.
        invoke("AbrirCandado", 1.0);
        engine().destroy(DialogoAbrir);
        DialogoNextScene.setActive(true);
    } else {
        // A wrong code leaves DialogoAbrir in place, so only the right one uses it up.
        if (auto* p = OpenCerradura_.get()) p->CLOSE_();
        Noabre.setActive(true);
    }
}

void SelectScript::AbrirCandado() {
    if (auto* p = OpenCerradura_.get()) p->CLOSE_();
}

}  // namespace umbral
