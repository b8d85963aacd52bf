// The statistics screen: play time, deaths per sequence, collectibles and the ending's name,
// rewritten every frame from the live game state.
#pragma once

#include <cstdint>
#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "TextLabel.h"

namespace umbral {

class VerificarScene;

class ManagerStats : public Component {
public:
    static ClassInfo describe();

    Ref<TextLabel> TiempoTotal;
    std::string NumTiempoTotal;
    Ref<TextLabel> NumMuertesTotales;
    std::int32_t muertesTotales = 0;
    Ref<TextLabel> NumMuertesBici;
    Ref<TextLabel> NumMuertesEd;
    Ref<TextLabel> NumMuertesNave;
    Ref<TextLabel> NumMuertesGusano;
    Ref<TextLabel> NumMuertesPronch;
    Ref<TextLabel> NumColeccionables;
    ObjectRef Coleccionable_1;
    ObjectRef Coleccionable_2;
    ObjectRef Coleccionable_3;
    Ref<TextLabel> TextFinal;

    void onStart() override;
    void onFrame() override;

private:
    std::string numHoras;
    std::string numMinutos;
    std::string numSegundos;
    Ref<VerificarScene> verificarScene;
};

}  // namespace umbral
