// savetool, run as testers run it: dump prints the members in record order, write takes the
// same object back (missing members keep a fresh record's values) and writes as the game does.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Harness.h"
#include "SaveFixtures.h"
#include "state/SaveFile.h"

namespace umbral {
namespace {

using test::readFile;
using test::run;

// Runs the savetool binary as a child process and checks its exit status, its printed text and the
// bytes of the save files it writes. SetUp looks for the tool beside UMBRAL_BINARY; a test then
// puts its input files in dir_, which is fresh for each test, and passes a command line to tool().
// Files made with encodeDataSave are the reference on both sides: dump has to read them, and write
// has to produce the same bytes.
class SaveTool : public ::testing::Test {
protected:
    void SetUp() override {
        tool_ = (std::filesystem::path(UMBRAL_BINARY).parent_path() / "savetool").string();
        // A skip in SetUp also keeps the test body from running, so a build without the tool
        // reports skipped tests, not failures.
        if (!std::filesystem::exists(tool_)) GTEST_SKIP() << "savetool is not built beside " << UMBRAL_BINARY;
    }
    test::Outcome tool(const std::string& args) const { return run(tool_ + " " + args); }

    test::TempDir dir_;
    std::string tool_;
};

TEST_F(SaveTool, DumpPrintsEveryMemberInRecordOrder) {
    const DataSave record = test::patternRecord(true, 3);
    const std::string file = dir_.write("Saved.dat", encodeDataSave(record));
    const auto r = tool("dump " + file);
    ASSERT_EQ(r.status, 0) << r.out;
    // ordered_json keeps the keys as printed; plain json would sort them and hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(r.out);
    ASSERT_TRUE(json.is_object());
    // Stops here on a wrong count, since the walk below indexes members by position.
    ASSERT_EQ(json.size(), test::recordMembers().size());
    std::vector<std::pair<std::string, nlohmann::ordered_json>> members;
    for (const auto& item : json.items()) members.emplace_back(item.key(), item.value());
    std::size_t i = 0;
    DataSave::forEachMember(record, [&](const char* name, const auto& m) {
        const auto& [key, value] = members[i++];
        EXPECT_EQ(key, name);
        EXPECT_EQ(value, nlohmann::ordered_json(m)) << name;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, bool>) {
            EXPECT_TRUE(value.is_boolean()) << name;
        }
    });
}

TEST_F(SaveTool, UnreadableFilesExitWithOneClearMessage) {
    const std::string full = encodeDataSave(DataSave{});
    // Only the last byte is missing: even a nearly whole file must be refused.
    const std::string damaged = dir_.write("Damaged.dat", full.substr(0, full.size() - 1));
    const struct Case {
        std::string file;
        const char* says;
    } cases[] = {
        {dir_.path() + "/Missing.dat", "cannot open"},
        {damaged, "not a readable save file: at byte 1053"},
        {dir_.write("Empty.dat", ""), "at byte 0"},
        {dir_.path(), "cannot"},  // a folder
    };
    for (const Case& c : cases) {
        const auto r = tool("dump " + c.file);
        // status is a raw wait status, so exit code 1 has to be unpacked with WEXITSTATUS before
        // it is compared.
        EXPECT_EQ(WEXITSTATUS(r.status), 1) << c.file << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find('{'), std::string::npos) << "no partial dump: " << r.out;
    }
}

TEST_F(SaveTool, WriteTakesADumpBackAndKeepsDefaultsForMissingMembers) {
    const std::string file = dir_.path() + "/Saved.dat";
    // Ingles is given as false because a fresh record has English on; leaving it out would keep
    // true.
    const std::string input =
        dir_.write("in.json", R"({"Espanol": true, "Ingles": false, "horas": 2, "scena_5_3": true})");
    auto r = tool("write " + file + " < " + input);
    ASSERT_EQ(r.status, 0) << r.out;
    DataSave want;
    want.Espanol = true;
    want.Ingles = false;
    want.horas = 2;
    want.scena_5_3 = true;
    EXPECT_EQ(readFile(file), encodeDataSave(want)) << "written byte for byte as the game writes";

    // A dump fed back writes the same file.
    const std::string other = dir_.write("Other.dat", encodeDataSave(test::patternRecord()));
    r = tool("dump " + other);
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string dumped = dir_.write("dump.json", r.out);
    // The file from the first write is still there, so this also covers replacing an existing
    // save.
    r = tool("write " + file + " < " + dumped);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(readFile(file), encodeDataSave(test::patternRecord()));
}

TEST_F(SaveTool, WriteRefusesBadInputAndLeavesTheFile) {
    const std::string file = dir_.write("Saved.dat", encodeDataSave(test::patternRecord()));
    // 2147483648 is one above the largest 32-bit integer and -2147483649 one below the smallest,
    // while 2.5 and true would become 2 and 1 under a plain conversion to int.
    const struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {"not json", "not JSON"},
        {"[1, 2]", "one JSON object"},
        {R"({"hora": 1})", "unknown member \"hora\""},
        {R"({"Extras": 1})", "\"Extras\" must be true or false"},
        {R"({"horas": true})", "\"horas\" must be a 32-bit integer"},
        {R"({"horas": 2.5})", "\"horas\" must be a 32-bit integer"},
        {R"({"horas": 2147483648})", "\"horas\" must be a 32-bit integer"},
        {R"({"final_0": -2147483649})", "\"final_0\" must be a 32-bit integer"},
    };
    for (const Case& c : cases) {
        const std::string input = dir_.write("in.json", c.json);
        const auto r = tool("write " + file + " < " + input);
        EXPECT_EQ(WEXITSTATUS(r.status), 1) << c.json << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.json << ": " << r.out;
        // Compared after each refusal: bad input may neither truncate nor partly change the save.
        EXPECT_EQ(readFile(file), encodeDataSave(test::patternRecord())) << c.json;
    }
}

}  // namespace
}  // namespace umbral
