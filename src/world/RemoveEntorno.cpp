/*
 * Two independent switches, destroy and desactive, choose what a Player contact does, so one area
 * can do both, one or neither.
 */
#include "world/RemoveEntorno.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo RemoveEntorno::describe() {
    return Describe<RemoveEntorno>("RemoveEntorno")
        .field("destroy", &RemoveEntorno::destroy)
        .field("objectRemove", &RemoveEntorno::objectRemove)
        .field("desactive", &RemoveEntorno::desactive)
        .field("objectDesactive", &RemoveEntorno::objectDesactive)
        .done();
}

void RemoveEntorno::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    if (destroy) engine().destroy(objectRemove);
    // Despite its name, desactive makes entry turn the object on; the exit turns it off.
    if (desactive) objectDesactive.setActive(true);
}

void RemoveEntorno::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    if (desactive) objectDesactive.setActive(false);
}

}  // namespace umbral
