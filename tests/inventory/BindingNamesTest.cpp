// Delayed calls and buttons reach these scripts only by name: a misspelt registration would
// silently drop a timer (the engine logs and ignores unknown names), so the names that the
// scripts schedule for themselves and that the scenes bind are checked here.
#include "Harness.h"

namespace umbral::test {
namespace {

// Fills a fresh Registry and resolves every listed name through find and findMethod, the string
// lookups. No scene is loaded and nothing is called, so a pass proves that a name exists, not that
// its method works.
TEST(BindingNames, EveryScheduledAndBoundOperationIsRegistered) {
    Registry r;
    registerAllClasses(r);
    // Names must match the registration letter for letter, odd spellings included: tidying
    // "InvetoryScroll" here alone would make find return null. A method newly scheduled or bound
    // by name is covered only once it has an entry here.
    const std::vector<std::pair<const char*, std::vector<const char*>>> nombres = {
        {"Inventory",
         {"AbrirInventarioInternamente", "CerrarInventarioInternamente", "NullFade", "DesactiveNullAllScreen",
          "OpenInventoryButton", "CloseInventoryButton"}},
        {"Pickup", {"RecogerItem", "DesactiveAniamtionPickup"}},
        {"InvetoryScroll",
         {"NullReset", "DerechaScroll", "HizquierdaScroll", "ResetPositionButton", "NoPoderUsarItem",
          "CloseNoPoderUsarItem"}},
        {"FuncionalidadGorro", {"UseGorroInterno", "UseGorro"}},
        {"Teleport", {"PuertaAnimatorFalse", "EntrarNoUsar", "NullFade", "QuitarAnularBotones", "Entrar"}},
        {"CasilleroFuncionalidad", {"PreSalir", "Reiniciar", "ActiveCollider", "EntrarCasillero", "SaleCasillero"}},
        {"PlayerMove", {"DerTrue", "DerFalse", "IzqTrue", "IzqFalse"}},
        {"Slot", {"DropItem"}},
        {"Spawn", {"SpawnDroppedItemDerecha", "SpawnDroppedItemHizquierda"}},
        {"EleccionCojerItem", {"CojerItem", "DejarItem"}},
        {"LlaveScript", {"UseItem"}},
        {"LoncheraScript", {"UsarObjeto"}},
        {"MasaScript", {"UseItem"}},
        {"PildoraScript", {"UsePildora", "UsePildoraIncorrecta"}},
        {"CartaMedica", {"Open"}},
        {"SeleccionPastillas", {"PastillaCorrecta", "PastillaIncorrecta", "AbrirLlave", "DejarloAsi"}},
        {"ItemsManager", {"NoPoderUsarItem", "PoderUsarItem", "PoderUsarItemDelete", "OpenCarta", "DeleteThis"}},
    };
    for (const auto& [clase, metodos] : nombres) {
        const ClassInfo* c = r.find(clase);
        // A missing class ends the test, because the next line dereferences c. A missing method is
        // only an EXPECT, so one run reports all the bad method names of the classes it reaches.
        ASSERT_NE(c, nullptr) << clase;
        for (const char* m : metodos) EXPECT_NE(c->findMethod(m), nullptr) << clase << "." << m;
    }
    // These classes are checked for presence only. The pointer is not used afterwards, so EXPECT
    // is enough and every missing class is listed.
    for (const char* clase : {"ParedesDerechas", "ParedesHizquierdas", "EscalerasPlayer", "SeVaScript",
                              "EliminarItemScript", "ContadorCuadros", "Enpared", "ParedRotaCollider",
                              "FncionalidadPildora", "GasolinaScript", "LlaveTuboScript", "TaponScript", "TelaScript"})
        EXPECT_NE(r.find(clase), nullptr) << clase;
}

}  // namespace
}  // namespace umbral::test
