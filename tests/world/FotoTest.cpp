// The photo puzzle: which spot a shot takes, a second shot in the same spot, shots away from
// every spot, the three-photo variant, photo items and their removal, and the shipped scene.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "AnimationController.h"
#include "Harness.h"
#include "SoundSource.h"
#include "inventory/ContadorCuadros.h"
#include "world/EnCuadro.h"

namespace umbral::test {
namespace {

struct Photos {
    TestGame g{""};
    Photos() {
        g.engine().loadSceneNow("Demo_Fotos");
        g.frames(2);
    }
    int counted() { return g.get<ContadorCuadros>("Contador")->numeros; }
    void boyTo(float x) {
        g.find("Boy").get()->setPosition({x, 0, 0});
        g.frames(3);
    }
    void shoot() { g.call("CamaraItem", "UsarCamara"); }
    bool shown(const std::string& path) { return g.find(path).activeSelf(); }
};

// Spot 1 sits at x = 2, spot 2 at 4.5: moved right next to each other, both hold the boy.
TEST(Fotos, OverlappingSpotsPhotographTheLowerNumberedOnly) {
    Photos p;
    p.g.find("Cuadro2").get()->setPosition({2.3f, 0, 0});
    p.boyTo(2.15f);
    ASSERT_TRUE(p.g.get<EnCuadro>("Cuadro2")->EnElCuadro);
    p.shoot();
    EXPECT_EQ(p.counted(), 1);
    EXPECT_TRUE(p.shown("Canvas/Bolso/Foto1"));
    EXPECT_FALSE(p.shown("Canvas/Bolso/Foto2"));
    p.g.frames(2);
    p.shoot();  // spot 1 is switched off now: the second shot is spot 2's
    EXPECT_EQ(p.counted(), 2);
    EXPECT_TRUE(p.shown("Canvas/Bolso/Foto2"));
}

// Two shots before the next physics step: the first one's switched-off area has not reported
// the leave yet, and still the spot counts once.
TEST(Fotos, TwoShotsInOneSpotCountOnce) {
    Photos p;
    p.boyTo(4.5f);
    p.shoot();
    p.shoot();
    EXPECT_EQ(p.counted(), 1);
    EXPECT_TRUE(p.shown("Canvas/DialogoNO"));  // the second shot is an out-of-frame one
    p.g.frames(10);
    p.shoot();
    EXPECT_EQ(p.counted(), 1);
}

TEST(Fotos, ShotAwayFromEverySpotFlashesTheFirstSpotEvenWhenItIsDone) {
    Photos p;
    p.boyTo(2);
    p.shoot();
    p.g.frames(150);  // the flash is over
    EXPECT_FALSE(p.shown("Canvas/Flash"));
    p.boyTo(-3);
    p.shoot();
    EXPECT_EQ(p.counted(), 1);
    EXPECT_TRUE(p.shown("Canvas/Flash"));
    EXPECT_TRUE(p.shown("Canvas/Xall"));
    EXPECT_TRUE(p.shown("Canvas/DialogoNO"));
    EXPECT_TRUE(p.g.get<AnimationController>("Boy")->getBool("haciendo"));
    p.g.frames(140);  // 2.33 s
    EXPECT_TRUE(p.shown("Canvas/Flash"));
    p.g.frames(6);  // 2.43 s
    EXPECT_FALSE(p.shown("Canvas/Flash"));
    EXPECT_FALSE(p.g.get<AnimationController>("Boy")->getBool("haciendo"));
}

struct SetCase {
    bool sifra3;
    int photos;
    bool complete;
};

class PhotoSet : public ::testing::TestWithParam<SetCase> {};

// Photo items with DestroyItem stay while three or fewer are counted and go 0.48 s after seeing
// the fourth.
TEST_P(PhotoSet, CompletesAtThreeOrFourAndTheSinglePhotosGoAfterFour) {
    Photos p;
    p.g.get<ContadorCuadros>("Contador")->sifra_3 = GetParam().sifra3;
    const float spots[] = {2, 4.5f, 7, 9.5f};
    for (int i = 0; i < GetParam().photos; ++i) {
        p.boyTo(spots[i]);
        p.shoot();
    }
    p.g.frames(2);
    EXPECT_EQ(p.shown("Canvas/DialogoCombinarFotos"), GetParam().complete);
    p.g.find("Canvas/Bolso").setActive(true);  // the items watch the count only while the bag is open
    p.g.frames(25);
    EXPECT_TRUE(p.g.find("Canvas/Bolso/Foto1").alive());
    p.g.frames(10);
    EXPECT_EQ(p.g.find("Canvas/Bolso/Foto1").alive(), GetParam().photos <= 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhotoSet,
                         ::testing::Values(SetCase{false, 3, false}, SetCase{false, 4, true}, SetCase{true, 2, false},
                                           SetCase{true, 3, true}, SetCase{true, 4, true}));

TEST(Fotos, AnItemOfSeveralPhotosShowsEachAndClosesTheBagOncePerView) {
    TestGame g(R"({"objects": [
      {"name": "Boy", "tag": "Player", "components": [{"type": "SoundSource"}, {"type": "Inventory", "fields": {"openBolso": "Boy"}}]},
      {"name": "Fotos", "tag": "ManagerFotos", "components": [{"type": "FotosManagerScript", "fields": {
        "Foto1": "V1", "Foto2": "V2", "Foto3": "V3", "Foto4": "V4", "FotoCompleta": "V5"}}]},
      {"name": "Item", "components": [{"type": "FotoScript", "fields": {"Foto_Dos": true, "Foto_Cuatro": true, "Foto_Completa": true}}]},
      {"name": "V1", "active": false}, {"name": "V2", "active": false}, {"name": "V3", "active": false},
      {"name": "V4", "active": false}, {"name": "V5", "active": false}
    ]})");
    g.frames(1);
    g.call("Item", "UseFoto");
    std::string views;
    for (const char* v : {"V1", "V2", "V3", "V4", "V5"}) views += g.find(v).activeSelf() ? '1' : '0';
    EXPECT_EQ(views, "01011");
    EXPECT_EQ(g.get<SoundSource>("Boy")->plays, 3);
    g.call("Fotos", "RemoveFoto");
    for (const char* v : {"V1", "V2", "V3", "V4", "V5"}) EXPECT_FALSE(g.find(v).activeSelf()) << v;
}

TEST(Fotos, ScenarioFourPhotosThenTheCombinedOneFromTheBag) {
    TempDir save;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.scene = "Demo_Fotos";
    o.frames = 1530;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/world/scripts/Fotos.txt";
    const RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<nlohmann::json> d;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) d.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(d.size(), 9u);
    EXPECT_EQ(d[0]["active"], true);
    EXPECT_EQ(d[1]["components"]["ContadorCuadros"]["numeros"], 0);
    EXPECT_EQ(d[2]["components"]["ContadorCuadros"]["numeros"], 1);
    EXPECT_EQ(d[3]["active"], true);
    EXPECT_EQ(d[4]["components"]["ContadorCuadros"]["numeros"], 4);
    EXPECT_EQ(d[5]["active"], true);
    EXPECT_EQ(d[6]["active"], true);
    EXPECT_EQ(d[7]["missing"], true);
    EXPECT_EQ(d[8]["active"], false);
}

}  // namespace
}  // namespace umbral::test
