// The bicycle ride: steering with keys and buttons, the one counted crash and its drift, the
// finish line (also when it meets a crash), the plain movers and the stairs climb.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "AnimationController.h"
#include "Harness.h"
#include "SoundSource.h"
#include "state/VerificarScene.h"
#include "world/BicicletaMov.h"

namespace umbral::test {
namespace {

// Both arguments are spliced in after the last field of a JSON object, the first into the rider's
// BicicletaMov and the second into the line's DestroyObjetos. Each must therefore be empty or
// begin with a comma. A field given twice has to take its later value: the plain mover test
// appends "bici": false after the "bici": true written here.
std::string rideScene(const std::string& riderFields, const std::string& finishFields) {
    return R"({"objects": [
      {"name": "On", "tag": "On", "components": [{"type": "VerificarScene"}]},
      {"name": "Cam", "components": [{"type": "AnimationController"}]},
      {"name": "Boy", "tag": "Player", "components": [
        {"type": "AnimationController"}, {"type": "SoundSource", "fields": {"loop": true}},
        {"type": "Collider", "fields": {"size": [0.8, 0.8], "trigger": true}},
        {"type": "BicicletaMov", "fields": {"bici": true, "animator": "Boy", "animatorShake": "Cam", "SonidoBici": "Pedal",
          "ImagenFade": "Fade", "particulas": "Dust", "animatorEscaleras": "Boy", "SonidoEscaleras": "Boy")" +
           riderFields + R"(}}]},
      {"name": "Pedal", "components": [{"type": "SoundSource"}]},
      {"name": "Fade", "active": false}, {"name": "Dust", "active": false}, {"name": "Cover", "active": false},
      {"name": "Car", "tag": "enemy", "position": [20, 0], "components": [{"type": "Collider", "fields": {"size": [0.8, 0.8]}}]},
      {"name": "Car2", "tag": "enemy", "position": [20, 5], "components": [{"type": "Collider", "fields": {"size": [0.8, 0.8]}}]},
      {"name": "Line", "position": [30, 0], "components": [
        {"type": "AnimationController"}, {"type": "Collider", "fields": {"size": [0.2, 10], "trigger": true}},
        {"type": "DestroyObjetos", "fields": {"animator": "Line", "BotonesAnulasAll": "Cover", "nombreScena": "Escuela")" +
           finishFields + R"(}}]}
    ]})";
}

/// A ride with stand-ins for the scenes it loads.
struct Ride {
    TempDir data;
    std::unique_ptr<TestGame> g;
    explicit Ride(const std::string& riderFields = "", const std::string& finishFields = R"(, "corto": true)") {
        for (const char* name : {"Scena_4", "Escuela"})
            data.write(std::string("scenes/") + name + ".json", R"({"objects": [{"name": "Stand-in"}]})");
        g = std::make_unique<TestGame>(rideScene(riderFields, finishFields), 0, nullptr, data.path());
        g->frames(1);
    }
    SceneObject* boy() const { return g->find("Boy").get(); }
    BicicletaMov* rider() const { return g->get<BicicletaMov>("Boy"); }
    VerificarScene* state() const { return g->get<VerificarScene>("On"); }
    // Brings the car to the rider instead of moving him, so his own x and y still show only what
    // the ride did to them. The two frames let the contact be noticed, and tests that count time
    // must include them.
    void hit(const char* car = "Car") const {
        g->find(car).get()->setPosition(boy()->position());
        g->frames(2);
    }
    // Works like hit() with the finish line, and also uses up two frames.
    void finish() const {
        g->find("Line").get()->setPosition(boy()->position());
        g->frames(2);
    }
    const std::string& scene() const { return g->engine().activeSceneName(); }
};

struct SteerCase {
    const char* name;
    const char* keys;     // held keys, "w", "s" or "ws"
    const char* buttons;  // held buttons, "A" (up), "B" (down)
    int direction;        // +1 up, -1 down, 0 still
};

class Steering : public ::testing::TestWithParam<SteerCase> {};

// Buttons are pressed by calling the rider's methods and are never released here, so they count as
// held for the whole second. "ws" presses two separate keys.
TEST_P(Steering, UpWinsWhenBothAreHeld) {
    Ride r;
    const SteerCase& c = GetParam();
    for (char k : std::string(c.keys)) r.g->engine().input().press(std::string(1, k));
    for (char b : std::string(c.buttons)) r.g->call("Boy", b == 'A' ? "ArribaTrue" : "AbajoTrue");
    r.g->frames(60);  // 1 s at 0.6 units a second
    // At 0.6 units a second one frame moves him 0.01, so the tolerance of 0.03 leaves room for
    // about three frames of start-up delay.
    EXPECT_NEAR(r.boy()->position().y, 0.6f * c.direction, 0.03f);
    EXPECT_EQ(r.boy()->position().x, 0.0f);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Steering,
                         ::testing::Values(SteerCase{"Nothing", "", "", 0}, SteerCase{"KeyUp", "w", "", 1},
                                           SteerCase{"KeyDown", "s", "", -1}, SteerCase{"BothKeys", "ws", "", 1},
                                           SteerCase{"BothButtons", "", "AB", 1},
                                           SteerCase{"DownKeyUpButton", "s", "A", 1},
                                           SteerCase{"DownButton", "", "B", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bici, OneCrashCountsOneSavedDeathDriftsBackAndLoadsScena4) {
    Ride r;
    r.hit();
    EXPECT_EQ(r.state()->numeroMuertesBici, 1);
    // The save file is checked two frames after the contact, long before the next scene loads, so
    // the death has to be written at the crash itself.
    EXPECT_TRUE(std::filesystem::exists(r.g->saveDir() + "/Saved.dat"));
    EXPECT_TRUE(r.g->get<AnimationController>("Boy")->getBool("caer"));
    EXPECT_TRUE(r.g->get<AnimationController>("Cam")->getBool("die"));
    EXPECT_TRUE(r.g->find("Fade").activeSelf());
    EXPECT_TRUE(r.g->find("Dust").activeSelf());
    EXPECT_FALSE(r.g->find("Pedal").alive());
    // The first car is taken away so that the second contact is a new one, with a different
    // obstacle, and not the first one continuing.
    r.g->find("Car").get()->setPosition({20, 0, 0});
    r.hit("Car2");  // a second obstacle: nothing more
    EXPECT_EQ(r.state()->numeroMuertesBici, 1);
    // Read four frames after the first contact, when the fall is already under way. The next 60
    // frames are one second, so the expected change of -0.4 is a backward drift of 0.4 units a
    // second.
    const float x0 = r.boy()->position().x;
    r.g->call("Boy", "ArribaTrue");  // still steerable while falling
    r.g->frames(30);
    EXPECT_FALSE(r.g->get<AnimationController>("Cam")->getBool("die"));  // the shake ends at 0.5 s
    r.g->frames(30);
    EXPECT_NEAR(r.boy()->position().x - x0, -0.4f, 0.02f);
    EXPECT_GT(r.boy()->position().y, 0.3f);
    // Adds up to 2 + 2 + 30 + 30 + 60 = 124 frames since the first car was moved onto him, about
    // 2.07 s, by which time the load must have happened.
    r.g->frames(60);
    EXPECT_EQ(r.scene(), "Scena_4");
}

TEST(Bici, FinishLineStopsTheRiderAtOnceEvenWithAButtonHeld) {
    Ride r;
    r.g->call("Boy", "ArribaTrue");
    r.g->frames(10);
    r.finish();
    // Taken after the two frames inside finish(). The button is never released, so exact equality
    // 30 frames later shows that he ignores it instead of merely slowing down.
    const float y = r.boy()->position().y;
    r.g->frames(30);
    EXPECT_EQ(r.boy()->position().y, y);
    EXPECT_TRUE(r.g->find("Cover").activeSelf());
    EXPECT_TRUE(r.g->get<AnimationController>("Line")->getBool("scena"));
    r.g->frames(90);  // 1.9 s after the line
    EXPECT_EQ(r.scene(), "Escuela");
}

struct RaceCase {
    const char* name;
    const char* finishFields;
    const char* scene;  // what loads after a crash right after the finish line
    // Counted from the end of hit(), when finish() and hit() have already used four frames. A
    // value of 118 thus ends 122 frames after the line was moved, about 2.03 s, and 122 ends 124
    // frames after the car was, the same total as in the single crash test.
    int secondsFrames;  // frames until that load is certain
};

class CrashAtTheFinish : public ::testing::TestWithParam<RaceCase> {};

// The finish line does not protect the rider: the earlier of the two loads wins.
TEST_P(CrashAtTheFinish, TheEarlierLoadWins) {
    Ride r("", GetParam().finishFields);
    r.finish();
    r.hit();
    EXPECT_EQ(r.state()->numeroMuertesBici, 1);
    r.g->frames(GetParam().secondsFrames);
    EXPECT_EQ(r.scene(), GetParam().scene);
}

// With both transitions set, the short one decides: its load still comes before the one from the
// crash.
INSTANTIATE_TEST_SUITE_P(Cases, CrashAtTheFinish,
                         ::testing::Values(RaceCase{"ShortTransition", R"(, "corto": true)", "Escuela", 118},
                                           RaceCase{"LongTransition", R"(, "largo": true)", "Scena_4", 122},
                                           RaceCase{"BothTransitions", R"(, "largo": true, "corto": true)", "Escuela",
                                                    118}),
                         [](const auto& info) { return std::string(info.param.name); });

// The held "w" must have no effect with "bici" off, hence the exact zero for y. Sideways, -2 units
// a second over 60 frames gives -2, and the tolerance of 0.05 is about one and a half frames of
// travel.
TEST(Bici, PlainMoverSlidesAndStopsWhenMovIsCleared) {
    Ride r(R"(, "bici": false, "carroVelocity": -2.0)");
    r.g->engine().input().press("w");
    r.g->frames(60);
    EXPECT_NEAR(r.boy()->position().x, -2.0f, 0.05f);
    EXPECT_EQ(r.boy()->position().y, 0.0f);
    r.rider()->mov = false;
    const float x = r.boy()->position().x;
    r.g->frames(30);
    EXPECT_EQ(r.boy()->position().x, x);
}

// The scene points both the stairs animator and the stairs sound at Boy himself, so his own
// components show the result. His sound loops, so it can only fall silent by being stopped.
TEST(Bici, StairsClimbFollowsTheButtonsNotTheKeys) {
    Ride r(R"(, "Escaleras": true)");
    auto* sound = r.g->get<SoundSource>("Boy");
    auto* anim = r.g->get<AnimationController>("Boy");
    r.g->call("Boy", "ArribaTrue");
    r.g->frames(5);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(anim->getBool("mov"));
    r.g->call("Boy", "ArribaFalse");
    r.g->frames(5);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(anim->getBool("mov"));
    r.g->engine().input().press("s");  // moves him, silently
    r.g->frames(5);
    EXPECT_TRUE(anim->getBool("mov"));
    EXPECT_FALSE(sound->isPlaying());
    r.g->call("Boy", "AbajoTrue");
    // The "s" key and the down button are both still held here, so the flag and the sound must go
    // off because of the line, not for lack of input.
    r.finish();
    EXPECT_FALSE(anim->getBool("mov"));
    EXPECT_FALSE(sound->isPlaying());
}

// The car's centre lies 0.2 from the rider's, inside his half width of 0.4, so they touch from the
// start. No VerificarScene exists and no animator, sound or fade is named. Exactly one log entry
// may result over the three frames, not one per frame.
TEST(Bici, WithoutTheGameStateTheCrashStillPlays) {
    TestGame g(R"({"objects": [
      {"name": "Boy", "tag": "Player", "components": [
        {"type": "Collider", "fields": {"size": [0.8, 0.8], "trigger": true}}, {"type": "BicicletaMov", "fields": {"bici": true}}]},
      {"name": "Car", "tag": "enemy", "position": [0.2, 0], "components": [{"type": "Collider"}]}
    ]})");
    g.frames(3);
    EXPECT_EQ(g.log().size(), 1u);
}

// Unlike runScript, this skips nothing: a line that is not JSON, even an empty one, makes the
// parser throw and fails the test.
std::vector<nlohmann::json> dumpsOf(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

// All scripts share the 820 frames, about 13.7 s at 60 frames a second, so every dump a script
// asks for has to fall within them.
RunResult ride(const TempDir& save, const char* script) {
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.scene = "Demo_Bici";
    o.frames = 820;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/world/scripts/" + script;
    return runHeadless(o);
}

TEST(Bici, ScenarioCrashIntoTheFirstCar) {
    TempDir save;
    const RunResult r = ride(save, "BiciChoque.txt");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto d = dumpsOf(r.out);
    // Must be an ASSERT: the indexing below would run past the end of the vector if a dump were
    // absent.
    ASSERT_EQ(d.size(), 4u);
    EXPECT_GT(d[0]["position"][1].get<double>(), 0.25);  // both keys: up
    EXPECT_EQ(d[1]["components"]["BicicletaMov"]["muere"], true);
    EXPECT_EQ(d[2]["state"]["numeroMuertesBici"], 1);
    EXPECT_EQ(d[3]["scene"], "Scena_4");
    // Checked again in the new scene, since the count has to survive the load.
    EXPECT_EQ(d[3]["state"]["numeroMuertesBici"], 1);
}

TEST(Bici, ScenarioPastBothCarsToTheFinishLine) {
    TempDir save;
    const RunResult r = ride(save, "BiciMeta.txt");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto d = dumpsOf(r.out);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[1]["components"]["BicicletaMov"]["mov"], false);
    EXPECT_EQ(d[1]["position"], d[2]["position"]);  // held down, yet standing still
    EXPECT_EQ(d[3]["active"], true);
    EXPECT_EQ(d[4]["scene"], "Scena_5");
    // Zero deaths proves that both cars were really passed, as reaching the next scene alone would
    // not.
    EXPECT_EQ(d[4]["state"]["numeroMuertesBici"], 0);
}

}  // namespace
}  // namespace umbral::test
