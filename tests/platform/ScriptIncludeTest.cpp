// Composed input scripts: segments with a length, included one after the other; their errors
// name the file and the line; `expect scene` stops a run that went elsewhere.
#include <map>

#include "Harness.h"
#include "runner/InputScript.h"

namespace umbral::test {
namespace {

// Script files held in memory, read the way the runner reads them from disk.
ScriptReader segmentFiles(const std::map<std::string, std::string>& files) {
    // The map is captured by value, so the reader stays usable after the caller's map is gone, as
    // with the temporary one in AWholeReplayCanBeIncludedAsTheLastThing. The lookup is an exact
    // match on the path, so a test passes only if the parser asks for precisely the joined path
    // used as a key.
    return [files](const std::string& path) {
        auto it = files.find(path);
        // This text carries only the unreadable path and no line. The Missing case expects the
        // including file and its line instead, so the parser has to add that position when a read
        // fails.
        if (it == files.end()) throw ScriptError(path + ": cannot read the input script");
        return it->second;
    };
}

TEST(ScriptInclude, SegmentsFollowOneAnotherAndKeepTheirFilesAndLines) {
    // The keys show how names are resolved: against the folder of the file that holds the include,
    // not that of the top script. So scenes/b.txt from road/top.txt becomes road/scenes/b.txt, and
    // c.txt from there becomes road/scenes/c.txt.
    const std::map<std::string, std::string> files = {
        {"road/scenes/a.txt", "length 10\n2 click A\n"},
        {"road/scenes/b.txt", "# b, then its own part c\nlength 8\ninclude c.txt\n+1 dump\n"},
        {"road/scenes/c.txt", "length 5\n0 keydown z\n4 expect scene Scena 14 - copia\n"},
    };
    // A plain frame number counts from the start of its own file, so "4 dump" lands at frame 4,
    // during segment a, although it is written after the include. A plus counts from the end of
    // the segment before it: in b, c ends at 10 + 5 = 15, so "+1 dump" is frame 16.
    const std::string top = "include scenes/a.txt\n4 dump\ninclude scenes/b.txt\n+3 click Top\n";
    const auto events = parseInputScript(top, "road/top.txt", segmentFiles(files));
    struct Want {
        uint64_t frame;
        const char* file;
        int line;
    };
    // a at 0..9, b at 10..17 with c at 10..14 inside it, then the top file's "+3" at 18 + 3.
    const Want want[] = {{2, "road/scenes/a.txt", 2},  {4, "road/top.txt", 2},       {10, "road/scenes/c.txt", 2},
                         {14, "road/scenes/c.txt", 3}, {16, "road/scenes/b.txt", 4}, {21, "road/top.txt", 4}};
    // Fatal, because the loop below indexes want by the position of each event.
    ASSERT_EQ(events.size(), std::size(want));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].frame, want[i].frame) << i;
        EXPECT_EQ(events[i].file, want[i].file) << i;
        EXPECT_EQ(events[i].line, want[i].line) << i;
    }
    EXPECT_EQ(events[3].verb, InputEvent::Verb::ExpectScene);
    EXPECT_EQ(events[3].value, "Scena 14 - copia") << "a scene name keeps its spaces";
}

// One set of broken scripts and a piece of the message it must give. The name becomes part of the
// test's name, so it may hold no spaces or punctuation.
struct BadSegment {
    const char* name;
    std::map<std::string, std::string> files;  // "top.txt" is the script run
    const char* mention;
};

class ScriptIncludeErrors : public ::testing::TestWithParam<BadSegment> {};

TEST_P(ScriptIncludeErrors, NameTheFileAndTheLine) {
    const BadSegment& c = GetParam();
    try {
        // The name passed here is also the key in the map, so an include that leads back to
        // top.txt can be recognised as the script already being read.
        parseInputScript(c.files.at("top.txt"), "top.txt", segmentFiles(c.files));
        // Reached only when parsing succeeds. An exception of another type passes the catch below
        // and fails the test as well.
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptIncludeErrors,
    ::testing::Values(
        BadSegment{"Missing", {{"top.txt", "1 dump\ninclude gone.txt\n"}}, "top.txt:2: cannot include 'gone.txt'"},
        BadSegment{
            "ItselfDirectly", {{"top.txt", "length 5\ninclude top.txt\n"}}, "top.txt:2: 'top.txt' includes itself"},
        BadSegment{"ItselfThroughAnother",
                   {{"top.txt", "include a.txt\n"}, {"a.txt", "length 5\n\ninclude ./top.txt\n"}},
                   "a.txt:3: './top.txt' includes itself (top.txt -> a.txt -> top.txt)"},
        BadSegment{"NothingAfterOneWithoutLength",
                   {{"top.txt", "include a.txt\n9 dump\n+1 dump\n"}, {"a.txt", "1 dump\n"}},
                   "top.txt:3: 'a.txt' (line 1) has no 'length' line, so nothing can follow it"},
        BadSegment{"ALengthEndingOnOneWithout",
                   {{"top.txt", "include b.txt\n"}, {"b.txt", "length 9\ninclude a.txt\n"}, {"a.txt", "1 dump\n"}},
                   "b.txt:2: 'a.txt' has no 'length' line"},
        BadSegment{"PastItsLength",
                   {{"top.txt", "include a.txt\n"}, {"a.txt", "length 10\n3 dump\n10 dump\n"}},
                   "a.txt:3: frame 10 is past the segment's length 10"},
        BadSegment{"SegmentsLongerThanTheLength",
                   {{"top.txt", "include a.txt\n"}, {"a.txt", "length 4\ninclude b.txt\n"}, {"b.txt", "length 6\n"}},
                   "a.txt:1: the included segments last 6 frames, more than the length 4"},
        BadSegment{"TwoLengths", {{"top.txt", "length 4\n1 dump\nlength 5\n"}}, "top.txt:3: a second 'length'"},
        BadSegment{"BadLength", {{"top.txt", "length soon\n"}}, "top.txt:1: 'soon' is not a number"},
        BadSegment{"ErrorInsideTheSegment",
                   {{"top.txt", "include a.txt\n"}, {"a.txt", "length 9\n2 prss X\n"}},
                   "a.txt:2: unknown verb"},
        BadSegment{"ExpectWhat", {{"top.txt", "3 expect weather rain\n"}}, "top.txt:1: usage: FRAME expect scene"}),
    [](const auto& info) { return std::string(info.param.name); });

// road.txt has no length line of its own, and that is allowed as long as nothing is placed
// relative to its end. "50 dump" is an absolute frame, so it may still follow the include.
TEST(ScriptInclude, AWholeReplayCanBeIncludedAsTheLastThing) {
    const auto events =
        parseInputScript("include road.txt\n50 dump\n", "probe.txt",
                         segmentFiles({{"road.txt", "include a.txt\n"}, {"a.txt", "length 9\n3 dump\n"}}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].file, "a.txt");
    EXPECT_EQ(events[1].frame, 50u) << "frames of the including file count from its start";
}

// No reader is passed, so there is nothing to fetch a.txt with and the include itself must throw.
TEST(ScriptInclude, NeedsAFileToIncludeFrom) { EXPECT_THROW(parseInputScript("include a.txt\n", "text"), ScriptError); }

TEST(ScriptInclude, TheRunnerReadsSegmentsBesideTheScriptAndStopsOnAWrongScene) {
    TempDir dir;
    dir.write("data/scenes/Calle.json", R"({"objects": []})");
    // Frame 29 is the last one a length of 30 allows, so the scene is checked at the very end of
    // the segment.
    dir.write("replay/scenes/calle.txt", "length 30\n29 expect scene Calle\n");
    RunOptions o;
    o.dataDir = dir.path() + "/data";
    o.saveDir = dir.path() + "/save";
    o.scene = "Calle";
    // The run must outlast the events placed after the 30 frames of the segment, or they would not
    // be reached.
    o.frames = 40;
    o.inputFile = dir.write("replay/good.txt", "include scenes/calle.txt\n+5 dump\n");
    const RunResult good = runHeadless(o);
    ASSERT_EQ(good.code, 0) << good.err;
    // "+5" after 30 frames is script frame 35, and the dump reports 36, one more than the number
    // in the script.
    EXPECT_NE(good.out.find("\"frame\":36"), std::string::npos) << good.out;

    // The expectation falls on 30 + 1 = 31 and fails there, so the dump placed after it must leave
    // no output.
    o.inputFile = dir.write("replay/wrong.txt", "include scenes/calle.txt\n+1 expect scene Escuela\n+2 dump\n");
    const RunResult wrong = runHeadless(o);
    EXPECT_EQ(wrong.code, 4);
    EXPECT_NE(wrong.err.find("wrong.txt:2: expected the scene 'Escuela' after frame 31, but it is 'Calle'"),
              std::string::npos)
        << wrong.err;
    EXPECT_EQ(wrong.out.find("\"frame\""), std::string::npos) << "nothing runs after the failed expectation";

    o.inputFile = dir.write("replay/lost.txt", "include scenes/nowhere.txt\n");
    const RunResult lost = runHeadless(o);
    // A script that cannot be loaded ends with 2, apart from the 4 of a failed expectation, so a
    // caller can tell the two failures by the exit code.
    EXPECT_EQ(lost.code, 2);
    EXPECT_NE(lost.err.find("lost.txt:1: cannot include 'scenes/nowhere.txt'"), std::string::npos) << lost.err;
}

}  // namespace
}  // namespace umbral::test
