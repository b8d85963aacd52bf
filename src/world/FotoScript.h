// A photo item: its use shows the photo (or photos) it stands for full screen. Configured with
// `DestroyItem`, it vanishes once more than three photos are counted.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class ContadorCuadros;
class FotosManagerScript;
class Inventory;

class FotoScript : public Component {
public:
    static ClassInfo describe();

private:
    Ref<Inventory> inventory;
    Ref<FotosManagerScript> FotosManagerScript_;

public:
    bool Foto_Uno = false;
    bool Foto_Dos = false;
    bool Foto_Tres = false;
    bool Foto_Cuatro = false;
    bool Foto_Completa = false;
    bool DestroyItem = false;

private:
    Ref<ContadorCuadros> ContadorCuadros_;

public:
    void onStart() override;
    void onFrame() override;
    void UseFoto();
};

}  // namespace umbral
