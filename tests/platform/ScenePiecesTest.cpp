// Scene pieces: includes resolved before binding (references cross the piece's edge both
// ways, a piece's templates join the scene's, overrides replace fields), and the errors that
// bad includes give.
#include "Harness.h"
#include "Probe.h"

namespace umbral::test {
namespace {

// A lamp with a switch: the switch's Probe names the lamp inside the piece and a "Door" that
// the including scene must have; the piece brings a template of its own.
constexpr const char* kLampPiece = R"({
  "description": "a lamp and its switch",
  "objects": [
    {"name": "Lamp", "position": [1, 2], "components": [{"type": "Probe", "fields": {"label": "lamp"}}],
     "children": [
       {"name": "Switch", "components": [
         {"type": "Probe", "fields": {"label": "switch", "target": "Door", "other": "Lamp", "count": 1}},
         {"type": "Probe", "fields": {"label": "second", "target": "@templates/Spark"}}]}]}
  ],
  "templates": [{"name": "Spark", "components": [{"type": "Probe", "fields": {"label": "spark"}}]}]
})";

// The same lamp piece enters the scene twice, once at the root and once through Room under Hall.
// The test can then tell what each include changes in its own copy from what the piece itself
// says.
TEST(ScenePieces, ResolveBeforeBindingAcrossThePieceEdgeWithOverridesAndTemplates) {
    TempDir data;
    data.write("pieces/Lamp.json", kLampPiece);
    // A piece that includes another: the lamp twice over is refused later, here it comes once.
    data.write("pieces/Room.json", R"({"objects": [{"piece": "Lamp"}, {"name": "Rug"}]})");
    // Door refers to Lamp/Switch, which comes from an include further down the list, so binding
    // has to wait until the includes are expanded. Override keys are paths by the piece's own
    // names. A component key without a number means the first of that type and "Probe#1" the
    // second, counting from zero.
    TestGame g(R"({"objects": [
        {"name": "Door", "components": [{"type": "Probe", "fields": {"label": "door", "target": "Lamp/Switch"}}]},
        {"name": "Hall", "children": [{"piece": "Room", "overrides": {
            "Lamp": {"active": false},
            "Lamp/Switch": {"tag": "On", "position": [0, 5], "Probe": {"count": 7}, "Probe#1": {"label": "renamed"}}},
            "add": {"Lamp/Switch": [{"name": "Extra", "components": [{"type": "Probe", "fields": {"target": "Door"}}]}]}}]},
        {"piece": "Lamp", "name": "Lamp", "position": [9, 9]}
    ]})",
               0, registerProbe, data.path());
    // Runs one frame so that the active objects are created and started before the checks.
    g.frames(1);

    // At the root, under its own name: the paths written inside the piece resolve.
    Probe* sw = g.engine().findByPath("Lamp/Switch").get()->getComponent<Probe>();
    ASSERT_NE(sw, nullptr);
    // The piece has no Door of its own, so the name is looked up in the including scene.
    EXPECT_EQ(sw->target, g.find("Door"));                           // out of the piece
    EXPECT_EQ(g.get<Probe>("Door")->target, g.find("Lamp/Switch"));  // into it
    // "other" refers to a component, so the path "Lamp" ends at that object's Probe and not at the
    // object itself.
    EXPECT_EQ(sw->other.get(), g.get<Probe>("Lamp"));
    // The position on the include replaces the piece's [1, 2] and is not added to it.
    EXPECT_EQ(g.find("Lamp").get()->position(), (Vec3{9, 9, 0}));
    EXPECT_EQ(sw->count, 1);  // the override below changed its own copy only

    // Nested in another object, with overrides by the piece's own names.
    ASSERT_FALSE(g.find("Hall/Lamp/Switch").isNone());
    // Set by the override, on this copy's own flag; the Lamp at the root is another object.
    EXPECT_FALSE(g.find("Hall/Lamp").activeSelf());
    // Nothing overrides the position here, so the piece's own value stays, with Hall at the
    // origin.
    EXPECT_EQ(g.find("Hall/Lamp").get()->position(), (Vec3{1, 2, 0}));
    // Room has two roots, and both become children of Hall, in place of the one include.
    EXPECT_FALSE(g.find("Hall/Rug").isNone());
    SceneObject* nested = g.find("Hall/Lamp/Switch").get();
    EXPECT_EQ(nested->tag(), "On");
    EXPECT_EQ(nested->position(), (Vec3{1, 7, 0}));  // world: the lamp at [1, 2] plus [0, 5]
    // The key "Probe" reached the first component only; the next check reads the second, which
    // "Probe#1" renamed.
    EXPECT_EQ(nested->getComponent<Probe>()->count, 7);
    // Reads the label through the class's field table, in the form the scene data uses, and not
    // through the member. The second component is taken by index because getComponent gave the
    // first one above.
    EXPECT_EQ(nested->components()[1]->classInfo().findField("label")->write(*nested->components()[1]), "renamed");
    // The scene's own child inside the piece's object, after the piece's children.
    ASSERT_FALSE(g.find("Hall/Lamp/Switch/Extra").isNone());
    // An added object belongs to the scene, and its reference reaches the scene's Door from deep
    // inside the piece.
    EXPECT_EQ(g.get<Probe>("Hall/Lamp/Switch/Extra")->target, g.find("Door"));

    // The piece's template joined the scene's and clones.
    const Probe* second = static_cast<const Probe*>(g.find("Lamp/Switch").get()->components()[1].get());
    // The second Probe's "@templates/Spark" is written inside the piece and must find the template
    // that came along with it.
    ASSERT_FALSE(second->target.isNone());
    const ObjectRef spark = g.engine().instantiate(second->target, {3, 0, 0});
    // The clone is created at once but is started only by the next frame, and the event list below
    // expects both.
    g.frames(1);
    EXPECT_EQ(spark.get()->getComponent<Probe>()->label, "spark");
    EXPECT_EQ(events(g.engine(), "spark"), (std::vector<std::string>{"spark:create", "spark:start"}));
}

// Someone to talk to: the talker names its own hint, and the button it mounts names the talker.
constexpr const char* kTalkPiece = R"({
  "objects": [{"name": "Talk", "components": [{"type": "Probe", "fields": {"label": "{self}", "target": "Canvas/Hint{self}"}}]}],
  "mounts": {
    "Canvas": [{"name": "Hint{self}"}],
    "Canvas/Row": [{"name": "Button{self}", "components": [{"type": "Probe", "fields": {"target": "{path}"}}]}]}
})";

// In the pieces "{self}" turns into the name of the object the include makes and "{path}" into its
// full path. For Bob inside Room these are "Bob" and "Room/Bob", so his button is ButtonBob and
// its target is Room/Bob. Mounts put the hint and the button under Canvas, wherever the talker
// itself stands.
TEST(ScenePieces, PlaceholdersAndMountsWireATalkerWhereverItStands) {
    TempDir data;
    data.write("pieces/Talk.json", kTalkPiece);
    // A piece over it passes its own name on.
    data.write("pieces/ExitTalk.json",
               R"({"objects": [{"piece": "Talk", "overrides": {"Talk": {"Probe": {"count": 3}}}}]})");
    // Placeholders are filled in from the outside in: included as Dan, the inner name "In{self}"
    // becomes InDan, and that is then the "{self}" of the Talk piece, giving HintInDan and
    // ButtonInDan.
    data.write("pieces/Named.json",
               R"({"objects": [{"name": "N", "children": [{"piece": "Talk", "name": "In{self}"}]}]})");
    // The canvas's shared part marks where mounted objects go: before its own.
    data.write("pieces/Hud.json",
               R"({"objects": [{"mountPoint": true}, {"name": "Row", "children": [{"name": "Own"}]}]})");
    // Five talkers cover the ways to get a name: given on the include, given inside a parent,
    // passed through another piece, left as the piece's own, and built from an outer name. Canvas
    // comes last, so mounts must also reach objects listed after the include that brings them.
    TestGame g(R"({"objects": [
        {"piece": "Talk", "name": "Ann"},
        {"name": "Room", "children": [{"piece": "Talk", "name": "Bob", "overrides": {"Hint{self}": {"position": [5, 6]}}}]},
        {"piece": "ExitTalk", "name": "Cid"},
        {"piece": "Talk"},
        {"piece": "Named", "name": "Dan"},
        {"name": "Canvas", "children": [{"name": "Label"}, {"piece": "Hud"}, {"name": "Last"}]}
    ]})",
               0, registerProbe, data.path());
    // Collects the names of an object's direct children in their order, which the two checks below
    // compare in full.
    const auto names = [&](const std::string& path) {
        std::vector<std::string> out;
        for (const ObjectRef& c : g.find(path).get()->children()) out.push_back(c.get()->name());
        return out;
    };
    // The hints stand where Hud has its mount point, after Label and before Row, in the order of
    // the includes. The mount point itself leaves no object behind.
    EXPECT_EQ(names("Canvas"), (std::vector<std::string>{"Label", "HintAnn", "HintBob", "HintCid", "HintTalk",
                                                         "HintInDan", "Row", "Last"}));
    // Row has no mount point, so what is mounted there goes after its own children.
    EXPECT_EQ(names("Canvas/Row"),
              (std::vector<std::string>{"Own", "ButtonAnn", "ButtonBob", "ButtonCid", "ButtonTalk", "ButtonInDan"}));
    for (const std::string who : {"Ann", "Room/Bob", "Cid", "Talk", "Dan/InDan"}) {
        // Takes the last part of the path. Without a slash rfind gives npos, and adding 1 wraps it
        // to 0, so "Ann" stays whole; for "Room/Bob" the slash is at 4 and the rest from 5 is
        // "Bob".
        const std::string self = who.substr(who.rfind('/') + 1);
        // Compared by full path, so a button that knew only the talker's short name would fail for
        // Room/Bob and Dan/InDan.
        EXPECT_EQ(g.get<Probe>("Canvas/Row/Button" + self)->target, g.find(who)) << who;
        EXPECT_EQ(g.get<Probe>(who)->target, g.find("Canvas/Hint" + self)) << who;
        EXPECT_EQ(g.get<Probe>(who)->label, self);
    }
    // The include's overrides reach mounted objects too, by the name the piece gives them,
    // placeholder included.
    EXPECT_EQ(g.find("Canvas/HintBob").get()->position(), (Vec3{5, 6, 0}));
    EXPECT_EQ(g.get<Probe>("Cid")->count, 3);  // by the piece's own name, "Talk"
}

// The loads below go through one engine, since what it keeps of the piece files from one load to
// the next is the thing under test.
TEST(ScenePieces, APieceFileIsReadOnceARunAndABrokenOneUntilItReads) {
    TempDir data;
    data.write("pieces/Lamp.json", R"({"objects": [{"name": "Lamp"}]})");
    // A lone brace is not valid JSON, so the first attempt to include this piece must fail.
    data.write("pieces/Later.json", "{");
    TestGame g(R"({"objects": [{"piece": "Lamp"}]})", 0, registerProbe, data.path());
    // Rewritten after the game has already read it. The next load must still give the object Lamp;
    // reading the file again would give Changed.
    data.write("pieces/Lamp.json", R"({"objects": [{"name": "Changed"}]})");
    g.engine().loadSceneText("Again", R"({"objects": [{"piece": "Lamp"}]})", "again");
    EXPECT_FALSE(g.find("Lamp").isNone());
    // The failure must not be remembered: once the file is mended, the same include loads in the
    // same engine.
    EXPECT_THROW(g.engine().loadSceneText("Bad", R"({"objects": [{"piece": "Later"}]})", "bad"), LoadError);
    data.write("pieces/Later.json", R"({"objects": [{"name": "Fixed"}]})");
    g.engine().loadSceneText("Good", R"({"objects": [{"piece": "Later"}]})", "good");
    EXPECT_FALSE(g.find("Fixed").isNone());
}

// One scene that must be refused, with the pieces of text its message must contain. The name
// becomes the test's suffix, so it must be unique and made of letters and digits.
struct BadInclude {
    const char* name;
    const char* scene;
    std::vector<std::string> mentions;  // besides the including file
};

class PieceErrors : public ::testing::TestWithParam<BadInclude> {};

// Writes the whole set of pieces for each case, then loads that case's scene into a game that has
// none. The faulty pieces matter only to the scenes that include them, so a new one can be added
// without touching other cases.
TEST_P(PieceErrors, NameTheSceneThePieceAndThePlace) {
    TempDir data;
    // Its Switch carries two Probes, so "Probe#1" is the last valid key and the case with
    // "Probe#2" points just past it.
    data.write("pieces/Lamp.json", kLampPiece);
    // Loop and Loop2 include each other, one of them from a child object, so the check for loops
    // has to follow the chain of includes and not just compare a piece with its direct parent.
    data.write("pieces/Loop.json", R"({"objects": [{"name": "L", "children": [{"piece": "Loop2"}]}]})");
    data.write("pieces/Loop2.json", R"({"objects": [{"piece": "Loop"}]})");
    data.write("pieces/Self.json", R"({"objects": [{"piece": "Self"}]})");
    data.write("pieces/Two.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
    // The wrong override is in the piece, not in the scene, so the message has to give the chain
    // from Wrapper to Lamp.
    data.write("pieces/Wrapper.json",
               R"({"objects": [{"piece": "Lamp", "overrides": {"Lamp/Nope": {"active": true}}}]})");
    data.write("pieces/BadKey.json", R"({"objects": [], "extra": 1})");
    data.write("pieces/NoObjects.json", R"({"description": "empty"})");
    // The misspelt field "lable" is the point of this piece; correcting it would make its case
    // load.
    data.write("pieces/BadField.json",
               R"({"objects": [{"name": "P", "components": [{"type": "Probe", "fields": {"lable": 1}}]}]})");
    // Neither this piece nor the scene that includes it has an Elsewhere, so the reference stays
    // unresolved after expansion.
    data.write("pieces/Dangling.json",
               R"({"objects": [{"name": "P", "components": [{"type": "Probe", "fields": {"target": "Elsewhere"}}]}]})");
    // Each level holds the next twice: 2^17 objects at the top.
    for (int i = 0; i < 18; ++i)
        data.write("pieces/Grow" + std::to_string(i) + ".json",
                   i == 17 ? R"({"objects": [{"name": "Leaf"}]})"
                           : R"({"objects": [{"piece": "Grow)" + std::to_string(i + 1) + R"("}, {"piece": "Grow)" +
                                 std::to_string(i + 1) + R"("}]})");
    data.write("pieces/Talk.json", kTalkPiece);
    data.write("pieces/Wrap.json", R"({"objects": [{"name": "W", "children": [{"piece": "Talk"}]}]})");
    // A placeholder is refused in a tag, in a component's type and in the place of a mount; this
    // piece and the next two hold one each.
    data.write("pieces/TagSelf.json", R"({"objects": [{"name": "T", "tag": "{self}"}]})");
    data.write("pieces/TypeSelf.json", R"({"objects": [{"name": "T", "components": [{"type": "Probe{self}"}]}]})");
    data.write("pieces/PlaceSelf.json",
               R"({"objects": [{"name": "T"}], "mounts": {"Canvas/{self}": [{"name": "X"}]}})");
    // With two roots there is no single object whose name "{self}" could stand for.
    data.write("pieces/TwoSelves.json", R"({"objects": [{"name": "A{self}"}, {"name": "B"}]})");
    // The loop here runs through the mounts and not the objects, and must be found all the same.
    data.write("pieces/MountsItself.json",
               R"({"objects": [{"name": "M"}], "mounts": {"Canvas": [{"piece": "MountsItself"}]}})");
    data.write("pieces/MountsMissing.json",
               R"({"objects": [{"name": "M"}], "mounts": {"Canvas": [{"piece": "Nowhere"}]}})");
    data.write("pieces/MountsList.json", R"({"objects": [{"name": "M"}], "mounts": {"Canvas": {"name": "X"}}})");
    // A mount point may carry no other key, so the name makes this one invalid.
    data.write("pieces/BadMark.json", R"({"objects": [{"mountPoint": true, "name": "X"}]})");
    TestGame g("", 0, registerProbe, data.path());
    try {
        std::string scene = GetParam().scene;
        if (scene.empty()) {  // 300 children, each inside the last
            scene = R"({"objects": [)";
            // Opens 300 objects and then closes as many, which goes past the limit of 200 levels
            // named in the expected message. The text is built here because it would be too long
            // to write out in the table.
            for (int i = 0; i < 300; ++i) scene += R"({"name": "N", "children": [)";
            for (int i = 0; i < 300; ++i) scene += "]}";
            scene += "]}";
        }
        g.engine().loadSceneText("Bad", scene, "scenes/Bad.json");
        // Reached only if the load did not throw. FAIL also returns from the test, so the object
        // count at the end is checked only after a refusal.
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        const std::string m = e.what();
        // rfind with position 0 can match only at the very start, so this checks that the message
        // begins with the source name passed to the load.
        EXPECT_EQ(m.rfind("scenes/Bad.json", 0), 0u) << m;
        for (const auto& word : GetParam().mentions) EXPECT_NE(m.find(word), std::string::npos) << m << " / " << word;
    }
    // A refused scene must leave no objects behind, even when the fault is found after part of it
    // has been expanded.
    EXPECT_EQ(g.engine().objectCount(), 0u);
}

// What the includes of one scene add up to: the bytes of the piece files, once for each time
// they are included (nested ones too, cached or not), and the number of includes. A real
// scene comes to some 200 KB and 50 includes.
TEST(ScenePieces, IncludesAreBoundedInBytesAndInCount) {
    TempDir data;
    // 16 shifted left by 18 is 4194304, and four times that is 16777216, the limit given in the
    // expected message.
    const size_t quarter = 16u << 18;  // a quarter of the bytes allowed
    std::string big = R"({"objects": [{"name": "B"}], "description": ")";
    // The 3 is the tail added after the filler: a quote, a brace and a line break. The file
    // therefore comes to exactly a quarter, and four includes land on the limit to the byte; the
    // check below guards this sum.
    big += std::string(quarter - big.size() - 3, 'x') + "\"}\n";
    ASSERT_EQ(big.size(), quarter);
    data.write("pieces/Big.json", big);
    // Two of these bring four Big files, so together with one direct Big the scene is over the
    // limit. The second TwoBig repeats a piece already read, and its bytes must count again.
    data.write("pieces/TwoBig.json", R"({"objects": [{"piece": "Big"}, {"piece": "Big", "name": "C"}]})");
    // Only 28 bytes, so 4097 includes come to about 115 KB and the limit on their number is
    // reached long before the one on bytes.
    data.write("pieces/Small.json", R"({"objects": [{"name": "S"}]})");
    // Builds a scene that includes one piece the given number of times, as N0, N1 and so on. The
    // text before the first include is always 13 characters long, and the cases below rely on this
    // when they insert further includes at position 13.
    auto scene = [](const std::string& piece, int times) {
        std::string s = R"({"objects": [)";
        for (int i = 0; i < times; ++i)
            s += std::string(i ? "," : "") + R"({"piece": ")" + piece + R"(", "name": "N)" + std::to_string(i) + "\"}";
        return s + "]}";
    };
    // The cases come in pairs around each limit: four Big pieces load and a fifth does not, 4096
    // includes load and 4097 do not. With a small piece put first, the total passes the limit only
    // at the last Big, so the message names Big and not Small.
    const struct Case {
        const char* what;
        std::string scene;
        const char* error;  // "" when it loads
    } cases[] = {
        {"exactly the bytes allowed", scene("Big", 4), ""},
        {"a small one more", scene("Big", 4).replace(13, 0, R"({"piece": "Small"},)"), "piece 'Big': the pieces"},
        {"a fifth big include", scene("Big", 5), "piece 'Big': the pieces included add up to more than 16777216"},
        {"big ones inside a cached piece",
         scene("Big", 1).replace(13, 0, R"({"piece": "TwoBig"}, {"piece": "TwoBig"},)"),
         "the pieces included add up to more than 16777216 bytes"},
        {"the most includes allowed", scene("Small", 4096), ""},
        {"one include more", scene("Small", 4097), "more than 4096 piece includes in one scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so no pieces read by an earlier case are still held.
        TestGame g("", 0, registerProbe, data.path());
        try {
            g.engine().loadSceneText("Many", c.scene, "scenes/Many.json");
            // A scene that loads passes only if no error was expected; otherwise the failure shows
            // the text that should have come.
            EXPECT_STREQ(c.error, "") << "loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(*c.error, '\0') << e.what();
            // Looking for an empty text would match any message, so the search runs only when an
            // error is expected.
            if (*c.error) {
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            }
        }
    }
}

// The mentions pin down where the fault is blamed as much as what it is: an object under "add" is
// reported against the scene's file, a fault within a piece against the chain of pieces. In
// GrowsBeyondAnyScene each of 17 levels doubles the next, giving 131072 objects against a limit of
// 100000. A change to the wording of a load error has to be carried over here.
INSTANTIATE_TEST_SUITE_P(
    Cases, PieceErrors,
    ::testing::Values(
        BadInclude{"Missing", R"({"objects": [{"piece": "Nowhere"}]})", {"piece 'Nowhere'", "no such piece"}},
        BadInclude{"IncludesItself", R"({"objects": [{"piece": "Self"}]})", {"includes itself", "Self > Self"}},
        BadInclude{"IncludesItselfThroughAnother",
                   R"({"objects": [{"piece": "Loop"}]})",
                   {"piece 'Loop' > piece 'Loop2' > piece 'Loop'", "includes itself"}},
        BadInclude{"UnsafeName", R"({"objects": [{"piece": "../scenes/Bad"}]})", {"refused piece name"}},
        BadInclude{"NameNotAString", R"({"objects": [{"piece": 3}]})", {"objects[0]", "\"piece\""}},
        BadInclude{"UnknownKeyOnTheInclude",
                   R"({"templates": [{"piece": "Lamp", "colour": 1}]})",
                   {"piece 'Lamp'", "'colour'", "templates[0]"}},
        BadInclude{"UnknownKeyInThePiece", R"({"objects": [{"piece": "BadKey"}]})", {"BadKey.json", "'extra'"}},
        BadInclude{"PieceWithoutObjects", R"({"objects": [{"piece": "NoObjects"}]})", {"NoObjects.json", "objects"}},
        BadInclude{"RenameOfSeveralRoots",
                   R"({"objects": [{"piece": "Two", "name": "X"}]})",
                   {"piece 'Two'", "one root", "has 2"}},
        BadInclude{"OverrideOfUnknownObject",
                   R"({"objects": [{"piece": "Lamp", "overrides": {"Lamp/Bulb": {}}}]})",
                   {"piece 'Lamp'", "unknown object 'Lamp/Bulb'"}},
        BadInclude{"OverrideInsideANestedPiece",
                   R"({"objects": [{"piece": "Wrapper"}]})",
                   {"piece 'Wrapper' > piece 'Lamp'", "'Lamp/Nope'"}},
        BadInclude{"AddIntoUnknownObject",
                   R"({"objects": [{"piece": "Lamp", "add": {"Lamp/Bulb": [{"name": "X"}]}}]})",
                   {"piece 'Lamp'", "\"add\" into unknown object 'Lamp/Bulb'"}},
        BadInclude{"AddedObjectIsTheScenesOwn",
                   R"({"objects": [{"piece": "Lamp", "add": {"Lamp": [{"name": "X", "colour": 1}]}}]})",
                   {"Bad.json: object 'Lamp/X'", "'colour'"}},
        BadInclude{"OverrideOfUnknownComponent",
                   R"({"objects": [{"piece": "Lamp", "overrides": {"Lamp": {"Sprite": {"size": [1, 1]}}}}]})",
                   {"unknown component 'Sprite'", "'Lamp'"}},
        BadInclude{"OverrideOfAComponentBeyondTheLast",
                   R"({"objects": [{"piece": "Lamp", "overrides": {"Lamp/Switch": {"Probe#2": {"count": 1}}}}]})",
                   {"unknown component 'Probe#2'"}},
        BadInclude{"OverrideOfUnknownField",
                   R"({"objects": [{"piece": "Lamp", "overrides": {"Lamp": {"Probe": {"lable": "x"}}}}]})",
                   {"unknown field 'lable'", "'Probe'"}},
        BadInclude{"OverrideValueOfTheWrongType",
                   R"({"objects": [{"piece": "Lamp", "overrides": {"Lamp": {"Probe": {"count": "x"}}}}]})",
                   {"piece 'Lamp'", "'count'", "integer"}},
        BadInclude{"FieldErrorInsideThePiece",
                   R"({"objects": [{"name": "Top", "children": [{"piece": "BadField"}]}]})",
                   {"piece 'BadField'", "'Top/P'", "'lable'"}},
        BadInclude{"ReferenceOutOfThePieceToNothing",
                   R"({"objects": [{"piece": "Dangling"}]})",
                   {"piece 'Dangling'", "Elsewhere"}},
        BadInclude{"GrowsBeyondAnyScene", R"({"objects": [{"piece": "Grow0"}]})", {"more than 100000 objects"}},
        BadInclude{"NestedBeyondAnyScene", "", {"nested more than 200 deep"}},
        // A scene's own values reach the piece's object as written, and so do their faults.
        BadInclude{"WrongKindPassedToThePiece",
                   R"({"objects": [{"piece": "Lamp", "tag": [1]}]})",
                   {"piece 'Lamp'", "object 'Lamp'", "\"tag\" must be a string"}},
        BadInclude{"ChildrenOnTheInclude",
                   R"({"objects": [{"piece": "Lamp", "zzz": 1, "children": []}]})",
                   {"unknown key 'children' on the include at objects[0]"}},
        // The name goes on into the message past the NUL, escaped.
        BadInclude{"NulInThePieceName",
                   "{\"objects\": [{\"piece\": \"Lamp\\u0000Rest\"}]}",
                   {"piece 'Lamp\\x00Rest'", "refused piece name"}},
        BadInclude{"NulInAKeyOfTheInclude",
                   "{\"objects\": [{\"piece\": \"Lamp\", \"na\\u0000me\": 1}]}",
                   {"unknown key 'na\\x00me' on the include"}},
        BadInclude{"MountIntoAPlaceTheSceneLacks",
                   R"({"objects": [{"name": "Canvas"}, {"piece": "Talk", "name": "Ann"}]})",
                   {"Bad.json: piece 'Talk': mounts into 'Canvas/Row', which the scene lacks"}},
        BadInclude{"MountThroughANestedChain",
                   R"({"objects": [{"piece": "Wrap"}]})",
                   {"piece 'Wrap' > piece 'Talk': mounts into 'Canvas'", "which the scene lacks"}},
        BadInclude{"MountOfItself",
                   R"({"objects": [{"piece": "MountsItself"}]})",
                   {"piece 'MountsItself' > piece 'MountsItself'", "includes itself"}},
        BadInclude{"MountOfAMissingPiece",
                   R"({"objects": [{"piece": "MountsMissing"}]})",
                   {"piece 'MountsMissing' > piece 'Nowhere'", "no such piece"}},
        BadInclude{"MountNotAList",
                   R"({"objects": [{"piece": "MountsList"}]})",
                   {"MountsList.json", "mounts into 'Canvas' must be a list"}},
        BadInclude{"PlaceholderInATag",
                   R"({"objects": [{"piece": "TagSelf"}]})",
                   {"piece 'TagSelf'", "object 'T'", "placeholder in its \"tag\""}},
        BadInclude{"PlaceholderInAType",
                   R"({"objects": [{"piece": "TypeSelf"}]})",
                   {"piece 'TypeSelf'", "component's \"type\""}},
        BadInclude{"PlaceholderInAMountsPlace",
                   R"({"objects": [{"piece": "PlaceSelf"}]})",
                   {"PlaceSelf.json: mounts into 'Canvas/{self}'", "a mount's place"}},
        BadInclude{"PlaceholderInAPieceOfSeveralRoots",
                   R"({"objects": [{"piece": "TwoSelves"}]})",
                   {"piece 'TwoSelves'", "the one object its include makes", "2 roots"}},
        BadInclude{"PlaceholderInTheScenesOwnObject",
                   R"({"objects": [{"name": "A{self}"}]})",
                   {"objects[0]", "only a piece can use it"}},
        BadInclude{"PlaceholderInAnIncludesNameInTheScene",
                   R"({"objects": [{"piece": "Talk", "name": "{self}"}]})",
                   {"piece 'Talk'", "only a piece can use it"}},
        BadInclude{"PlaceholderInAPiecesName",
                   R"({"objects": [{"piece": "{self}"}]})",
                   {"a placeholder in the name of a piece"}},
        BadInclude{"MountPointWithMore",
                   R"({"objects": [{"piece": "BadMark"}]})",
                   {"piece 'BadMark'", "a mount point is {\"mountPoint\": true} and nothing else"}},
        BadInclude{"MountPointInASceneWithMore",
                   R"({"objects": [{"name": "C", "children": [{"mountPoint": 1}]}]})",
                   {"objects[0].children[0]", "a mount point is {\"mountPoint\": true} and nothing else"}},
        BadInclude{"ReservedKeyInAScene",
                   "{\"objects\": [{\"name\": \"A\", \"\\u0001piece\": \"x\"}]}",
                   {"objects[0]", "unknown key"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace umbral::test
