// The padlock: digit wheels and their flags, the selection's ends, the panel's fade timeline,
// presses that land while it fades, and the shipped scene played end to end.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "AnimationController.h"
#include "Harness.h"
#include "world/CerraduraScript.h"
#include "world/SelectScript.h"

namespace umbral::test {
namespace {

constexpr const char* kWheel = "Canvas/Panel/Rueda";

CerraduraScript* wheel(TestGame& g, int k) { return g.get<CerraduraScript>(kWheel + std::to_string(k)); }
AnimationController* wheelFlags(TestGame& g, int k) { return g.get<AnimationController>(kWheel + std::to_string(k)); }

/// The shipped padlock scene with its panel open and the fade over.
struct OpenLock {
    TestGame g{""};
    OpenLock() {
        g.engine().loadSceneNow("Demo_Candado");
        g.frames(190);
    }
    void turn(int times) {
        for (int i = 0; i < times; ++i) g.call("Controles", "MoverNumerosxd");
        g.frames(1);
    }
    void select(int k) {
        g.get<SelectScript>("Controles")->contador = k;
        g.frames(1);
    }
};

struct TurnCase {
    int turns;
    int shown;
    std::vector<const char*> on;  // digit flags that must be set
    std::vector<const char*> off;
};

class WheelTurns : public ::testing::TestWithParam<TurnCase> {};

// Turned one digit per frame: each step clears the flag of the digit before it, and 9 goes on to 0.
TEST_P(WheelTurns, ShowTheDigitAndItsFlag) {
    OpenLock lock;
    for (int i = 0; i < GetParam().turns; ++i) lock.turn(1);
    EXPECT_EQ(wheel(lock.g, 1)->numeros, GetParam().shown);
    for (const char* f : GetParam().on) EXPECT_TRUE(wheelFlags(lock.g, 1)->getBool(f)) << f;
    for (const char* f : GetParam().off) EXPECT_FALSE(wheelFlags(lock.g, 1)->getBool(f)) << f;
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelTurns,
                         ::testing::Values(TurnCase{1, 1, {"rotar1"}, {"rotar0"}},
                                           TurnCase{7, 7, {"rotar7"}, {"rotar6"}},
                                           TurnCase{9, 9, {"rotar9"}, {"rotar8"}},
                                           TurnCase{10, 0, {"rotar0"}, {"rotar9"}},
                                           TurnCase{13, 3, {"rotar3"}, {"rotar2"}}));

TEST(Candado, TwoTurnsInOneFramePastNineClampToZero) {
    OpenLock lock;
    lock.turn(9);
    lock.turn(2);  // 11 in one frame: clamped to 10, shown as 0
    EXPECT_EQ(wheel(lock.g, 1)->numeros, 0);
}

// The reset touches only the 9 and the 0: the flag of the digit shown before stays set.
TEST(Candado, WrongCodeResetsEveryWheelAndKeepsTheOldDigitFlag) {
    OpenLock lock;
    lock.turn(7);  // wheel 1 right
    lock.select(2);
    lock.turn(5);  // wheel 2 wrong
    lock.g.call("Controles", "Confirmar");
    lock.g.frames(1);
    EXPECT_TRUE(lock.g.find("Canvas/Noabre").activeSelf());
    EXPECT_TRUE(lock.g.find("Canvas/Panel").activeSelf());
    lock.g.frames(75);  // past 1.24 s
    EXPECT_FALSE(lock.g.find("Canvas/Panel").activeSelf());
    EXPECT_TRUE(lock.g.find("Canvas/BotonInventario").activeSelf());
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(wheel(lock.g, k)->numeros, 0) << k;
    lock.g.call("Lock", "OPEN_");
    lock.g.frames(80);
    EXPECT_TRUE(wheelFlags(lock.g, 1)->getBool("rotar0"));
    EXPECT_TRUE(wheelFlags(lock.g, 1)->getBool("rotar7"));
    EXPECT_FALSE(lock.g.get<AnimationController>("Padlock")->getBool("mover"));
}

struct SelectCase {
    const char* name;
    const char* method;
    int presses;
    int expected;
};

class Selection : public ::testing::TestWithParam<SelectCase> {};

TEST_P(Selection, StopsAtTheEndsAndMarksOnlyTheSelectedWheel) {
    OpenLock lock;
    for (int i = 0; i < GetParam().presses; ++i) lock.g.call("Controles", GetParam().method);
    lock.g.frames(1);
    const int k = GetParam().expected;
    EXPECT_EQ(lock.g.get<SelectScript>("Controles")->contador, k);
    for (int w = 1; w <= 4; ++w) {
        EXPECT_EQ(lock.g.find("Canvas/Panel/Marca" + std::to_string(w)).activeSelf(), w == k) << w;
        EXPECT_EQ(wheel(lock.g, w)->mover, w == k) << w;
    }
    lock.turn(1);  // only the selected wheel turns
    for (int w = 1; w <= 4; ++w) EXPECT_EQ(wheel(lock.g, w)->numeros, w == k ? 1 : 0) << w;
}

INSTANTIATE_TEST_SUITE_P(Cases, Selection,
                         ::testing::Values(SelectCase{"LeftOnFirst", "Hizquierda", 1, 1},
                                           SelectCase{"RightOnce", "Derecha", 1, 2},
                                           SelectCase{"RightToLast", "Derecha", 3, 4},
                                           SelectCase{"RightPastLast", "Derecha", 6, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Candado, DownKeyTurnsOnlyTheSelectedWheelOncePerPress) {
    OpenLock lock;
    lock.select(3);
    lock.g.engine().input().press("down");
    lock.g.frames(5);  // held: still one turn
    lock.g.engine().input().release("down");
    lock.g.frames(1);
    EXPECT_EQ(wheel(lock.g, 3)->numeros, 1);
    EXPECT_EQ(wheel(lock.g, 1)->numeros, 0);
}

// Presses that land while the panel fades (the covers do not stop a scripted press): the
// steps already scheduled still run in their order.
TEST(Candado, CloseDuringTheOpeningFadeEndsClosed) {
    TestGame g("");
    g.engine().loadSceneNow("Demo_Candado");
    g.frames(30);  // 0.5 s into the opening fade
    g.call("Lock", "CLOSE_");
    g.frames(50);  // 1.33 s: "Open" ran
    EXPECT_TRUE(g.find("Canvas/Panel").activeSelf());
    g.frames(30);  // 1.83 s: "Close" ran
    EXPECT_FALSE(g.find("Canvas/Panel").activeSelf());
    EXPECT_TRUE(g.find("Canvas/BotonInventario").activeSelf());
    EXPECT_TRUE(g.get<AnimationController>("Canvas/Negro")->getBool("fadepuertas"));
    g.frames(80);  // 3.2 s: the first fade's end lifts the cover
    EXPECT_FALSE(g.get<AnimationController>("Canvas/Negro")->getBool("fadepuertas"));
    EXPECT_FALSE(g.find("Canvas/NullConfirmar").activeSelf());
}

TEST(Candado, RightCodeConfirmedTwiceOpensOnceAndClosesThePanel) {
    OpenLock lock;
    const int code[] = {7, 2, 9, 4};
    for (int k = 1; k <= 4; ++k) {
        lock.select(k);
        lock.turn(code[k - 1]);
    }
    lock.g.call("Controles", "Confirmar");
    lock.g.call("Controles", "Confirmar");
    lock.g.frames(1);
    EXPECT_TRUE(lock.g.get<AnimationController>("Padlock")->getBool("mover"));
    EXPECT_FALSE(lock.g.find("Canvas/DialogoAbrir").alive());
    EXPECT_TRUE(lock.g.find("Canvas/DialogoNextScene").activeSelf());
    EXPECT_FALSE(lock.g.find("Canvas/Noabre").activeSelf());
    lock.g.frames(140);  // 2.33 s: closed at 1 s + 1.24 s
    EXPECT_FALSE(lock.g.find("Canvas/Panel").activeSelf());
    EXPECT_EQ(wheel(lock.g, 1)->numeros, 0);
}

// A scene's own code opens the lock and the old one no longer does; a code that no four wheels
// can show is refused when the scene loads, naming the field.
TEST(Candado, TheScenesOwnCodeOpensItAndABadCodeIsALoadError) {
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "1-2-0-3" : "7-2-9-4");
        OpenLock lock;
        lock.g.get<SelectScript>("Controles")->clave = "1203";
        const int code[2][4] = {{7, 2, 9, 4}, {1, 2, 0, 3}};
        for (int k = 1; k <= 4; ++k) {
            lock.select(k);
            lock.turn(code[right][k - 1]);
        }
        lock.g.call("Controles", "Confirmar");
        lock.g.frames(1);
        EXPECT_EQ(lock.g.get<AnimationController>("Padlock")->getBool("mover"), right);
        EXPECT_EQ(lock.g.find("Canvas/Noabre").activeSelf(), !right);
    }
    for (const char* bad : {"12a4", "123", "12345", ""}) {
        SCOPED_TRACE(bad);
        const nlohmann::json scene = {
            {"objects",
             {{{"name", "Lock"}, {"components", {{{"type", "SelectScript"}, {"fields", {{"clave", bad}}}}}}}}}};
        try {
            TestGame g(scene.dump());
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("'clave'"), std::string::npos) << m;
            EXPECT_NE(m.find("four digits"), std::string::npos) << m;
        }
    }
}

std::vector<nlohmann::json> candadoDumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

TEST(Candado, ScenarioWrongCodeThenTheRightOneByButtonsAndKeys) {
    TempDir dir;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = dir.path();
    o.scene = "Demo_Candado";
    o.frames = 820;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/world/scripts/Candado.txt";
    const RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto d = candadoDumps(r.out);
    ASSERT_EQ(d.size(), 13u);
    EXPECT_EQ(d[0]["components"]["CerraduraScript"]["numeros"], 1);
    EXPECT_EQ(d[1]["active"], true);                                 // "it does not open"
    EXPECT_EQ(d[2]["active"], false);                                // the panel closed
    EXPECT_EQ(d[3]["components"]["CerraduraScript"]["numeros"], 0);  // and the wheel reset
    EXPECT_EQ(d[4]["components"]["SelectScript"]["contador"], 4);
    const int code[] = {7, 2, 9, 4};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d[5 + k]["components"]["CerraduraScript"]["numeros"], code[k]) << k;
    EXPECT_EQ(d[9]["components"]["AnimationController"]["flags"]["mover"], true);
    EXPECT_EQ(d[10]["missing"], true);  // the opening dialogue is gone
    EXPECT_EQ(d[11]["active"], false);
    EXPECT_EQ(d[12]["active"], true);
}

}  // namespace
}  // namespace umbral::test
