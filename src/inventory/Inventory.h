// The bag: a panel of item slots on the boy's object (tagged "Player"). The buttons change the
// requested state at once; the panel follows half a second later through delayed calls that
// are scheduled every frame while the inventory is usable.
#pragma once

#include <vector>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class PlayerMove;
class SoundSource;

class Inventory : public Component {
public:
    static ClassInfo describe();

    bool poderUsarInventario = true;  // may be opened and closed (a dialogue clears it)
    ObjectRef PanelInventory;
    bool OpenInventoryBool = false;  // requested state: true is open
    ObjectRef buttonClose;
    Ref<AnimationController> animator;  // screen fade, flag "fade"
    std::vector<bool> isFull;           // occupancy per slot
    std::vector<ObjectRef> slots;       // slot objects in strip order
    ObjectRef botonDerecha;
    ObjectRef botonHizquierda;
    ObjectRef botonesInteractives;
    Ref<SoundSource> openBolso;
    Ref<PlayerMove> playerMove;
    ObjectRef NullAllScreen;                      // swallows touches during the transition
    Ref<AnimationController> aniamtorItemPickup;  // "ItemOn"

    void OpenInventoryButton();
    void CloseInventoryButton();
    void AbrirInventarioInternamente();
    void CerrarInventarioInternamente();
    void NullFade();
    void DesactiveNullAllScreen();

    /// The lowest slot whose entry in `isFull` is false, or -1 when every slot is held.
    [[nodiscard]] int primerLibre() const;

    void onStart() override;
    void onFrame() override;

private:
    bool cierrePendiente_ = false;  // a close of the panel is scheduled and has not run yet
};

}  // namespace umbral
