// Puts a copy of an item's button into the bag when it starts (at once, or after a delay),
// with or without the sound and the "item received" notice, then removes itself.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class ContadorCuadros;
class Inventory;
class SoundSource;

class Pickup : public Component {
public:
    static ClassInfo describe();

    bool activarItem = false;  // after an immediate pick-up, show `objeto`
    ObjectRef objeto;
    bool Efectos = false;  // with sound and notice
    Ref<SoundSource> pickupSonido;

private:
    Ref<Inventory> inventory;  // found at start on "Player"

public:
    ObjectRef itemButton;                         // template copied into the slot
    Ref<AnimationController> aniamtorItemPickup;  // "ItemOn"
    bool TiempoBool = false;
    float Timepo = 0.0f;
    bool Contador = false;    // stop adding once the photo counter exceeds 3
    bool Contador_2 = false;  // count one photo at start
    Ref<ContadorCuadros> ContadorCuadros_;
    bool SumarItem = true;
    bool asignarSlot_1 = false;  // always slot 0, held or not

    void RecogerItem();
    void RecogerItemSinEfectos();
    void DesactiveAniamtionPickup();

    void onStart() override;
    void onFrame() override;

private:
    void colocar(int slot);
};

}  // namespace umbral
