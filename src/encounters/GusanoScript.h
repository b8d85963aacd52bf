// The worm: touching it sends the boy to "Scena_7", and the death counts once per scene run.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class VerificarScene;

class GusanoScript : public Component {
public:
    static ClassInfo describe();

    void onStart() override;
    void onTriggerEnter(const Contact& other) override;

    [[nodiscard]] bool muerteContada() const { return muere; }

private:
    bool muere = false;
    Ref<VerificarScene> VerificarScene_;
};

}  // namespace umbral
