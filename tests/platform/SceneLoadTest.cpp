// Scene loading: a load asked for inside a handler, survivors, refused names, and the errors
// that bad scene data gives.
#include "Harness.h"
#include "Probe.h"

namespace umbral::test {
namespace {

TEST(SceneLoad, ARequestInsideAHandlerTakesEffectAfterTheFrame) {
    // Declared before the game so that it is destroyed after it: the load asked for below reads
    // scenes/Next.json in the middle of the test.
    TempDir data;
    data.write("scenes/Next.json",
               R"({"objects": [{"name": "N", "components": [{"type": "Probe", "fields": {"label": "n"}}]}]})");
    TestGame g(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "fields": {"label": "a", "scene": "Next"}}]},
        {"name": "Z", "components": [{"type": "Probe", "fields": {"label": "z"}}]}]})",
               0, registerProbe, data.path());
    // Lets A and Z be created and started first, so that events noted later belong to the load and
    // not to the opening of the scene.
    g.frames(1);
    // Taken before the load, because a search by name afterwards looks among the new scene's
    // objects. This old reference is what can show that A itself is gone.
    const ObjectRef a = g.find("A");
    // A delay of 0 queues the call for the coming frame instead of running it here, so the next
    // frames(1) covers the handler, the rest of that frame and the change of scene.
    g.get<Probe>("A")->invoke("LoadAndGoOn", 0.0);
    g.frames(1);
    // The rest of the handler ran in the old scene, and so did the rest of that frame.
    const auto e = events(g.engine());
    // The note carries a scene name. "in Test" rather than "in Next" means the active scene had
    // not changed while the handler was still running.
    EXPECT_NE(std::find(e.begin(), e.end(), "a:after load request in Test"), e.end());
    EXPECT_EQ(g.engine().activeSceneName(), "Next");
    EXPECT_FALSE(a.alive());
    // The new scene is built at the end of the same frame, so its objects have been created but
    // not started. The start comes with the next frame, checked below.
    EXPECT_EQ(e.back(), "n:create");
    g.frames(1);
    EXPECT_EQ(events(g.engine()).back(), "n:start");
}

TEST(SceneLoad, SurvivorsComeThroughUnchanged) {
    TempDir data;
    data.write("scenes/Next.json", R"({"objects": [{"name": "Fresh"}]})");
    TestGame g(R"({"objects": [
        {"name": "Keep", "position": [1, 2], "components": [{"type": "Probe", "fields": {"label": "keep", "count": 5}}],
         "children": [{"name": "Child", "active": false}]},
        {"name": "Gone"}]})",
               0, registerProbe, data.path());
    g.frames(1);
    g.engine().keepAcrossLoads(g.find("Keep/Child"));  // asks for its whole hierarchy
    // Held across the load, so that the checks below are on the very object that was there before
    // and not on a new one of the same name.
    const ObjectRef keep = g.find("Keep");
    g.engine().loadScene("Next");
    // The first frame ends with the change of scene. The second runs inside the new scene, where a
    // repeated create or start of a survivor would show in the events.
    g.frames(2);
    ASSERT_TRUE(keep.alive());
    // The scene gives two numbers, [1, 2], and z is left at 0.
    EXPECT_EQ(keep.get()->position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(g.get<Probe>("Keep")->count, 5);
    // The child was the one named to keepAcrossLoads, yet the root came along, and the child is
    // still switched off as the file had it.
    EXPECT_FALSE(g.find("Keep/Child").activeSelf());
    EXPECT_TRUE(g.find("Gone").isNone());
    EXPECT_FALSE(g.find("Fresh").isNone());
    // Created and started once only: the load does not repeat them for survivors.
    EXPECT_EQ(events(g.engine(), "keep"), (std::vector<std::string>{"keep:create", "keep:start"}));
}

// A scene whose buttons name the game state the menu carries in still starts on its own.
TEST(SceneLoad, AFirstSceneGetsWhatItsSurvivorsSceneCarriesIn) {
    TempDir data;
    // Both objects are alike but for "keep", which State has and Title lacks. That one field
    // decides which of them reaches the next scene.
    data.write("scenes/Menu.json", R"({"objects": [
        {"name": "State", "components": [{"type": "Probe", "fields": {"label": "state", "keep": true}}]},
        {"name": "Title", "components": [{"type": "Probe", "fields": {"label": "title"}}]}]})");
    // Nothing in End's own objects is called State, so the button's binding resolves only if
    // Menu's survivor is already present when End is bound.
    data.write("scenes/End.json", R"({"survivorsFrom": "Menu", "objects": [{"name": "Next", "components": [
        {"type": "Probe", "fields": {"label": "end"}},
        {"type": "Button", "fields": {"onClick": [{"target": "State", "method": "Ping"}]}}]}]})");
    TestGame g("", 0, registerProbe, data.path());
    g.engine().startScene("End");
    g.frames(1);
    EXPECT_EQ(g.engine().activeSceneName(), "End");
    EXPECT_TRUE(g.find("Title").isNone());
    // Tapping runs the onClick binding. The state:Ping expected below shows that it was bound to
    // the survivor itself.
    g.tap("Next");
    EXPECT_EQ(events(g.engine(), "state"), (std::vector<std::string>{"state:create", "state:start", "state:Ping"}));
    // The menu's own objects were made and dropped before any frame: never started.
    EXPECT_EQ(events(g.engine(), "title"), (std::vector<std::string>{"title:create"}));
    // Reached in play, the scene takes what came through and builds nothing more.
    g.engine().loadScene("End");
    g.frames(1);
    // Building Menu again would create a second Title and add another title:create.
    EXPECT_EQ(events(g.engine(), "title").size(), 1u);
    EXPECT_EQ(events(g.engine(), "state").front(), "state:create");
    // Still create, start and Ping from before. A second State would add its own create, and a
    // restarted one another start.
    EXPECT_EQ(events(g.engine(), "state").size(), 3u);

    // Each case writes its own Bad.json and opens a fresh game. The first names a scene that does
    // not exist, the second names the very scene being started.
    for (const auto& [file, mentions] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {R"({"survivorsFrom": "Nowhere", "objects": []})", {"Bad.json", "Nowhere", "no such scene"}},
             {R"({"survivorsFrom": "Bad", "objects": []})", {"Bad.json", "itself"}}}) {
        data.write("scenes/Bad.json", file);
        TestGame bad("", 0, registerProbe, data.path());
        try {
            bad.engine().startScene("Bad");
            // ADD_FAILURE records the failure and lets the loop go on to the next case, where FAIL
            // would return from the whole test.
            ADD_FAILURE() << "started " << file;
        } catch (const LoadError& e) {
            for (const auto& word : mentions)
                EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << e.what();
        }
        // A refused start must leave no objects in the engine.
        EXPECT_EQ(bad.engine().objectCount(), 0u);
    }
}

// A reference walks its path one name at a time and takes the first object of that name in
// each list; it does not go back to try a later object of the same name.
TEST(SceneLoad, ReferencesTakeTheFirstObjectOfEachNameAlongThePath) {
    // The tags tell apart objects that share a name. "A/K" could mean three objects here: two
    // under the first A and one under the second. The expected one is the first K of the first A.
    // With @templates in front, the same path is looked up among the templates.
    TestGame g(R"({"objects": [
        {"name": "A", "tag": "first A", "children": [{"name": "K", "tag": "first K"}, {"name": "K", "tag": "second K"}]},
        {"name": "A", "tag": "second A", "children": [{"name": "K"}, {"name": "Only"}]},
        {"name": "P", "components": [
            {"type": "Probe", "fields": {"target": "A"}},
            {"type": "Probe", "fields": {"target": "A/K"}},
            {"type": "Probe", "fields": {"target": "@templates/A/K"}}]}],
      "templates": [{"name": "A", "children": [{"name": "K", "tag": "template K"}]}]})",
               0, registerProbe);
    const auto& probes = g.find("P").get()->components();
    // P carries three Probes, so they are reached by their place in the component list. The cast
    // holds because P has no component of another type.
    const auto tagOf = [&](size_t i) { return static_cast<Probe&>(*probes[i]).target.get()->tag(); };
    EXPECT_EQ(tagOf(0), "first A");
    EXPECT_EQ(tagOf(1), "first K");
    EXPECT_EQ(tagOf(2), "template K");

    TestGame bad("", 0, registerProbe);
    try {
        // The first A has no children and the second has Only. The walk settles on the first A,
        // finds nothing called Only there and stops, though the second A would have matched.
        bad.engine().loadSceneText("Bad", R"({"objects": [{"name": "A"}, {"name": "A", "children": [{"name": "Only"}]},
            {"name": "P", "components": [{"type": "Probe", "fields": {"target": "A/Only"}}]}]})",
                                   "scenes/Bad.json");
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("no object at path 'A/Only'"), std::string::npos) << e.what();
    }
}

TEST(SceneLoad, NamesThatLeaveTheDataFolderAreRefused) {
    // Covers steps to a parent folder, both kinds of slash, a colon, a line break and the empty
    // name. "x\\y" holds a single backslash once compiled.
    for (const std::string& name : std::vector<std::string>{"../etc/passwd", "a/b", "..", "", "x\\y", "c:d", "a\nb"}) {
        TestGame g("");
        try {
            // loadSceneNow throws to its caller, so the error can be caught here. loadScene puts
            // the work off to the end of the frame and reports a failure in another way, as the
            // test of a failed load during play shows.
            g.engine().loadSceneNow(name);
            ADD_FAILURE() << "accepted " << name;
        } catch (const LoadError& e) {
            // The word "refused" separates a rejected name from a well-formed name whose file is
            // simply not there.
            EXPECT_NE(std::string(e.what()).find("refused"), std::string::npos) << e.what();
        }
    }
    // Spaces, hyphens, underscores and single dots must stay allowed. Two dots alone are refused
    // above, but the separate dots of 0.0.1 are not.
    EXPECT_TRUE(Engine::isValidSceneName("Scena_14 - copia"));
    EXPECT_TRUE(Engine::isValidSceneName("Scena_0.0.1"));
}

TEST(SceneLoad, AFailedLoadDuringPlayIsFatalAndNamed) {
    TestGame g(R"({"objects": [{"name": "A"}]})");
    // Nothing is thrown here, since the load waits for the frame. The failure has to be read from
    // fatalError afterwards.
    g.engine().loadScene("NoSuchScene");
    g.frames(1);
    // ASSERT and not EXPECT, because the next line reads through the optional and must not run
    // when it is empty.
    ASSERT_TRUE(g.engine().fatalError().has_value());
    EXPECT_NE(g.engine().fatalError()->find("NoSuchScene"), std::string::npos);
}

struct BadScene {
    // Becomes part of the test's name in googletest, so it must be unique among the cases and made
    // of letters and digits.
    const char* name;
    // Points at a string literal, which lives as long as the program, so the struct can be copied
    // as a parameter freely.
    const char* json;
    std::vector<std::string> mentions;  // the message names these
};

class SceneErrors : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneErrors, AreClearAndNameThePlace) {
    TestGame g("", 0, registerProbe);
    try {
        g.engine().loadSceneText("Bad", GetParam().json, "scenes/Bad.json");
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        const std::string m = e.what();
        // rfind with position 0 matches at the very start or not at all, so the message has to
        // begin with the file's name and not merely contain it.
        EXPECT_EQ(m.rfind("scenes/Bad.json", 0), 0u) << m;
        for (const auto& word : GetParam().mentions) EXPECT_NE(m.find(word), std::string::npos) << m << " / " << word;
    }
    // Nothing half-built stays behind.
    EXPECT_EQ(g.engine().objectCount(), 0u);
}

// Quotes inside an expected word count: 'A/B' must appear as a quoted path, which shows that a
// nested object is named from its root. Three cases step through number sizes. 111111e382 is about
// 1.1e387, beyond a double's 1.8e308, so the parser itself fails. 1e300 fits a double but not a
// float, whose limit is about 3.4e38, so the error names the position instead. -1e39 is past that
// same limit on the negative side, this time in a component's field.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneErrors,
    ::testing::Values(
        BadScene{"NotJson", R"({"objects": [)", {"not valid JSON"}},
        BadScene{"UnknownTopKey", R"({"objets": []})", {"objets"}},
        BadScene{"SurvivorsFromNotASceneName", R"({"survivorsFrom": "../Menu", "objects": []})", {"survivorsFrom"}},
        BadScene{"UnknownObjectKey", R"({"objects": [{"name": "A", "colour": 1}]})", {"'A'", "colour"}},
        // Of several unknown keys the first in sorted order is named; of a key given twice, the last counts.
        BadScene{"SeveralUnknownKeys", R"({"objects": [{"name": "A", "zeta": 1, "alpha": 2}]})", {"'alpha'"}},
        BadScene{"KeyGivenTwice", R"({"objects": [{"name": "A", "tag": "x", "tag": 5}]})", {"'A'", "\"tag\""}},
        BadScene{"TextForTheScene", R"("objects")", {"one JSON object"}},
        BadScene{"ListForAnObject", R"({"objects": [[1, {"a": 2}]]})", {"objects", "[1,{\"a\":2}]"}},
        BadScene{"NamelessObject", R"({"objects": [{"tag": "x"}]})", {"name"}},
        BadScene{"UnknownType",
                 R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
                 {"'A/B'", "Nope"}},
        BadScene{"UnknownField",
                 R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"lable": "x"}}]}]})",
                 {"'A'", "'Probe'", "'lable'"}},
        BadScene{"WrongValueType",
                 R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": "3"}}]}]})",
                 {"'Probe'", "'count'", "integer"}},
        BadScene{"FractionForInt",
                 R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": 1.5}}]}]})",
                 {"'count'"}},
        BadScene{"DanglingReference",
                 R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"target": "A/Nobody"}}]}]})",
                 {"'target'", "A/Nobody"}},
        BadScene{
            "ReferenceWithoutComponent",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"other": "B"}}]}, {"name": "B"}]})",
            {"'other'", "'B'"}},
        BadScene{
            "BindingToUnknownMethod",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe"}, {"type": "Button", "fields": {"onClick": [{"target": "A", "method": "Pong"}]}}]}]})",
            {"'Button'", "'onClick'", "Pong"}},
        BadScene{
            "ArgumentToAPlainMethod",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe"}, {"type": "Button", "fields": {"onClick": [{"target": "A", "method": "Ping", "arg": "x"}]}}]}]})",
            {"Ping", "no argument"}},
        BadScene{"NumberTooLargeToParse",
                 R"({"objects": [{"name": "A", "position": [111111e382, 0]}]})",
                 {"not valid JSON"}},
        BadScene{
            "NumberTooLargeForAFloat", R"({"objects": [{"name": "A", "position": [1e300, 0]}]})", {"'A'", "position"}},
        BadScene{"FloatFieldOutOfRange",
                 R"({"objects": [{"name": "A", "components": [{"type": "DemoMover", "fields": {"speed": -1e39}}]}]})",
                 {"'speed'", "out of range"}},
        BadScene{"ColourOutOfRange",
                 R"({"objects": [{"name": "A", "components": [{"type": "Sprite", "fields": {"color": [2, 0, 0]}}]}]})",
                 {"'color'"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Past the limits of a load the file is refused for the first fault the checks meet, however
// much of it is left unread.
TEST(SceneLoad, ScenesPastTheLimitsAreRefusedAtTheirFirstFault) {
    // Joins n copies with commas between them and none at the end: repeated("1", 3) gives 1,1,1.
    const auto repeated = [](const std::string& item, size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) s += (i ? "," : "") + item;
        return s;
    };
    // In a raw string the escape reaches the JSON parser as written, and the parser turns it into
    // a key that begins with the control character U+0001.
    const std::string reserved = R"({"name": "R", "\u0001piece": 1})";
    // The first list is one item over the limit of 100000. Its items are numbers and not objects,
    // yet the count is what gets reported. In the second, five numbers fill places 0 to 4, so the
    // reserved key sits at templates[5] and is reported although the list also runs past the
    // limit. The third has 65537 components on one object, one more than 2^16.
    for (const auto& [scene, mention] : std::vector<std::pair<std::string, std::string>>{
             {R"({"objects": [)" + repeated("1", 100001) + "]}", "more than 100000 objects"},
             {R"({"templates": [)" + repeated("1", 5) + "," + reserved + "," + repeated("1", 100001) + "]}",
              "templates[5]: unknown key"},
             {R"({"objects": [{"name": "A", "components": [)" + repeated(R"({"type": "Probe"})", 65537) + "]}]}",
              "too many components"}}) {
        TestGame g("", 0, registerProbe);
        try {
            g.engine().loadSceneText("Big", scene, "scenes/Big.json");
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
        }
        EXPECT_EQ(g.engine().objectCount(), 0u);
    }
}

TEST(SceneLoad, ButtonsRunTheirBindingsWithTheTextArgument) {
    // One binding names its target alone, the other names the component and passes a text as well.
    // Both must find the Probe that sits beside the button on the same object.
    TestGame g(R"({"objects": [{"name": "A", "components": [
        {"type": "Probe", "fields": {"label": "a"}},
        {"type": "Button", "fields": {
          "onPress": [{"target": "A", "method": "Ping"}],
          "onClick": [{"target": "A", "component": "Probe", "method": "Say", "arg": "Scena 1"}]}}]}]})",
               0, registerProbe);
    g.frames(1);
    g.tap("A");
    // onPress may leave a:Ping before it, so the check is on the last event: the click's Say, with
    // its argument unchanged.
    EXPECT_EQ(events(g.engine(), "a").back(), "a:Say Scena 1");
    g.find("A").setActive(false);
    EXPECT_FALSE(g.press("A"));  // a hidden button cannot be pressed
}

}  // namespace
}  // namespace umbral::test
