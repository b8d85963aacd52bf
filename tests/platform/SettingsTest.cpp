// The player's settings file: what a missing, damaged or hostile file gives, that changes are
// written whole, and that the save file is never touched by any of it.
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Harness.h"
#include "Settings.h"

namespace umbral::test {
namespace {

// Runs Settings against real files in a throwaway folder and judges it by three things: the values
// it returns, the lines its Log collects and the bytes left on disk. Most tests plant their files
// first, because Settings has to find them at its first read, then build a Settings over the
// folder's Storage and Log. Where persistence matters, a second Settings on the same folder shows
// what really reached the disk. Files are read back in binary, so comparisons are byte for byte.
std::string readAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Member order matters: storage is initialised from dir.path(), so dir must be declared before it.
// Tests declare their Settings after the Folder, so it is destroyed before the storage and log it
// was given.
struct Folder {
    TempDir dir;
    Storage storage{dir.path()};
    Log log;
    std::string file(const std::string& name) const { return dir.path() + "/" + name; }
};

TEST(Settings, AMissingFileGivesTheDefaultsAndWritesNothing) {
    Folder f;
    Settings s(f.storage, f.log);
    EXPECT_EQ(s.values(), SettingsValues{});
    EXPECT_FALSE(s.fpsShown());
    EXPECT_EQ(s.textScale(), 1.0f);
    EXPECT_TRUE(f.log.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(f.file(Settings::kFile)));
}

TEST(Settings, ADamagedFileGivesDefaultsForWhatCannotBeReadAndTheSaveIsUntouched) {
    struct Case {
        const char* what;
        std::string text;
        SettingsValues want;
        const char* logSays;  // "" when nothing is wrong
    };
    // Each expected value starts from the defaults and changes only what the file should still
    // decide. A wrong value costs its own key alone: 0.3 survives beside "loud". A syntax error
    // costs the whole file: the same 0.3 is dropped when the text is cut short or holds 1e400.
    SettingsValues quiet;
    quiet.musicVolume = 0.3f;
    SettingsValues large;
    large.textSize = TextSize::Large;
    large.showFps = true;
    SettingsValues reading;
    reading.textSpeed = TextSpeed::Instant;
    reading.tapFinishesLine = true;
    // Numbers outside the range are pulled to the nearer end instead of being dropped, so 7
    // becomes 1 and -2 becomes 0.
    SettingsValues clamped;
    clamped.musicVolume = 1.0f;
    clamped.effectsVolume = 0.0f;
    SettingsValues silent;
    silent.effectsVolume = 0.0f;
    // The binary case passes its length because its first byte is zero, where a plain C string
    // would end. The size case is one byte over the limit.
    const Case cases[] = {
        {"cut short", R"({"musicVolume": 0.3, "effec)", {}, "line 1, column"},
        {"not an object", "[1, 2, 3]", {}, "not a JSON object"},
        {"empty", "", {}, "cannot be read"},
        {"binary", std::string("\x00\xff\xfe", 3), {}, "cannot be read"},
        {"one bad key", R"({"musicVolume": 0.3, "effectsVolume": "loud"})", quiet, "\"effectsVolume\""},
        {"bad size and flag", R"({"textSize": "huge", "showFps": 1})", {}, "\"textSize\""},
        {"out of range", R"({"musicVolume": 7, "effectsVolume": -2})", clamped, "\"musicVolume\": 7 is outside 0 to 1"},
        // Past what a float holds: the nearer end, never "not finite, so full volume".
        {"far below a float", R"({"effectsVolume": -1e39})", silent, "-1e+39 is outside 0 to 1; using 0"},
        {"a number past any double", R"({"musicVolume": 0.3, "textSize": 1e400})", {}, "number overflow"},
        {"a later version's keys", R"({"textSize": "large", "showFps": true, "vibration": true})", large, ""},
        {"the conversations' settings", R"({"textSpeed": "instant", "tapFinishesLine": true})", reading, ""},
        {"bad speed and tap", R"({"textSpeed": "warp", "tapFinishesLine": "yes"})", {}, "\"textSpeed\""},
        {"too big", std::string(Settings::kMaxFileBytes + 1, ' '), {}, "larger than"},
        {"nested past the limit", std::string(5000, '[') + std::string(5000, ']'), {}, "nested deeper than"},
    };
    for (const Case& c : cases) {
        // A new folder and log per case, so that no file or line carries over into the next count.
        Folder f;
        const std::string save = "\x00\x01\x00\x00\x00\xff\xff\xff\xff a save that must not change";
        f.dir.write("Saved.dat", save);
        f.dir.write(Settings::kFile, c.text);
        Settings s(f.storage, f.log);
        EXPECT_EQ(s.values(), c.want) << c.what;
        if (*c.logSays) {
            // One line per file, even when two keys are wrong. The check is fatal because the next
            // lines index the first entry.
            ASSERT_EQ(f.log.lines().size(), 1u) << c.what;
            EXPECT_NE(f.log.lines()[0].find(Settings::kFile), std::string::npos) << f.log.lines()[0];
            EXPECT_NE(f.log.lines()[0].find(c.logSays), std::string::npos) << f.log.lines()[0];
        } else {
            EXPECT_TRUE(f.log.lines().empty()) << c.what;
        }
        // Reading never rewrites: the damaged file stays for the player to look at until a change.
        EXPECT_EQ(readAll(f.file(Settings::kFile)), c.text) << c.what;
        EXPECT_EQ(readAll(f.file("Saved.dat")), save) << c.what;
    }
}

// A settings file that is not a file: read without waiting and without following it into a
// device, with one line naming it; the defaults apply and a change cannot replace it.
TEST(Settings, AFileThatIsNotAFileGivesTheDefaultsAndOneLine) {
    struct Case {
        const char* what;
        // Receives the full path of the settings file and puts something else there. It returns
        // void, as the fatal assertion in the pipe case requires; a failure there leaves only the
        // lambda.
        std::function<void(const std::string&)> make;
        const char* logSays;
    };
    // Opening a pipe for reading normally waits for a writer, and /dev/zero has no end, so a plain
    // open and read could hang or run on. A link to nothing counts as a missing file and logs
    // nothing.
    const Case cases[] = {
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "a folder, not a file"},
        {"a link to a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"a link to nothing", [](const std::string& p) { std::filesystem::create_symlink("/nowhere/at/all", p); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        c.make(f.file(Settings::kFile));
        Settings s(f.storage, f.log);
        EXPECT_EQ(s.values(), SettingsValues{});
        if (*c.logSays) {
            ASSERT_EQ(f.log.lines().size(), 1u);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(f.log.lines()[0].rfind(std::string(Settings::kFile) + ": cannot be read (", 0), 0u)
                << f.log.lines()[0];
            EXPECT_NE(f.log.lines()[0].find(c.logSays), std::string::npos) << f.log.lines()[0];
        } else {
            EXPECT_TRUE(f.log.lines().empty()) << "a missing file is the first start";
        }
    }
}

// Temporaries of writes that were killed go at the first read; a live writer's stays, be it
// this process or another game on the same folder.
TEST(Settings, StaleTemporariesGoAndALiveWritersStay) {
    Folder f;
    // The number in the name is the writer's process, here this running test, so the temporary
    // counts as live.
    const std::string mine = std::string(Settings::kFile) + ".tmp." + std::to_string(::getpid()) + ".aaaaaa";
    const std::string gone = std::string(Settings::kFile) + ".tmp.999999999.bbbbbb";  // past any process number
    const std::string older = std::string(Settings::kFile) + ".tmp.cccccc";           // before writers were named
    for (const std::string& n : {mine, gone, older}) f.dir.write(n, "half");
    // Its writer is just as dead, but it belongs to another file, and reading the settings clears
    // only their own temporaries.
    f.dir.write("Saved.dat.tmp.999999999.dddddd", "another file's");
    Settings s(f.storage, f.log);
    (void)s.values();
    EXPECT_TRUE(std::filesystem::exists(f.file(mine)));
    EXPECT_FALSE(std::filesystem::exists(f.file(gone)));
    EXPECT_FALSE(std::filesystem::exists(f.file(older)));
    EXPECT_TRUE(std::filesystem::exists(f.file("Saved.dat.tmp.999999999.dddddd")));
}

TEST(Settings, AChangeIsWrittenWholeReadBackAndLeavesOnlyTheTwoFiles) {
    Folder f;
    const std::string save = "save bytes";
    f.dir.write("Saved.dat", save);
    f.dir.write(Settings::kFile, "{ broken");
    {
        // The block ends this Settings before the next one is built, so the values checked below
        // come from the file and not from memory.
        Settings s(f.storage, f.log);
        SettingsValues v = s.values();
        v.musicVolume = 0.5f;
        v.effectsVolume = 2.0f;  // clamped
        v.textSize = TextSize::Small;
        v.fullScreen = true;
        v.textSpeed = TextSpeed::Slow;
        v.tapFinishesLine = true;
        ASSERT_TRUE(s.set(v));
        EXPECT_EQ(s.values().effectsVolume, 1.0f);
        EXPECT_EQ(s.textScale(), 0.85f);
    }
    Settings again(f.storage, f.log);
    EXPECT_EQ(again.values().musicVolume, 0.5f);
    EXPECT_EQ(again.values().textSize, TextSize::Small);
    EXPECT_TRUE(again.values().fullScreen);
    EXPECT_EQ(again.values().textSpeed, TextSpeed::Slow);
    EXPECT_TRUE(again.values().tapFinishesLine);
    EXPECT_FALSE(again.values().showFps);
    EXPECT_EQ(readAll(f.file("Saved.dat")), save);
    // Directory order is unspecified, hence the sort. Comparing the full list also catches a
    // temporary left behind by the write.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(f.dir.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Saved.dat", Settings::kFile}));
}

TEST(Settings, AFailedWriteIsLoggedAndTheRunKeepsTheNewValues) {
    Folder f;
    f.dir.write(Settings::kFile, R"({"musicVolume": 0.2})");
    // Without write permission the folder accepts no new or renamed entries, yet the file inside
    // can still be read. The file's own mode is unchanged, so set() fails here only because it
    // writes through a new entry and not in place.
    std::filesystem::permissions(f.dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root passes this check whatever the mode says, and the write would then succeed.
    if (::access(f.dir.path().c_str(), W_OK) == 0) GTEST_SKIP() << "running as a user who can write anywhere";
    Settings s(f.storage, f.log);
    SettingsValues v = s.values();
    v.showFps = true;
    EXPECT_FALSE(s.set(v));
    EXPECT_TRUE(s.fpsShown());
    ASSERT_FALSE(f.log.lines().empty());
    EXPECT_NE(f.log.lines().back().find("not saved"), std::string::npos) << f.log.lines().back();
    // Write permission comes back because deleting the folder's entries needs it.
    std::filesystem::permissions(f.dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(readAll(f.file(Settings::kFile)), R"({"musicVolume": 0.2})");
}

TEST(Settings, TheCommandLineShowsTheOverlayWithoutSavingIt) {
    Folder f;
    Settings s(f.storage, f.log);
    s.forceFps(true);
    EXPECT_TRUE(s.fpsShown());
    // The override stays out of values(), so a caller who copies them, changes one and calls set()
    // does not store it.
    EXPECT_FALSE(s.values().showFps);
    EXPECT_FALSE(std::filesystem::exists(f.file(Settings::kFile)));
}

}  // namespace
}  // namespace umbral::test
