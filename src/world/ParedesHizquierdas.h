// A wall area that stops the boy walking further left while he stands in it; it also mutes its
// own footstep sounds while he is inside.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class PlayerMove;
class SoundSource;

class ParedesHizquierdas : public Component {
public:
    static ClassInfo describe();

    Ref<PlayerMove> playerMove;
    Ref<SoundSource> sonidoPasos;
    Ref<SoundSource> sonidoPasosAgua;
    bool PasosAguaBool = false;  // the wall stands in water

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
};

}  // namespace umbral
