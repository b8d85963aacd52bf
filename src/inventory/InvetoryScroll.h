// The slot strip under two arrows: five positions, 0 to 4, shown through the strip's eight
// scroll flags. A reset holds the strip at position 0 for half a second.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class SoundSource;

class InvetoryScroll : public Component {
public:
    static ClassInfo describe();

    Ref<AnimationController> animator;  // "1derecha".."4derecha", "1hizquierda".."4hizquierda"

private:
    int numerosDerecha = 0;     // steps taken to the right
    int numerosHizquierda = 4;  // steps still possible to the right
    bool hizquierda = false;    // the last scroll was to the left

public:
    bool resetPosition = false;  // while set, the strip is forced back to 0 every frame
    ObjectRef botonDerecha;
    ObjectRef botonHizquierda;
    Ref<SoundSource> audioTransicion;
    ObjectRef PanelNoPoderUsar;

    void DerechaScroll();
    void HizquierdaScroll();
    void ResetPositionButton();
    void NullReset();
    void NoPoderUsarItem();
    void CloseNoPoderUsarItem();

    [[nodiscard]] int posicion() const { return numerosDerecha; }
    [[nodiscard]] int restantes() const { return numerosHizquierda; }
    [[nodiscard]] bool ultimoAHizquierda() const { return hizquierda; }

    void onFrame() override;

private:
    void flag(const char* name, bool v) const;
};

}  // namespace umbral
