// The puzzles' close-ups as the window draws them, built without a display: each padlock wheel
// shows the digit its script holds (also after a reset, which leaves a stale digit flag set),
// and each photo view shows its own photo of the sheet.
#include "FrameFromField.h"
#include "Harness.h"
#include "Image.h"
#include "frontend/SceneView.h"
#include "world/CerraduraScript.h"
#include "world/SelectScript.h"

namespace umbral::test {
namespace {

// The frames the window draws for a picture, in drawing order.
std::vector<int> framesOf(Engine& e, const std::string& image) {
    view::Frame f;
    view::build(e, f);
    std::vector<int> out;
    for (const auto& it : f.items)
        if (it.kind == view::Item::Kind::Picture && it.image == image) out.push_back(it.frame);
    return out;
}

TEST(PuzzleView, TheWheelsShowTheDigitsTheScriptsHold) {
    TestGame g("");
    g.engine().loadSceneNow("Scena_5_2_5");
    g.frames(1);
    g.find("Canvas/Panel").setActive(true);
    auto turn = [&](int wheel, int times) {
        g.get<SelectScript>("Seleccion")->contador = wheel;
        g.frames(1);
        for (int i = 0; i < times; ++i) g.call("Seleccion", "MoverNumerosxd");
        g.frames(1);
    };
    EXPECT_EQ(framesOf(g.engine(), "art/ui/lock_wheel.png"), (std::vector<int>{0, 0, 0, 0}));
    turn(1, 7);
    turn(2, 2);
    turn(3, 9);
    turn(4, 4);
    EXPECT_EQ(framesOf(g.engine(), "art/ui/lock_wheel.png"), (std::vector<int>{7, 2, 9, 4}));
    turn(3, 1);  // 9 goes on to 0
    EXPECT_EQ(framesOf(g.engine(), "art/ui/lock_wheel.png"), (std::vector<int>{7, 2, 0, 4}));
    // A reset keeps the old digit's flag set ("rotar7" stays on): the picture follows the
    // number, so the wheel shows 0, and 7 again once it is turned back to 7.
    for (int k = 1; k <= 4; ++k) g.call("Canvas/Panel/Rueda" + std::to_string(k), "ResetNumeros");
    g.frames(1);
    EXPECT_EQ(framesOf(g.engine(), "art/ui/lock_wheel.png"), (std::vector<int>{0, 0, 0, 0}));
    turn(1, 7);
    EXPECT_EQ(g.get<CerraduraScript>("Canvas/Panel/Rueda1")->numeros, 7);
    EXPECT_EQ(framesOf(g.engine(), "art/ui/lock_wheel.png"), (std::vector<int>{7, 0, 0, 0}));
}

TEST(PuzzleView, EachPhotoViewShowsItsOwnPhoto) {
    TestGame g("");
    g.engine().loadSceneNow("Scena_5_2_4");
    g.frames(1);
    const char* views[] = {"Canvas/Vista1", "Canvas/Vista2", "Canvas/Vista3", "Canvas/Vista4", "Canvas/VistaCompleta"};
    for (int k = 0; k < 5; ++k) {
        g.find(views[k]).setActive(true);
        g.frames(1);
        EXPECT_EQ(framesOf(g.engine(), "art/ui/photos_classroom.png"), (std::vector<int>{k})) << views[k];
        g.find(views[k]).setActive(false);
    }
}

// A misnamed field leaves the picture alone and says so once, naming the object.
TEST(PuzzleView, AMisnamedFieldIsLoggedOnceAndChangesNothing) {
    TestGame g(R"({"objects": [{"name": "Rueda", "components": [
        {"type": "Image", "fields": {"image": "art/ui/lock_wheel.png", "frame": 3}},
        {"type": "CerraduraScript", "fields": {"numeros": 5}},
        {"type": "FrameFromField", "fields": {"component": "CerraduraScript", "field": "numero"}}]}]})");
    g.frames(3);
    EXPECT_EQ(g.get<Image>("Rueda")->frame, 3);
    size_t said = 0;
    for (const auto& line : g.engine().log().lines()) said += line.find("'Rueda': no number field 'numero'") != std::string::npos;
    EXPECT_EQ(said, 1u);
    g.get<FrameFromField>("Rueda")->field = "numeros";
    g.frames(1);
    EXPECT_EQ(g.get<Image>("Rueda")->frame, 5);
}

}  // namespace
}  // namespace umbral::test
