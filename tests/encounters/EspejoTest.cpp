// Mirrors: what the settings select, and the demo scene played headless (where the mirror only
// keeps its settings).
#include <cstdint>

#include <nlohmann/json.hpp>

#include "NaveComun.h"
#include "encounters/MirrorReflectionScript.h"

namespace umbral::test {
namespace {

TEST(EspejoCapas, TheMaskSelectsSpritesByDrawOrder) {
    struct Caso {
        int mascara;
        int orden;
        bool refleja;
    };
    // Bit n of the mask selects draw order n: 0b101 has bits 0 and 2 set, so order 2 is reflected
    // and order 1 is not. The edges are order -1, which bit 31 alone accepts, and mask -1, which
    // accepts even 500.
    const Caso casos[] = {
        {-1, 0, true},         {-1, -7, true},         {-1, 500, true},     {0, 0, false},        {0, -1, false},
        {1, 0, true},          {1, 1, false},          {1 << 30, 30, true}, {1 << 30, 31, false}, {INT32_MIN, 31, true},
        {INT32_MIN, -1, true}, {INT32_MIN, 30, false}, {0b101, 2, true},    {0b101, 1, false},
    };
    for (const auto& c : casos) {
        // A bare component without a scene is enough, since the answer is read straight after
        // setting the one field.
        MirrorReflectionScript m;
        m.reflectLayers = c.mascara;
        EXPECT_EQ(m.reflejaOrden(c.orden), c.refleja) << c.mascara << " " << c.orden;
    }
}

TEST(EspejoTextura, SizeIsAPowerOfTwoWithinBounds) {
    // Requests round up to the next power of two, 17 to 32 and 300 to 512, and are held between 16
    // and 2048, so -5 gives 16.
    const std::pair<int, int> casos[] = {{-5, 16},   {0, 16},    {16, 16},     {17, 32},
                                         {256, 256}, {300, 512}, {2048, 2048}, {99999, 2048}};
    for (auto [pedido, lado] : casos) {
        MirrorReflectionScript m;
        m.textureSize = pedido;
        EXPECT_EQ(m.ladoTextura(), lado) << pedido;
    }
}

TEST(EspejoEscena, HeadlessTheMirrorKeepsItsSettingsAndTheSceneRunsTheSame) {
    TempDir save;
    const RunResult a = jugarEscena(save, "Demo_Espejo", "espejo.txt", 311, 2);
    ASSERT_EQ(a.code, 0) << a.err;
    // The helper empties the save folder before each run, so both start alike and the outputs can
    // be compared whole.
    EXPECT_EQ(a.out, jugarEscena(save, "Demo_Espejo", "espejo.txt", 311, 2).out);
    std::istringstream lineas(a.out);
    std::string l;
    // Dumps are read in printed order, one JSON object a line: the mirror first, then the walker.
    std::getline(lineas, l);
    const auto espejo = nlohmann::json::parse(l)["components"]["MirrorReflectionScript"];
    EXPECT_EQ(espejo["textureSize"], 256);
    EXPECT_EQ(espejo["reflectLayers"], -1);
    EXPECT_TRUE(espejo["disablePixelLights"].get<bool>());
    EXPECT_FLOAT_EQ(espejo["clipPlaneOffset"].get<float>(), 0.07f);
    std::getline(lineas, l);
    EXPECT_GT(nlohmann::json::parse(l)["position"][0].get<float>(), -0.5f);  // walked from -3 across the floor
}

}  // namespace
}  // namespace umbral::test
