// Weather and air: rain, dust, fog or embers over an area around the object. Each particle's
// place is a function of game time alone, so nothing is kept and a replay looks the same; it
// halts with the game when the time scale is 0. Window only.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

class Particles : public Component {
public:
    static ClassInfo describe();

    enum class Kind { Rain, Dust, Fog, Embers, Unknown };

    std::string kind = "dust";  // "rain", "dust", "fog" or "embers"
    int count = 60;             // particles in the area (at most 2000)
    Vec2 area{10.0f, 5.0f};     // world units, centred on the object
    Color color{1.0f, 1.0f, 1.0f, 0.5f};
    float speed = 1.0f;     // times the kind's own speed
    float wind = 0.0f;      // sideways drift, world units a second (rain slants with it)
    float size = 0.0f;      // world units; 0: the kind's own size
    bool fillView = false;  // the area repeats side by side over the whole view (rain over a street)

    [[nodiscard]] Kind kindOf() const;
    void onCreate() override;
};

}  // namespace umbral
