// Awards ending points: at start when configured so, or through its three bindable operations.
// The points stay pending until a checkpoint scene commits them.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class VerificarScene;

class FinalesScript : public Component {
public:
    static ClassInfo describe();

    bool AumentarEnStart = false;
    bool AuFinal_0 = false;
    bool AuFinal_1 = false;
    bool AuFinal_2 = false;

    void onStart() override;

    void AumentaFinal_0();
    void AumentaFinal_1();
    void AumentaFinal_2();

private:
    Ref<VerificarScene> verificarScene;
};

}  // namespace umbral
