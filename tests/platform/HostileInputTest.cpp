// The game and savetool given hostile files and options, as a command line gives them: each
// ends quickly with a clear message and its status, never a crash, a hang or a flood.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "Harness.h"
#include "state/DataSave.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

// A status of -1 means the shell could not be started. No case expects it, so that failure shows
// as a wrong status.
struct Outcome {
    int status = -1;
    std::string err;
};

// Runs a command line under a time limit (status 124 once it is over); its standard error
// comes back, its standard output is dropped.
Outcome run(const std::string& command) {
    Outcome r;
    // The order of the redirections matters: standard error is first pointed at the pipe, then
    // standard output alone goes to /dev/null. Swapped, both would be dropped and err would stay
    // empty.
    FILE* p = ::popen(("timeout 60 " + command + " 2>&1 >/dev/null").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    // The pipe is drained to its end before pclose waits, so a child with much to say is not left
    // blocked on a full pipe.
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.err.append(buf.data(), n);
    const int status = ::pclose(p);
    // A death by signal is given as 128 plus its number, as shells do: signal 11 gives 139, which
    // no test here accepts.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

std::string repeat(const std::string& s, size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

// A sparse file of `size` bytes: big on paper, nothing on disk.
void sparse(const std::string& path, off_t size) {
    // truncate needs an existing file, so an empty one is made first. The assertion leaves only
    // this helper on failure; the calling test runs on.
    std::ofstream(path).close();
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

// Gives each test its own data and save folders. A test writes scenes with scene(), builds a
// command line with game(), and passes it to run().
class Hostile : public ::testing::Test {
protected:
    void SetUp() override {
        savetool_ = (std::filesystem::path(UMBRAL_BINARY).parent_path() / "savetool").string();
        data_ = dir_.path() + "/data";
        save_ = dir_.path() + "/save";
        std::filesystem::create_directories(data_ + "/scenes");
        std::filesystem::create_directories(save_);
        // A valid scene with nothing in it, so cases about options and input scripts cannot fail
        // because of their scene.
        scene("Vacia", R"({"objects": []})");
    }
    void scene(const std::string& name, const std::string& text) const {
        std::ofstream(data_ + "/scenes/" + name + ".json", std::ios::binary) << text;
    }
    std::string game(const std::string& args) const {
        // Without a frame count of its own a command gets 3 frames, so the run ends by itself. The
        // cases that test --frames bring theirs and get no second one.
        const std::string frames = args.find("--frames") == std::string::npos ? " --frames 3 " : " ";
        // Paths are quoted here but args go to the shell as written, so a case quotes its own
        // values and may use a substitution such as printf.
        return std::string("'") + UMBRAL_BINARY + "' --headless --data '" + data_ + "' --save-dir '" + save_ + "'" +
               frames + args;
    }

    TempDir dir_;
    std::string data_, save_, savetool_;
};

TEST_F(Hostile, BadFilesAndOptionsEndWithAClearMessage) {
    const size_t kDeep = 100000;
    // The brackets balance, so this is well-formed JSON and its depth is the only thing to refuse.
    scene("Hijos", "{\"objects\": [" + repeat(R"({"name": "a", "children": [)", kDeep) + repeat("]}", kDeep) + "]}");
    scene("Lista", R"({"objects": [{"name": "a", "components": [{"type": "Sprite", "fields": {"size": )" +
                       repeat("[", kDeep) + repeat("]", kDeep) + "}}]}]}");
    // Bytes ff and fe never occur in UTF-8, and 1b[2J is the terminal's clear-screen sequence; the
    // message has to show such bytes as escaped text.
    scene("Bytes", "{\"objects\": [\xff\xfe\x1b[2J]}");
    // Opening a pipe that has no writer blocks a plain read, so the kind of file must be checked
    // first; otherwise the run would end with status 124.
    ASSERT_EQ(::mkfifo((data_ + "/scenes/Tubo.json").c_str(), 0644), 0);
    sparse(data_ + "/scenes/Enorme.json", 64 << 20);
    const std::string script = dir_.write("script.txt", "1 set Nada Sprite size " + repeat("[", kDeep) + "\n");
    const std::string bigScript = dir_.path() + "/big.txt";
    sparse(bigScript, 64 << 20);
    const std::string fifo = dir_.path() + "/fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);

    // Scene faults, a bad scene name included, expect status 1; faults in options or the input
    // script expect 2. The text in says may stand anywhere in standard error.
    const struct Case {
        const char* what;
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"children nested 100000 deep", "--scene Hijos", 1, "nested deeper than 1000 levels at line 1"},
        {"a field's list nested 100000 deep", "--scene Lista", 1, "nested deeper than 1000 levels"},
        {"bytes that are not text", "--scene Bytes", 1, "\\xff"},
        {"a pipe as a scene file", "--scene Tubo", 1, "not a regular file"},
        {"a scene file past the limit", "--scene Enorme", 1, "larger than"},
        {"a script value nested 100000 deep", "--scene Vacia --input '" + script + "'", 2, "nested deeper than"},
        {"an endless input script", "--scene Vacia --input /dev/zero", 2, "not a regular file"},
        {"a pipe as input script", "--scene Vacia --input '" + fifo + "'", 2, "not a regular file"},
        {"a folder as input script", "--scene Vacia --input '" + dir_.path() + "'", 2, "a folder"},
        {"an input script past the limit", "--scene Vacia --input '" + bigScript + "'", 2, "larger than"},
        {"frames -1", "--scene Vacia --frames -1", 2, "expected a whole number"},
        {"frames -5", "--scene Vacia --frames -5", 2, "expected a whole number"},
        {"frames past 64 bits", "--scene Vacia --frames 18446744073709551616", 2, "expected a whole number"},
        {"escapes in a scene name", "--scene \"$(printf 'A\\033[31mB\\nC')\"", 1, "A\\x1b[31mB\\x0aC"},
        {"a scene name of 100000 letters", "--scene " + std::string(kDeep, 'a'), 1, "refused scene name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run(game(c.args));
        EXPECT_EQ(r.status, c.status) << r.err.substr(0, 2000);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 2000);
        // This bound also catches a message that echoes the scene name of 100000 letters in full.
        EXPECT_LT(r.err.size(), 1500u) << "one short message";
        // The cast matters where char is signed: a byte of 0x80 or more would be negative there
        // and count as a control byte.
        const auto raw = std::count_if(r.err.begin(), r.err.end(), [](char ch) {
            return ch != '\n' && (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f);
        });
        EXPECT_EQ(raw, 0) << "raw control bytes";
        EXPECT_EQ(r.err.find('\xff'), std::string::npos) << "raw invalid byte";
    }
}

// A 2 GB save file: the game and savetool refuse it unread, at once.
TEST_F(Hostile, AHugeSaveFileIsRefusedUnread) {
    // The shift is done in off_t because 2 << 30 is 2147483648, one more than a 32-bit int holds.
    sparse(save_ + "/Saved.dat", off_t{2} << 30);
    scene("Estado", R"({"objects": [{"name": "GS", "tag": "On", "components": [{"type": "VerificarScene"}]}]})");
    Outcome r = run(game("--scene Estado"));
    // The game reports the unreadable save and still ends normally, while savetool, whose whole
    // job is that file, must fail with 1.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Saved.dat cannot be read (larger than 65536 bytes)"), std::string::npos) << r.err;
    // The game's half has already been checked here, so a build without savetool skips only the
    // rest.
    if (!std::filesystem::exists(savetool_)) GTEST_SKIP() << "savetool is not built";
    r = run("'" + savetool_ + "' dump '" + save_ + "/Saved.dat'");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("larger than 65536 bytes"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace umbral::test
