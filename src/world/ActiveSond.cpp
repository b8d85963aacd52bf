/*
 * Switches sonido on when a contact tagged "Player" enters the trigger and off when it leaves;
 * contacts with other tags change nothing.
 */
#include "world/ActiveSond.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo ActiveSond::describe() {
    return Describe<ActiveSond>("ActiveSond").field("sonido", &ActiveSond::sonido).done();
}

void ActiveSond::onTriggerEnter(const Contact& other) {
    if (other.tag == "Player") sonido.setActive(true);
}

void ActiveSond::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") sonido.setActive(false);
}

}  // namespace umbral
