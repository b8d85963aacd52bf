// The save file against a second implementation of its format: the runtime binary formatter
// under mono reads the files we write, and we read the files it writes. The small C# helper
// beside this test is compiled at test time, with the C# record made from ours.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <type_traits>

#include "Harness.h"
#include "SaveFixtures.h"
#include "state/SaveFile.h"

namespace umbral {
namespace {

using test::Outcome;
using test::readFile;
using test::run;

/// "name=value" lines, one a member in record order.
std::string asLines(const DataSave& record) {
    // The helper's output is compared with this text byte for byte, and the same text is its input
    // for writing, so spelling, order and the final newline all matter.
    std::string lines;
    DataSave::forEachMember(record, [&](const char* name, const auto& m) {
        lines += name;
        lines += "=";
        // Bools need their own branch: std::to_string would turn true into "1", not the word used
        // in these lines.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, bool>)
            lines += m ? "true" : "false";
        else
            lines += std::to_string(m);
        lines += "\n";
    });
    return lines;
}

class SaveInterop : public ::testing::Test {
protected:
    void SetUp() override {
        if (run("command -v mono && command -v mcs").status != 0)
            GTEST_SKIP() << "mono and mcs are not installed: the interoperability check did not run";
        exe_ = dir_.path() + "/SaveInterop.exe";
        // The C# record is made from the one the game declares, so the two cannot drift apart.
        const std::string record = dir_.write("DataSave.cs", csharpDataSave());
        const std::string interop = UMBRAL_SOURCE_DIR "/tests/state/interop/";
        const Outcome c = run("mcs -nologo -out:" + exe_ + " " + interop + "SaveInterop.cs " + record);
        ASSERT_EQ(c.status, 0) << c.out;
    }
    std::string helper(const std::string& args) const { return "mono " + exe_ + " " + args; }

    test::TempDir dir_;
    std::string exe_;
};

TEST_F(SaveInterop, MonoReadsOurFilesWithTheSameValues) {
    // Between them the two patterns give each bool both values, and the ints cover both signs:
    // numeroColeccionables is 8 * 7919 + 1 - 40 = 63313 in the second, numeroMuertesEd is
    // -12000036 - 40 = -12000076.
    for (const DataSave& record : {test::patternRecord(false), test::patternRecord(true, -40), DataSave{}}) {
        const std::string file = dir_.write("Saved.dat", encodeDataSave(record));
        const Outcome r = run(helper("read " + file));
        ASSERT_EQ(r.status, 0) << r.out;
        // Standard error is part of r.out, so even a warning printed beside the right values fails
        // this.
        EXPECT_EQ(r.out, asLines(record));
    }
}

TEST_F(SaveInterop, WeReadMonosFilesWithTheSameValues) {
    // The base of 1 << 30 lifts every int above a thousand million, so the highest of its four
    // bytes is in use too.
    for (const DataSave& record : {test::patternRecord(true), test::patternRecord(false, 1 << 30), DataSave{}}) {
        const std::string input = dir_.write("input.txt", asLines(record));
        const std::string file = dir_.path() + "/FromMono.dat";
        // The record goes in as text on standard input; only the file's path is an argument.
        const Outcome r = run(helper("write " + file) + " < " + input);
        ASSERT_EQ(r.status, 0) << r.out;
        const std::string bytes = readFile(file);
        std::string error;
        const auto back = decodeDataSave(bytes, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, record);
        // The same record, though under the helper's own library name.
        EXPECT_NE(bytes, encodeDataSave(record));
    }
}

// Crafted variants of one file, read by both readers: they agree on which to take, and on
// the values of those taken. The few cases where we differ on purpose say why.
TEST_F(SaveInterop, BothReadersTakeAndRefuseTheSameCraftedFiles) {
    using test::FileBuilder;
    using Edit = std::function<void(FileBuilder&)>;
    // `weTake` is our verdict. Mono's is expected to be the same where `differs` is null and the
    // opposite where it is set: for the bool byte of 2 we refuse, so mono must accept.
    const struct Case {
        const char* what;
        Edit edit;
        bool weTake;
        const char* differs = nullptr;  // why mono decides otherwise, when it does
    } cases[] = {
        {"as we write it", [](FileBuilder&) {}, true},
        {"minor version 1", [](FileBuilder& f) { f.minor = 1; }, true},
        {"minor version -7", [](FileBuilder& f) { f.minor = -7; }, true},
        {"major version 0", [](FileBuilder& f) { f.major = 0; }, true},
        {"major version 2", [](FileBuilder& f) { f.major = 2; }, false},
        {"a byte after the message end", [](FileBuilder& f) { f.trailing = "x"; }, true},
        {"a second message end", [](FileBuilder& f) { f.trailing = "\x0b"; }, true},
        {"a whole second record", [](FileBuilder& f) { f.trailing = FileBuilder().bytes(); }, true},
        {"library id 0", [](FileBuilder& f) { f.libraryId = 0; }, false},
        {"library id -5", [](FileBuilder& f) { f.libraryId = -5; }, false},
        {"library id 1, the object's", [](FileBuilder& f) { f.libraryId = 1; }, true},
        {"library id 1073741824", [](FileBuilder& f) { f.libraryId = 1 << 30; }, true},
        {"class in another library", [](FileBuilder& f) { f.classLibraryId = 5; }, false},
        {"root id 0", [](FileBuilder& f) { f.rootId = 0; }, false},
        {"header id 0", [](FileBuilder& f) { f.headerId = 0; }, true},
        {"members in reverse", [](FileBuilder& f) { std::reverse(f.members.begin(), f.members.end()); }, true},
        {"no message end", [](FileBuilder& f) { f.end = 12; }, false},
        {"library id 2147483647", [](FileBuilder& f) { f.libraryId = 0x7FFFFFFF; }, true,
         "mono's reader overflows its own table of ids on the largest id; nothing in the format limits it"},
        {"a bool byte of 2", [](FileBuilder& f) { f.member("scena_5_3").value = "\x02"; }, false,
         "mono reads any byte but 0 as true; no writer stores 2, so we take it for damage, not for a value"},
    };
    // Values away from the defaults let a misplaced member show, as in the reversed case, where
    // each name moves together with its type and value.
    const DataSave record = test::patternRecord(true, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh builder for each case keeps one edit from leaking into the next.
        FileBuilder f(record);
        c.edit(f);
        const std::string file = dir_.write("Crafted.dat", f.bytes());
        std::string error;
        const auto ours = decodeDataSave(f.bytes(), error);
        const Outcome mono = run(helper("read " + file));
        // EXPECT rather than ASSERT, so one wrong verdict doesn't hide the cases after it.
        EXPECT_EQ(ours.has_value(), c.weTake) << error;
        // Any status but 0 counts as a refusal by mono, a crash included.
        EXPECT_EQ(mono.status == 0, c.differs ? !c.weTake : c.weTake) << mono.out.substr(0, 300);
        // Values can be compared only when both readers took the file; `ours` is empty after a
        // refusal and must not be dereferenced.
        if (ours && mono.status == 0) {
            EXPECT_EQ(mono.out, asLines(*ours)) << "the same values";
        }
    }
}

}  // namespace
}  // namespace umbral
