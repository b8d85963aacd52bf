// One translatable label: shows the text of the selected language, rechecked every frame and
// written at once when it comes on, so a panel never opens on one frame of another language.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "TextLabel.h"

namespace umbral {

class VerificarScene;

class TraduccionTextos : public Component {
public:
    static ClassInfo describe();

    std::string TextoEspañol;
    std::string TextoIngles;
    std::string TextoPortugues;
    Ref<TextLabel> TextTraducir;

    void onStart() override;
    void onFrame() override;
    void onActiveChanged(bool active) override;

    /// Puts the text of the selected language on the label now (the frame does it too).
    void mostrar();

private:
    Ref<VerificarScene> verificarScene;
};

}  // namespace umbral
