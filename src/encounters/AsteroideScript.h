// An obstacle that destroys the ship: the asteroids and the enemy's lasers. An asteroid
// removes itself 10 s after start, when it hits the ship and when it reaches a "Finish" edge.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class MoveNave;

class AsteroideScript : public Component {
public:
    static ClassInfo describe();

private:
    Ref<MoveNave> _MoveNave;

public:
    bool Destroy = true;
    bool destroyChoque = true;

    void onStart() override;
    void onTriggerEnter(const Contact& other) override;
};

}  // namespace umbral
