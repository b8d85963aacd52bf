// The first-start language screen: one press picks the language, saves and returns to the menu.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "SoundSource.h"

namespace umbral {

class VerificarScene;

class IdiomasInicio : public Component {
public:
    static ClassInfo describe();

    Ref<SoundSource> AudioBoton;
    ObjectRef SlectIngles;
    ObjectRef SlectEspanol;
    ObjectRef SlectPortugues;
    ObjectRef fadeNegro;

    void onStart() override;

    void Btn_Ingles();
    void Btn_Espanol();
    void Btn_Portugues();
    void Go_SceneMenu();

private:
    Ref<VerificarScene> verificarScene;
    void elegir(const ObjectRef& resalte, bool VerificarScene::*idioma);
};

}  // namespace umbral
