#include "world/SelectScript.h"

#include <algorithm>
#include <array>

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
}  // namespace

ClassInfo SelectScript::describe() {
    return Describe<SelectScript>("SelectScript")
        .field("contador", &SelectScript::contador)
        .field("codigo_1", &SelectScript::codigo_1)
        .field("codigo_2", &SelectScript::codigo_2)
        .field("codigo_3", &SelectScript::codigo_3)
        .field("codigo_4", &SelectScript::codigo_4)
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
        .done();
}

void SelectScript::onFrame() {
    contador = std::clamp(contador, 1, 4);
    const std::array<const ObjectRef*, 4> marks = {&select_1, &select_2, &select_3, &select_4};
    const std::array<const Ref<CerraduraScript>*, 4> wheels = {&_CerraduraScript_1, &_CerraduraScript_2,
                                                               &_CerraduraScript_3, &_CerraduraScript_4};
    for (int k = 0; k < 4; ++k) {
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
    for (const auto* wheel : {&_CerraduraScript_1, &_CerraduraScript_2, &_CerraduraScript_3, &_CerraduraScript_4})
        if (auto* w = wheel->get()) w->MoverNumeros();
}

void SelectScript::Confirmar() {
    sonar(AudioConfirmar);
    AbrirDeUna.setActive(true);
    const std::array<const Ref<CerraduraScript>*, 4> wheels = {&_CerraduraScript_1, &_CerraduraScript_2,
                                                               &_CerraduraScript_3, &_CerraduraScript_4};
    const std::array<int, 4> code = {codigo_1, codigo_2, codigo_3, codigo_4};
    bool right = true;
    for (int k = 0; k < 4; ++k) {
        const auto* w = wheels[k]->get();
        // A missing wheel can never show its digit, so the lock stays shut.
        if (!w || w->numeros != code[k]) right = false;
    }
    if (right) {
        if (auto* a = animatorCandado.get()) a->setBool("mover", true);
        invoke("AbrirCandado", 1.0);
        engine().destroy(DialogoAbrir);
        DialogoNextScene.setActive(true);
    } else {
        if (auto* p = OpenCerradura_.get()) p->CLOSE_();
        Noabre.setActive(true);
    }
}

void SelectScript::AbrirCandado() {
    if (auto* p = OpenCerradura_.get()) p->CLOSE_();
}

}  // namespace umbral
