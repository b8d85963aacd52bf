// What the four framed spots of the photo puzzle share (EnCuadro_1 to EnCuadro_4 differ only
// in the name their scene data gives the in-frame flag). While the boy stands in the spot's
// area the flag is set; a photo flashes, shows the photo pick-up and switches the area off
// for good; "DesactiveFlahs" ends the flash 2.42 s later.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Describe.h"
#include "Handle.h"

namespace umbral {

class AnimationController;
class Collider;

class EnCuadro : public Component {
public:
    ObjectRef Flahs;
    ObjectRef Xall;
    ObjectRef FotoPickup;
    ObjectRef DialogoNO;  // only the first spot's is used
    bool EnElCuadro = false;
    Ref<AnimationController> animatorPlayer;  // the boy: "haciendo" while he takes a photo
    Ref<Collider> collider;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;
    void Encuadro1();
    void NoCuadro();
    void DesactiveFlahs();

protected:
    /// The description of one spot class, its in-frame flag under `flagName`.
    template <class Spot>
    static ClassInfo describeSpot(const char* className, const char* flagName) {
        return Describe<Spot>(className)
            .field("Flahs", static_cast<ObjectRef Spot::*>(&EnCuadro::Flahs))
            .field("Xall", static_cast<ObjectRef Spot::*>(&EnCuadro::Xall))
            .field("FotoPickup", static_cast<ObjectRef Spot::*>(&EnCuadro::FotoPickup))
            .field("DialogoNO", static_cast<ObjectRef Spot::*>(&EnCuadro::DialogoNO))
            .field(flagName, static_cast<bool Spot::*>(&EnCuadro::EnElCuadro))
            .field("animatorPlayer", static_cast<Ref<AnimationController> Spot::*>(&EnCuadro::animatorPlayer))
            .field("collider", static_cast<Ref<Collider> Spot::*>(&EnCuadro::collider))
            .method("Encuadro1", static_cast<void (Spot::*)()>(&EnCuadro::Encuadro1))
            .method("NoCuadro", static_cast<void (Spot::*)()>(&EnCuadro::NoCuadro))
            .method("DesactiveFlahs", static_cast<void (Spot::*)()>(&EnCuadro::DesactiveFlahs))
            .done();
    }

private:
    void flash();
};

}  // namespace umbral
