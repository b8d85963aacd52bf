#include "world/CerraduraScript.h"

#include <algorithm>
#include <array>

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

namespace {
constexpr std::array<const char*, 10> kDigitFlags = {"rotar0", "rotar1", "rotar2", "rotar3", "rotar4",
                                                     "rotar5", "rotar6", "rotar7", "rotar8", "rotar9"};
}

ClassInfo CerraduraScript::describe() {
    return Describe<CerraduraScript>("CerraduraScript")
        .field("animator", &CerraduraScript::animator)
        .field("numeros", &CerraduraScript::numeros)
        .field("mover", &CerraduraScript::mover)
        .method("MoverNumeros", &CerraduraScript::MoverNumeros)
        .method("ResetNumeros", &CerraduraScript::ResetNumeros)
        .done();
}

void CerraduraScript::onFrame() {
    // 10 is let through the clamp so that a turn from 9 lands on 0 below.
    numeros = std::clamp(numeros, 0, 10);
    if (engine().input().keyDown("down") && mover) ++numeros;
    auto* a = animator.get();
    if (numeros == 0 || numeros == 10) {
        numeros = 0;
        // Only the 9 is cleared: a reset from another digit leaves that digit's flag as it was.
        if (a) {
            a->setBool(kDigitFlags[9], false);
            a->setBool(kDigitFlags[0], true);
        }
        return;
    }
    if (a) {
        a->setBool(kDigitFlags[numeros - 1], false);
        a->setBool(kDigitFlags[numeros], true);
    }
}

void CerraduraScript::MoverNumeros() {
    if (mover) ++numeros;
}

void CerraduraScript::ResetNumeros() { numeros = 0; }

}  // namespace umbral
