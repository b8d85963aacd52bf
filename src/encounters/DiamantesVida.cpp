#include "encounters/DiamantesVida.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

namespace {
// Lives of removed diamonds, by object (index, generation): a generation is never reused, so
// an entry can only ever answer for its own diamond. Kept in the engine, a few ints per diamond.
using VidasFinales = std::map<std::pair<uint32_t, uint32_t>, std::array<int, 3>>;
}  // namespace

ClassInfo DiamantesVida::describe() {
    return Describe<DiamantesVida>("DiamantesVida")
        .field("diamante_1", &DiamantesVida::diamante_1)
        .field("diamante_2", &DiamantesVida::diamante_2)
        .field("diamante_3", &DiamantesVida::diamante_3)
        .field("vida_1", &DiamantesVida::vida_1)
        .field("vida_2", &DiamantesVida::vida_2)
        .field("vida_3", &DiamantesVida::vida_3)
        .field("bajarVida_1", &DiamantesVida::bajarVida_1)
        .field("bajarVida_2", &DiamantesVida::bajarVida_2)
        .field("bajarVida_3", &DiamantesVida::bajarVida_3)
        .field("DiamanteRoto_1", &DiamantesVida::DiamanteRoto_1)
        .field("DiamanteRoto_2", &DiamantesVida::DiamanteRoto_2)
        .field("DiamanteRoto_3", &DiamantesVida::DiamanteRoto_3)
        .field("animatorNave", &DiamantesVida::animatorNave)
        .field("disparo", &DiamantesVida::disparo)
        .done();
}

void DiamantesVida::onFrame() {
    vida_1 = std::clamp(vida_1, 0, 200);
    vida_2 = std::clamp(vida_2, 0, 200);
    vida_3 = std::clamp(vida_3, 0, 200);
    if (bajarVida_1) --vida_1;
    if (bajarVida_2) --vida_2;
    if (bajarVida_3) --vida_3;
    const bool roto_1 = vida_1 <= 0, roto_2 = vida_2 <= 0, roto_3 = vida_3 <= 0;
    if (roto_1) DiamanteRoto_1.setActive(true);
    if (roto_2) DiamanteRoto_2.setActive(true);
    if (roto_3) DiamanteRoto_3.setActive(true);
    if (roto_1 || roto_2 || roto_3) {
        // The lives are final now (the object goes at the end of this frame): keep them for
        // the victory check, which reads them in this and every later frame.
        const ObjectRef self = objectRef();
        engine().classWide<DiamantesVida, VidasFinales>()[{self.index(), self.generation()}] = {vida_1, vida_2, vida_3};
        engine().destroy(self);
    }
}

void DiamantesVida::onTriggerStay(const Contact& other) {
    if (other.tag != "Player") return;
    disparo.setActive(true);
    if (auto* a = animatorNave.get()) a->setBool("hit", true);
    if (diamante_1) bajarVida_1 = true;
    if (diamante_2) bajarVida_2 = true;
    if (diamante_3) bajarVida_3 = true;
}

void DiamantesVida::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    disparo.setActive(false);
    if (auto* a = animatorNave.get()) a->setBool("hit", false);
    bajarVida_1 = false;
    bajarVida_2 = false;
    bajarVida_3 = false;
}

std::optional<std::array<int, 3>> DiamantesVida::ultimaVida(Engine& engine, const Ref<DiamantesVida>& ref) {
    if (const auto* d = ref.get()) return std::array<int, 3>{d->vida_1, d->vida_2, d->vida_3};
    const auto& finales = engine.classWide<DiamantesVida, VidasFinales>();
    const auto it = finales.find({ref.object().index(), ref.object().generation()});
    if (it == finales.end()) return std::nullopt;
    return it->second;
}

}  // namespace umbral
