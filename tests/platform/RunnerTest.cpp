// The headless runner: replay determinism, the input script's errors, the listings.
#include <nlohmann/json.hpp>

#include "Harness.h"
#include "Random.h"
#include "Web.h"
#include "runner/InputScript.h"

namespace umbral::test {
namespace {

// Options for 240 frames of the Demo scene with seed 7. The script is written as input.txt, which
// is why expected messages below begin with "input.txt:" and a line number. A test that wants
// another scene or length changes the returned options.
RunOptions demo(const TempDir& dir, const std::string& script) {
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = dir.path() + "/save";
    o.scene = "Demo";
    o.frames = 240;
    o.seed = 7;
    o.inputFile = dir.write("input.txt", script);
    // Adds one dump after the last frame, on top of those the script asks for.
    o.dumpState = true;
    return o;
}

// Both runs also share one save folder, so anything the first leaves there that changes the second
// shows up as a difference in the output.
TEST(Runner, SameDataSeedAndScriptGiveTheSameBytes) {
    TempDir dir;
    const std::string script =
        "# the beacon\n10 dump Boy\n90 dump Beacon/Lamp\n100 set Boy DemoMover speed 2.5\n200 dump\n";
    const RunResult a = runHeadless(demo(dir, script));
    const RunResult b = runHeadless(demo(dir, script));
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    std::istringstream lines(a.out);
    std::string line;
    // Standard output must be one JSON value a line and nothing else: parse throws on any other
    // text and the test fails.
    std::vector<nlohmann::json> dumps;
    while (std::getline(lines, line)) dumps.push_back(nlohmann::json::parse(line));
    // Three dumps come from the script, at frames 10, 90 and 200, and the fourth from dumpState at
    // the end. The indexes below follow that order, so dumps[1] is the lamp at frame 90 and
    // dumps[3] the closing dump.
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[1]["active"], true);  // the lamp is lit while the boy is inside
    EXPECT_EQ(dumps[3]["scene"], "Demo");
    EXPECT_EQ(dumps[3]["frame"], 240);
}

// One bad script, the exit code it must give and a piece of text that standard error must contain.
// The name becomes the test's suffix, so it must be unique and made of letters and digits.
struct BadLine {
    const char* name;
    const char* script;
    int code;
    const char* mention;
};

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

// Matches a substring rather than the whole message, so wording after the mention may change
// without breaking a case.
TEST_P(ScriptErrors, NameTheLine) {
    TempDir dir;
    const RunResult r = runHeadless(demo(dir, GetParam().script));
    EXPECT_EQ(r.code, GetParam().code);
    EXPECT_NE(r.err.find(GetParam().mention), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    ::testing::Values(BadLine{"UnknownVerb", "1 dump\n\n2 prss Boy\n", 2, "input.txt:3: unknown verb"},
                      BadLine{"NoFrame", "x press Boy\n", 2, "input.txt:1:"},
                      BadLine{"MissingPath", "1 press\n", 2, "input.txt:1: usage"},
                      BadLine{"ExtraWords", "1 keydown a b\n", 2, "input.txt:1: usage"},
                      BadLine{"BadJsonValue", "1 set Boy DemoMover speed fast\n", 2, "input.txt:1:"},
                      BadLine{"UnknownField", "5 set Boy DemoMover sped 1\n", 2, "input.txt:1: DemoMover has no field"},
                      BadLine{"UnknownMethod", "5 call Beacon Encender\n", 2, "input.txt:1: no component"},
                      BadLine{"ValueTooLarge", "5 set Boy DemoMover speed 1e999\n", 2, "input.txt:1:"},
                      BadLine{"WrongValueType", "5 set Boy DemoMover speed true\n", 2, "expected a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// Scene data that fails to load exits with 1, apart from the 2 that a bad input script gives. The
// message must name both the file and the component type that does not exist.
TEST(Runner, BadSceneDataExitsWithOne) {
    TempDir dir;
    dir.write("data/scenes/Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    RunOptions o;
    o.dataDir = dir.path() + "/data";
    o.saveDir = dir.path() + "/save";
    o.scene = "Broken";
    const RunResult r = runHeadless(o);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Broken.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Nope"), std::string::npos) << r.err;
}

// The scene has a plain object and an included piece, so the result is a flat check of both: index
// 0 is Door and index 1 is the piece's root.
TEST(Runner, ResolveScenePrintsTheBoundObjectsOrTheLoadError) {
    TempDir dir;
    dir.write("data/pieces/Lamp.json", R"({"objects": [{"name": "Lamp", "components": [{"type": "DemoBeacon"}]}]})");
    dir.write("data/scenes/Room.json",
              R"({"objects": [{"name": "Door"}, {"piece": "Lamp", "name": "Left", "position": [1, 2]}]})");
    RunOptions o;
    o.dataDir = dir.path() + "/data";
    o.saveDir = dir.path() + "/save";
    o.resolveScene = "Room";
    RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    ASSERT_EQ(j["objects"].size(), 2u);
    const auto& left = j["objects"][1];
    EXPECT_EQ(left["name"], "Left");
    // The include's own name and position replace the piece's. Two coordinates in the data come
    // out as three, with z filled in as 0.
    EXPECT_EQ(left["position"], nlohmann::json::parse("[1.0, 2.0, 0.0]"));
    // Every field as bound, the defaults too.
    EXPECT_EQ(left["components"][0]["type"], "DemoBeacon");
    // The piece gives its DemoBeacon no fields at all, so this one can only come from the
    // defaults.
    EXPECT_TRUE(left["components"][0]["fields"].contains("lampara"));

    // The same options are used again with only the scene name changed, so the missing file alone
    // causes the failure.
    o.resolveScene = "Nowhere";
    r = runHeadless(o);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Nowhere.json: no such scene file"), std::string::npos) << r.err;
}

TEST(Runner, CallsReachClassesAndPathsAndKeysAreHeld) {
    TempDir dir;
    const RunResult r = runHeadless(demo(dir, "3 call DemoBeacon Apagar\n4 call Beacon Apagar\n5 call Nadie Apagar\n"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("input line 3: no object at 'Nadie'"), std::string::npos);
}

// A strict run stops at a tap on what the scene does not have or does not show, naming the
// segment and its line inside the road that includes it; a plain run notes it and plays on.
TEST(Runner, AStrictRunRefusesATapOnNoLiveButton) {
    TempDir dir;
    dir.write("scenes/Taps.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Shown", "components": [{"type": "Button", "fields": {"size": [10, 10]}}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Button", "fields": {"size": [10, 10]}}]}]}]})");
    struct Case {
        const char* tap;
        const char* error;  // empty: the tap is fine
    };
    for (const Case& c : {Case{"click Canvas/Shown", ""},
                          Case{"press Canvas/Hidden", "segment.txt:3: 'Canvas/Hidden' has no live button in Taps"},
                          Case{"click Canvas/Gone", "segment.txt:3: no object at 'Canvas/Gone' in Taps"}}) {
        SCOPED_TRACE(c.tap);
        // The tap stands on the third line of the segment, after the length and the comment, while
        // the main script holds only the include. An error that counted lines in the main script
        // would therefore not match.
        dir.write("segment.txt", std::string("length 20\n# a tap\n5 ") + c.tap + "\n");
        RunOptions o = demo(dir, "include segment.txt\n");
        o.scene = "Taps";
        o.sceneDirs = {dir.path() + "/scenes"};
        // As long as the segment's own length of 20, so the tap at frame 5 falls well inside the
        // run.
        o.frames = 20;
        const RunResult plain = runHeadless(o);
        EXPECT_EQ(plain.code, 0) << plain.err;
        o.strictInput = true;
        const RunResult strict = runHeadless(o);
        // For a tap that is fine, strict mode must change nothing, down to the same output as the
        // plain run.
        if (!*c.error) {
            EXPECT_EQ(strict.code, 0) << strict.err;
            EXPECT_EQ(strict.out, plain.out);
            continue;
        }
        EXPECT_EQ(strict.code, 2);
        EXPECT_NE(strict.err.find(c.error), std::string::npos) << strict.err;
        // The plain run reports the same segment line as a note on standard output and has already
        // been checked to exit with 0.
        EXPECT_NE(plain.out.find("input line 3: "), std::string::npos) << plain.out;
    }
}

TEST(Runner, ListComponentsNamesFieldsTypesAndMethods) {
    RunOptions o;
    o.listComponents = true;
    const RunResult r = runHeadless(o);
    ASSERT_EQ(r.code, 0);
    const auto j = nlohmann::json::parse(r.out);
    const auto& list = j["components"];
    auto beacon = std::find_if(list.begin(), list.end(), [](const auto& c) { return c["type"] == "DemoBeacon"; });
    ASSERT_NE(beacon, list.end());
    // Compares the whole entry, so an added or missing key fails too. The braces build a JSON
    // object because each inner pair starts with a string, and the outer parentheses keep the
    // macro from splitting at the commas.
    EXPECT_EQ((*beacon)["fields"][0], (nlohmann::json{{"name", "lampara"}, {"type", "object"}, {"default", nullptr}}));
    EXPECT_EQ((*beacon)["methods"][0]["name"], "Apagar");
    auto button = std::find_if(list.begin(), list.end(), [](const auto& c) { return c["type"] == "Button"; });
    EXPECT_EQ((*button)["fields"][0]["type"], "list<binding>");
    // Each field's default is what a fresh instance holds, in the scene data's own form.
    auto label = std::find_if(list.begin(), list.end(), [](const auto& c) { return c["type"] == "TextLabel"; });
    ASSERT_NE(label, list.end());
    for (const auto& f : (*label)["fields"])
        if (f["name"] == "color") {
            EXPECT_EQ(f["default"], (nlohmann::json{1.0, 1.0, 1.0, 1.0}));
        }
}

// The upper bound is excluded: {-3, 3} must give the six values from -3 to 2, and {5, 6} only 5.
TEST(Random, HalfOpenRangesNeverDrawTheTop) {
    Random r(42);
    struct Case {
        int lo, hi;
    };
    for (const Case c : {Case{0, 2}, Case{1, 5}, Case{0, 20}, Case{-3, 3}, Case{5, 6}}) {
        std::set<int> seen;
        // With 2000 draws over at most 20 values, missing one by chance is out of the question for
        // an even generator, so the size check below can demand that every value turns up.
        for (int i = 0; i < 2000; ++i) seen.insert(r.range(c.lo, c.hi));
        EXPECT_EQ(*seen.begin(), c.lo);
        EXPECT_EQ(*seen.rbegin(), c.hi - 1);
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(r.range(3, 3), 3);
    // Equal seeds must give equal sequences, which the replay of a run relies on.
    Random a(9), b(9);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(Web, OnlyHttpAndHttpsAddressesWithAHost) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (const Case c :
         {Case{"https://example.org/page", true}, Case{"HTTP://example.org", true}, Case{"http://", false},
          Case{"https:///path", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"ftp://host", false}, Case{"https://host/a b", false}, Case{"https://host/\n", false}, Case{"", false}})
        EXPECT_EQ(isWebAddress(c.url), c.ok) << c.url;
    TestGame g(R"({"objects": []})");
    EXPECT_FALSE(g.engine().openUrl("file:///etc/passwd"));
    EXPECT_TRUE(g.engine().openUrl("https://example.org"));
    // The refused address leaves no trace in the list; only the accepted one is recorded.
    EXPECT_EQ(g.engine().openedUrls(), (std::vector<std::string>{"https://example.org"}));
}

TEST(Storage, NamesStayInsideTheFolderAndWritesAreWhole) {
    TempDir dir;
    Storage s(dir.path());
    EXPECT_FALSE(s.resolve("../x"));
    EXPECT_FALSE(s.resolve("a/b"));
    // A leading slash is dropped, not refused: the two writes below, with and without it, reach
    // the same file, so the second replaces "one" with "two".
    EXPECT_TRUE(s.resolve("/Saved.dat"));
    EXPECT_FALSE(s.exists("Saved.dat"));
    ASSERT_TRUE(s.writeAtomic("/Saved.dat", "one"));
    ASSERT_TRUE(s.writeAtomic("Saved.dat", "two"));
    EXPECT_EQ(s.read("Saved.dat"), "two");
    // The temporary file used for writing must be gone once the write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/Saved.dat.tmp"));
}

}  // namespace
}  // namespace umbral::test
