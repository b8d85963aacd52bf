// Timed props: which objects the activators touch and when, their timers when the object is
// switched off or destroyed, the rising water's 50 s, the knocking door's rhythm, the area that
// removes one object and shows another, the shock sequence and the television.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "Harness.h"
#include "SoundSource.h"
#include "world/GolpesPuertaScript.h"

namespace umbral::test {
namespace {

// Runs timed props in small JSON scenes and checks which objects they show, hide or destroy, and
// at what time. Sixty frames make one second of game time, so a delay becomes a frame count and
// the state is read a little before or after it is due. Frames run at the start of a test count
// towards delays that begin with the scene. The last test instead plays a scene from the data
// folder with an input script and checks the JSON lines it prints.
std::string fiveObjects(const std::string& component) {
    return R"({"objects": [
      {"name": "Stage", "components": [)" +
           component + R"(]},
      {"name": "O1"}, {"name": "O2"}, {"name": "O3"}, {"name": "O4"}, {"name": "O5"}
    ]})";
}

struct ActivatorCase {
    const char* name;
    const char* type;
    // False acts in the first frame, true waits for tiempo, which the test sets to 1 s.
    bool porTiempo;
    const char* flags;     // the boolObj_ flags set, e.g. "3,5"
    bool startsActive;     // the objects' state in the scene data
    const char* expected;  // after the act: 1 = shown, 0 = hidden, for O1 to O5
};

class Activators : public ::testing::TestWithParam<ActivatorCase> {};

// Object 1 has no flag and is acted on in every case; objects 2 to 5 are touched only if their
// flag is set, and the rest must keep the state they started in.
TEST_P(Activators, ActOnObjectOneAndOnlyTheFlaggedOthers) {
    const ActivatorCase& c = GetParam();
    std::string fields =
        std::string(R"("porTiempo": )") + (c.porTiempo ? "true" : "false") +
        R"(, "tiempo": 1.0, "Objeto1": "O1", "Objeto2": "O2", "Objeto3": "O3", "Objeto4": "O4", "Objeto5": "O5")";
    // Each object number is one digit, so the text can be read character by character: "3,5" adds
    // boolObj_3 and boolObj_5, and an empty text adds nothing.
    for (char k : std::string(c.flags))
        if (k != ',') fields += std::string(R"(, "boolObj_)") + k + R"(": true)";
    TestGame g(fiveObjects(std::string(R"({"type": ")") + c.type + R"(", "fields": {)" + fields + "}}"));
    // Set before the first frame, because the untimed components act during it and would otherwise
    // have their work overwritten.
    for (int i = 1; i <= 5; ++i) g.find("O" + std::to_string(i)).setActive(c.startsActive);
    g.frames(1);
    auto state = [&] {
        std::string s;
        for (int i = 1; i <= 5; ++i) s += g.find("O" + std::to_string(i)).activeSelf() ? '1' : '0';
        return s;
    };
    // With the frame already run, 50 more make 51 frames or 0.85 s and the next 12 make 63 or 1.05
    // s, on either side of the 1 s delay.
    if (c.porTiempo) {
        g.frames(50);  // 0.85 s: not yet
        EXPECT_EQ(state(), c.startsActive ? "11111" : "00000");
        g.frames(12);
    }
    EXPECT_EQ(state(), c.expected);
}

// HideLater, for example, starts at 11111 and hides object 1 and, through flag 4, object 4, which
// leaves 01101.
INSTANTIATE_TEST_SUITE_P(Cases, Activators,
                         ::testing::Values(ActivatorCase{"ShowAtOnceOnlyFirst", "Activador", false, "", false, "10000"},
                                           ActivatorCase{"ShowLaterSomeFlags", "Activador", true, "3,5", false,
                                                         "10101"},
                                           ActivatorCase{"ShowAllFlags", "Activador", false, "2,3,4,5", false, "11111"},
                                           ActivatorCase{"HideAtOnce", "Desactivador", false, "2", true, "00111"},
                                           ActivatorCase{"HideLater", "Desactivador", true, "4", true, "01101"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pending call still runs while its object is off, and goes with the object when it is
// destroyed.
TEST(PropTimers, RunWhileSwitchedOffAndDieWithTheirObject) {
    TestGame g(R"({"objects": [
      {"name": "Show", "components": [{"type": "Activador", "fields": {"porTiempo": true, "tiempo": 1.0, "Objeto1": "A"}}]},
      {"name": "ShowGone", "components": [{"type": "Activador", "fields": {"porTiempo": true, "tiempo": 1.0, "Objeto1": "B"}}]},
      {"name": "Self", "components": [{"type": "AutoDesactive", "fields": {"Tiempo": 1.0}}]},
      {"name": "Doomed", "components": [{"type": "DeleteObjetoTiempo", "fields": {"tiempo": 1.0}}]},
      {"name": "A", "active": false}, {"name": "B", "active": false}
    ]})");
    // The components need to start and set their timers before their objects are switched off or
    // destroyed.
    g.frames(2);
    g.find("Show").setActive(false);
    g.engine().destroy(g.find("ShowGone"));
    g.find("Doomed").setActive(false);  // its destruction still comes
    g.frames(2);
    EXPECT_FALSE(g.find("ShowGone").alive());
    // 64 frames in all, about 1.07 s, so every 1 s timer is due.
    g.frames(60);
    EXPECT_TRUE(g.find("A").activeSelf());
    EXPECT_FALSE(g.find("B").activeSelf());
    EXPECT_FALSE(g.find("Self").activeSelf());
    EXPECT_FALSE(g.find("Doomed").alive());
}

TEST(PropTimers, WaitWhileTheGameIsPaused) {
    TestGame g(R"({"objects": [
      {"name": "Self", "components": [{"type": "AutoDesactive", "fields": {"Tiempo": 0.5}}]},
      {"name": "Door", "components": [{"type": "GolpesPuertaScript", "fields": {"Puerta": "Knock"}}]},
      {"name": "Knock", "active": false}
    ]})");
    g.frames(1);
    g.engine().time().setTimeScale(0);
    // Three seconds' worth of frames, well beyond the 0.5 s timer and the first draw at 1 s, must
    // change nothing at time scale 0.
    g.frames(180);
    EXPECT_TRUE(g.find("Self").activeSelf());
    EXPECT_EQ(g.get<GolpesPuertaScript>("Door")->numero, 0);  // no draw yet
    g.engine().time().setTimeScale(1);
    // With the frame before the pause this makes 36 frames, 0.6 s of game time; paused frames are
    // not counted.
    g.frames(35);
    EXPECT_FALSE(g.find("Self").activeSelf());
}

TEST(SubeAgua, RisesFiftySecondsAtItsSpeedThenStays) {
    TestGame g(R"({"objects": [{"name": "Water", "position": [0, -2], "components": [
      {"type": "SubeAgua", "fields": {"Speed": 0.1}}]}]})");
    // 25 s at 0.1 per second raises the water by 2.5; the tolerance of 0.01 is worth six frames of
    // rise.
    g.frames(60 * 25);
    EXPECT_NEAR(g.find("Water").get()->position().y, -2 + 2.5, 0.01);
    // 51 s in all: the last second must add nothing, so the rise stays 5.0 and not 5.1.
    g.frames(60 * 26);
    const float top = g.find("Water").get()->position().y;
    EXPECT_NEAR(top, -2 + 5.0, 0.01);
    g.frames(600);
    EXPECT_EQ(g.find("Water").get()->position().y, top);
}

// Over a minute of knocks: after every draw the knock is shown exactly on 2, 3 or 4, and it is
// gone again before the next draw.
TEST(GolpesPuerta, KnocksOnThreeDrawsInFourAndHidesBeforeTheNext) {
    TestGame g(R"({"objects": [
      {"name": "Door", "components": [{"type": "GolpesPuertaScript", "fields": {"Puerta": "Knock"}}]},
      {"name": "Knock", "active": false}
    ]})",
               42);
    auto* door = g.get<GolpesPuertaScript>("Door");
    int knocks = 0, silent = 0;
    g.frames(61);  // just past the first draw at 1 s
    // Draws come 4 s apart, and the two waits of 120 frames add up to that, so every turn starts
    // just after a draw. Changing one wait shifts all later checks.
    for (int draw = 0; draw < 16; ++draw) {
        ASSERT_GE(door->numero, 1);
        ASSERT_LE(door->numero, 4);
        EXPECT_EQ(g.find("Knock").activeSelf(), door->numero >= 2) << "draw " << draw;
        (door->numero >= 2 ? knocks : silent)++;
        g.frames(120);  // 2 s later: hidden whatever was drawn
        EXPECT_FALSE(g.find("Knock").activeSelf());
        g.frames(120);
    }
    EXPECT_GT(knocks, 0);
    EXPECT_GT(silent, 0);
    // The loop ends just after a seventeenth draw, whose knock may still be showing.
    g.frames(121);  // past the hiding of the last knock
    g.engine().destroy(g.find("Door"));
    g.frames(300);  // no knocks and no trouble once the door is gone
    EXPECT_FALSE(g.find("Knock").activeSelf());
}

TEST(RemoveEntorno, DestroysOneObjectForGoodAndShowsTheOtherOnlyInside) {
    TestGame g(R"({"objects": [
      {"name": "Boy", "tag": "Player", "position": [-5, 0], "components": [{"type": "Collider", "fields": {"size": [0.4, 0.8]}}]},
      {"name": "Area", "components": [
        {"type": "Collider", "fields": {"size": [1, 2], "trigger": true}},
        {"type": "RemoveEntorno", "fields": {"destroy": true, "objectRemove": "Wall", "desactive": true, "objectDesactive": "Inside"}}]},
      {"name": "Wall"}, {"name": "Inside", "active": false}
    ]})");
    auto* boy = g.find("Boy").get();
    // On the second visit the wall is already gone, so entering must cope with that and still show
    // Inside.
    for (int visit = 0; visit < 2; ++visit) {
        boy->setPosition({0, 0, 0});
        g.frames(3);
        EXPECT_FALSE(g.find("Wall").alive());
        EXPECT_TRUE(g.find("Inside").activeSelf());
        boy->setPosition({-5, 0, 0});
        g.frames(3);
        EXPECT_FALSE(g.find("Inside").activeSelf());
    }
}

TEST(ShockEffect, EndsAtEightFortyFiveAndLeavesAtTen) {
    TestGame g(R"({"objects": [
      {"name": "Shock", "components": [{"type": "ShockEffect", "fields": {
        "Pum": "Pum", "Director1": "D1", "Director2": "D2", "efectoRetorcido": "Twist",
        "Dialogo": "Talk", "AudioCiudad": "City", "AudioPerturbador": "Noise"}}]},
      {"name": "Pum", "components": [{"type": "SoundSource"}]},
      {"name": "D1"}, {"name": "D2"}, {"name": "Twist"}, {"name": "Noise"},
      {"name": "Talk", "active": false}, {"name": "City", "active": false}
    ]})");
    // Nothing is called: the sequence starts with the scene, so the frame totals are times since
    // its start. 500, 510 and 605 frames give 8.33, 8.5 and 10.08 s.
    g.frames(500);  // 8.33 s
    EXPECT_TRUE(g.find("D1").alive());
    EXPECT_FALSE(g.find("Talk").activeSelf());
    g.frames(10);  // 8.5 s
    for (const char* gone : {"D1", "D2", "Twist", "Noise"}) EXPECT_FALSE(g.find(gone).alive()) << gone;
    EXPECT_TRUE(g.find("Talk").activeSelf());
    EXPECT_TRUE(g.find("City").activeSelf());
    EXPECT_EQ(g.get<SoundSource>("Pum")->plays, 1);
    EXPECT_TRUE(g.find("Shock").alive());
    g.frames(95);  // 10.1 s
    EXPECT_FALSE(g.find("Shock").alive());
}

TEST(FuncionApgaraTelevisor, PictureAndSoundGoAtOnceTheSetASecondLater) {
    TestGame g(R"({"objects": [
      {"name": "TV", "components": [{"type": "FuncionApgaraTelevisor", "fields": {
        "AudioOffTV": "Click", "efectoSinseñal": "NoSignal", "objetoSonido": "Hum"}}]},
      {"name": "Click", "components": [{"type": "SoundSource"}]},
      {"name": "NoSignal"}, {"name": "Hum"}
    ]})");
    g.frames(1);
    g.call("TV", "DestroyObjeto");
    g.frames(1);
    EXPECT_EQ(g.get<SoundSource>("Click")->plays, 1);
    EXPECT_FALSE(g.find("NoSignal").alive());
    EXPECT_FALSE(g.find("Hum").alive());
    EXPECT_TRUE(g.find("TV").alive());
    g.frames(61);
    EXPECT_FALSE(g.find("TV").alive());
}

TEST(Props, ScenarioRisingWaterAndKnockingDoor) {
    TempDir save;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.scene = "Demo_Agua";
    o.frames = 3610;
    // Nothing below relies on a particular draw: the first is compared with what the door shows
    // and the last only with the range 1 to 4.
    o.seed = 3;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/world/scripts/Agua.txt";
    const RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<nlohmann::json> d;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) d.push_back(nlohmann::json::parse(line));
    // Stops here if the run printed another number of lines, since the checks below go by
    // position.
    ASSERT_EQ(d.size(), 9u);
    const int first = d[0]["components"]["GolpesPuertaScript"]["numero"];
    EXPECT_EQ(d[1]["active"], first >= 2);
    EXPECT_EQ(d[2]["active"], false);
    auto y = [&](int i) { return d[i]["position"][1].get<double>(); };
    EXPECT_GT(y(3), -4.5);
    EXPECT_GT(y(4), y(3));
    // 0.03 per second for 50 s is 1.5, so the water stops at -3.0.
    EXPECT_NEAR(y(5), -4.5 + 0.03 * 50, 0.01);
    EXPECT_EQ(y(5), y(6));
    // The rise ends with Stop still false, so the flag does not tell whether the water has reached
    // its top.
    EXPECT_EQ(d[6]["components"]["SubeAgua"]["Stop"], false);
    const int last = d[7]["components"]["GolpesPuertaScript"]["numero"];
    EXPECT_GE(last, 1);
    EXPECT_LE(last, 4);
}

}  // namespace
}  // namespace umbral::test
