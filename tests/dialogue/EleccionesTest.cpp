// The choice panel: a choice keeps its own follow-up and removes the branches not taken.
#include <nlohmann/json.hpp>

#include "Harness.h"

namespace umbral::test {
namespace {

using nlohmann::json;

std::string eleccionScene(bool f1, bool f2, bool f3) {
    json fields = {{"Opcion", "Opcion"},     {"SigDialogo1", f1}, {"SigDialogo_1", "Sig1"}, {"SigDialogo2", f2},
                   {"SigDialogo_2", "Sig2"}, {"SigDialogo3", f3}, {"SigDialogo_3", "Sig3"}};
    json objects = {{{"name", "Opcion"}, {"components", {{{"type", "EleccionesScript"}, {"fields", fields}}}}}};
    for (const char* n : {"Sig1", "Sig2", "Sig3"}) objects.push_back({{"name", n}, {"active", false}});
    return json{{"objects", objects}}.dump();
}

TEST(EleccionesScript, ChoiceKeepsItsFollowUpAndDestroysTheOthers) {
    struct Caso {
        bool f1, f2, f3;
        int opcion;
        // per follow-up: 'S' shown, 'h' still there but hidden, 'x' destroyed
        const char* esperado;
    };
    const Caso casos[] = {
        {true, true, true, 3, "xxS"},  {true, true, true, 1, "Sxx"},
        {true, true, true, 2, "xSx"},  {true, false, true, 2, "hhh"},  // no follow-up: only the panel goes
        {false, true, true, 2, "hSx"},                                 // an option without a follow-up is not destroyed
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::to_string(k.opcion) + " " + k.esperado);
        TestGame g(eleccionScene(k.f1, k.f2, k.f3));
        g.frames(1);
        g.call("Opcion", "Opcion_" + std::to_string(k.opcion));
        g.frames(1);
        EXPECT_FALSE(g.find("Opcion").activeSelf());
        for (int j = 0; j < 3; ++j) {
            const ObjectRef o = g.find("Sig" + std::to_string(j + 1));
            switch (k.esperado[j]) {
                case 'S':
                    EXPECT_TRUE(o.activeSelf()) << j;
                    break;
                case 'h':
                    EXPECT_TRUE(o.alive() && !o.activeSelf()) << j;
                    break;
                case 'x':
                    EXPECT_FALSE(o.alive()) << j;
                    break;
            }
        }
    }
}

}  // namespace
}  // namespace umbral::test
