// The save file against a second implementation of its format: the runtime binary formatter
// under mono reads the files we write, and we read the files it writes. The small C# helper
// beside this test is compiled at test time.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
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
    std::string lines;
    DataSave::forEachMember(record, [&](const char* name, const auto& m) {
        lines += name;
        lines += "=";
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
        const Outcome c =
            run("mcs -nologo -out:" + exe_ + " " + UMBRAL_SOURCE_DIR "/tests/state/interop/SaveInterop.cs");
        ASSERT_EQ(c.status, 0) << c.out;
    }
    std::string helper(const std::string& args) const { return "mono " + exe_ + " " + args; }

    test::TempDir dir_;
    std::string exe_;
};

TEST_F(SaveInterop, MonoReadsOurFilesWithTheSameValues) {
    for (const DataSave& record : {test::patternRecord(false), test::patternRecord(true, -40), DataSave{}}) {
        const std::string file = dir_.write("Saved.dat", encodeDataSave(record));
        const Outcome r = run(helper("read " + file));
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.out, asLines(record));
    }
}

TEST_F(SaveInterop, WeReadMonosFilesWithTheSameValues) {
    for (const DataSave& record : {test::patternRecord(true), test::patternRecord(false, 1 << 30), DataSave{}}) {
        const std::string input = dir_.write("input.txt", asLines(record));
        const std::string file = dir_.path() + "/FromMono.dat";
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

}  // namespace
}  // namespace umbral
