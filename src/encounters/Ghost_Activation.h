// In every scene that has a ghost: the ghost is shown exactly while the game state's
// ghost_ON holds.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class VerificarScene;

class Ghost_Activation : public Component {
public:
    static ClassInfo describe();

private:
    Ref<VerificarScene> VerificarScene_;

public:
    ObjectRef Ghost;

    void onStart() override;
    void onFrame() override;

private:
    bool avisado_ = false;  // a missing game state was logged once
};

}  // namespace umbral
