// The inventory classes, in registration order: base classes before the classes built on them.
#include "inventory/Classes.h"

#include "Registry.h"
// includes: inventory and item uses
#include "inventory/AvisoTemporal.h"
#include "inventory/CartaMedica.h"
#include "inventory/ContadorCuadros.h"
#include "inventory/EleccionCojerItem.h"
#include "inventory/EliminarItemScript.h"
#include "inventory/Enpared.h"
#include "inventory/FncionalidadPildora.h"
#include "inventory/FuncionalidadGorro.h"
#include "inventory/GasolinaScript.h"
#include "inventory/Inventory.h"
#include "inventory/InvetoryScroll.h"
#include "inventory/ItemsManager.h"
#include "inventory/LlaveScript.h"
#include "inventory/LlaveTuboScript.h"
#include "inventory/LoncheraScript.h"
#include "inventory/MasaScript.h"
#include "inventory/ParedRotaCollider.h"
#include "inventory/Pickup.h"
#include "inventory/PildoraScript.h"
#include "inventory/SeleccionPastillas.h"
#include "inventory/Slot.h"
#include "inventory/Spawn.h"
#include "inventory/TaponScript.h"
#include "inventory/TelaScript.h"

namespace umbral {

// A new class needs its header included above and its own add line here, below the line of any
// class it derives from. The name a class goes by in scene data is the string its describe()
// passes to Describe, as in CartaMedica.cpp, so that string has to keep matching the scenes even
// if the C++ type is renamed.
void registerInventoryClasses(Registry& r) {
    (void)r;
    // classes: inventory and item uses
    r.add<Inventory>();
    r.add<Slot>();
    r.add<Pickup>();
    r.add<Spawn>();
    r.add<InvetoryScroll>();
    r.add<AvisoTemporal>();
    r.add<EliminarItemScript>();
    r.add<EleccionCojerItem>();
    r.add<ContadorCuadros>();
    // Derives straight from Component and reaches the bag through a Ref, so Inventory coming
    // earlier is not a base-class requirement.
    r.add<Enpared>();
    r.add<ParedRotaCollider>();
    r.add<FncionalidadPildora>();
    r.add<LlaveScript>();
    r.add<LoncheraScript>();
    r.add<MasaScript>();
    r.add<PildoraScript>();
    r.add<FuncionalidadGorro>();
    // Looks up FuncionalidadGorro by tag while running and does not inherit from it, so these two
    // lines could stand in either order.
    r.add<CartaMedica>();
    r.add<GasolinaScript>();
    r.add<LlaveTuboScript>();
    r.add<TaponScript>();
    r.add<TelaScript>();
    r.add<SeleccionPastillas>();
    r.add<ItemsManager>();
}

}  // namespace umbral
