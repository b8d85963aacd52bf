/*
 * Trigger contacts tagged "Player" drive one lamp: entering counts, lights and logs at once, while
 * leaving only schedules Apagar.
 */
#include "game/DemoBeacon.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo DemoBeacon::describe() {
    return Describe<DemoBeacon>("DemoBeacon")
        .field("lampara", &DemoBeacon::lampara)
        .field("visitas", &DemoBeacon::visitas)
        .method("Apagar", &DemoBeacon::Apagar)
        .done();
}

void DemoBeacon::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    ++visitas;
    lampara.setActive(true);
    logLine(engine(), "the beacon sees the boy (visit " + std::to_string(visitas) + ")");
}

// The string given to invoke is the name describe() registers for the method, so change both
// together.
void DemoBeacon::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") invoke("Apagar", 1.0);
}

void DemoBeacon::Apagar() { lampara.setActive(false); }

}  // namespace umbral
