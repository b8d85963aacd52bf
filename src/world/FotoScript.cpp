/*
 * Opens full-screen photo views when a photo item is used, and removes the item once enough photos
 * are counted. onStart finds the inventory, the views and the counter by tag; UseFoto and onFrame
 * then work through those references and skip whichever is empty.
 */
#include "world/FotoScript.h"

#include "Describe.h"
#include "Engine.h"
#include "inventory/ContadorCuadros.h"
#include "inventory/Inventory.h"
#include "world/FotosManagerScript.h"

namespace umbral {

ClassInfo FotoScript::describe() {
    return Describe<FotoScript>("FotoScript")
        .field("inventory", &FotoScript::inventory)
        .field("FotosManagerScript_", &FotoScript::FotosManagerScript_)
        .field("Foto_Uno", &FotoScript::Foto_Uno)
        .field("Foto_Dos", &FotoScript::Foto_Dos)
        .field("Foto_Tres", &FotoScript::Foto_Tres)
        .field("Foto_Cuatro", &FotoScript::Foto_Cuatro)
        .field("Foto_Completa", &FotoScript::Foto_Completa)
        .field("DestroyItem", &FotoScript::DestroyItem)
        .field("ContadorCuadros_", &FotoScript::ContadorCuadros_)
        .method("UseFoto", &FotoScript::UseFoto)
        .done();
}

void FotoScript::onStart() {
    // Each lookup that finds no tagged object leaves its reference as it was; only missing photo
    // views are logged.
    if (SceneObject* p = engine().findWithTag("Player").get()) inventory = p->getRef<Inventory>();
    if (SceneObject* m = engine().findWithTag("ManagerFotos").get())
        FotosManagerScript_ = m->getRef<FotosManagerScript>();
    if (SceneObject* c = engine().findWithTag("contador").get()) ContadorCuadros_ = c->getRef<ContadorCuadros>();
    if (!FotosManagerScript_) logLine(engine(), "FotoScript: no photo views tagged \"ManagerFotos\"");
}

void FotoScript::onFrame() {
    // Without a counter the item stays. With one, a count of 3 keeps it and a count of 4 removes
    // it 0.48 s later.
    auto* c = ContadorCuadros_.get();
    // Asked every frame; the first request is the one that removes the item.
    if (DestroyItem && c && c->numeros > 3) engine().destroy(objectRef(), 0.48);
}

void FotoScript::UseFoto() {
    auto* views = FotosManagerScript_.get();
    // Takes the flag and the view method as a pair, so the five photos share one path. The
    // inventory closes for a set flag even when the views are missing.
    auto show = [&](bool set, void (FotosManagerScript::*view)()) {
        if (!set) return;
        if (views) (views->*view)();
        if (auto* inv = inventory.get()) inv->CloseInventoryButton();
    };
    // The flags are not exclusive: an item with several set opens each of those views.
    show(Foto_Uno, &FotosManagerScript::Foto_1);
    show(Foto_Dos, &FotosManagerScript::Foto_2);
    show(Foto_Tres, &FotosManagerScript::Foto_3);
    show(Foto_Cuatro, &FotosManagerScript::Foto_4);
    show(Foto_Completa, &FotosManagerScript::Foto_Completa);
}

}  // namespace umbral
