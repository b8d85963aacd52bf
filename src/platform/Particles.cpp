/*
 * Lists the particle settings by name and maps the kind text to an enum, logging a kind it does
 * not know.
 */
#include "Particles.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo Particles::describe() {
    return Describe<Particles>("Particles")
        .field("kind", &Particles::kind)
        .field("count", &Particles::count)
        .field("area", &Particles::area)
        .field("color", &Particles::color)
        .field("speed", &Particles::speed)
        .field("wind", &Particles::wind)
        .field("size", &Particles::size)
        .field("fillView", &Particles::fillView)
        .done();
}

// The match is exact and case-sensitive, so "Rain" gives Unknown; comparing afresh on each call
// picks up later changes to kind.
Particles::Kind Particles::kindOf() const {
    if (kind == "rain") return Kind::Rain;
    if (kind == "dust") return Kind::Dust;
    if (kind == "fog") return Kind::Fog;
    if (kind == "embers") return Kind::Embers;
    return Kind::Unknown;
}

// Only logs: kind keeps its text, and later changes are not checked here.
void Particles::onCreate() {
    if (kindOf() == Kind::Unknown)
        engine().log().write("Particles on '" + object().path() + "': unknown kind '" + kind +
                             "' (rain, dust, fog or embers); nothing is drawn");
}

}  // namespace umbral
