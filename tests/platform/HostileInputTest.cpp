// The game and savetool given hostile files and options, as a command line gives them: each
// ends quickly with a clear message and its status, never a crash, a hang or a flood. And the
// ends of a run that go wrong: a stop signal, a last save that cannot reach the disk.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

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

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Ends quickly with its status and one short message that says what, with no raw control
// byte or invalid byte on the terminal.
void expectClearEnd(const Outcome& r, int status, const std::string& says) {
    EXPECT_EQ(r.status, status) << r.err.substr(0, 2000);
    EXPECT_NE(r.err.find(says), std::string::npos) << r.err.substr(0, 2000);
    EXPECT_LT(r.err.size(), 1500u) << "one short message";
    const auto raw = std::count_if(r.err.begin(), r.err.end(), [](char ch) {
        return ch != '\n' && (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f);
    });
    EXPECT_EQ(raw, 0) << "raw control bytes";
    EXPECT_EQ(r.err.find('\xff'), std::string::npos) << "raw invalid byte";
}

// The game state alone, in a chapter scene: it saves every frame, a new record each second.
constexpr const char* kGameState =
    R"({"objects": [{"name": "GS", "tag": "On", "components": [{"type": "VerificarScene"}]}]})";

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

    std::string window(const std::string& args) const {
        return std::string("'") + UMBRAL_BINARY + "' --data '" + data_ + "' --save-dir '" + save_ + "' " + args;
    }

    // The game in a window on a display of its own, with the game's own status: xvfb-run has
    // statuses of its own (one for a temporary folder it could not clean up).
    Outcome windowed(const std::string& args) const {
        const std::string status = dir_.path() + "/window.status";
        std::filesystem::remove(status);
        const std::string script = dir_.write("window.sh", window(args) + "\necho $? > '" + status + "'\n");
        Outcome r = run("env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a bash '" + script + "'");
        const std::string code = contents(status);
        r.status = code.empty() ? -1 : std::stoi(code);
        return r;
    }

    TempDir dir_;
    std::string data_, save_, savetool_;
};

TEST_F(Hostile, BadFilesAndOptionsEndWithAClearMessage) {
    const size_t kDeep = 100000;
    scene("Hijos", "{\"objects\": [" + repeat(R"({"name": "a", "children": [)", kDeep) + repeat("]}", kDeep) + "]}");
    scene("Lista", R"({"objects": [{"name": "a", "components": [{"type": "Sprite", "fields": {"size": )" +
                       repeat("[", kDeep) + repeat("]", kDeep) + "}}]}]}");
    scene("Bytes", "{\"objects\": [\xff\xfe\x1b[2J]}");
    ASSERT_EQ(::mkfifo((data_ + "/scenes/Tubo.json").c_str(), 0644), 0);
    sparse(data_ + "/scenes/Enorme.json", 64 << 20);
    const std::string script = dir_.write("script.txt", "1 set Nada Sprite size " + repeat("[", kDeep) + "\n");
    const std::string bigScript = dir_.path() + "/big.txt";
    sparse(bigScript, 64 << 20);
    const std::string fifo = dir_.path() + "/fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string nul = dir_.write("nul.txt", std::string("1 set A\0B Sprite size [1, 1]\n", 29));
    scene("Nul", std::string("{\"objects\": [{\"name\": \"A\", \"co\\u0000lour\": 1}]}"));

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
        // A NUL would end the message: the rest of the line still shows.
        {"a NUL in an input script line", "--scene Vacia --input '" + nul + "'", 2,
         "nul.txt:1: no object at 'A\\x00B'"},
        {"a NUL in a scene's key", "--scene Nul", 1, "unknown key 'co\\x00lour' (expected"},
        {"frames -1", "--scene Vacia --frames -1", 2, "expected a whole number"},
        {"frames -5", "--scene Vacia --frames -5", 2, "expected a whole number"},
        {"frames past 64 bits", "--scene Vacia --frames 18446744073709551616", 2, "expected a whole number"},
        {"escapes in a scene name", "--scene \"$(printf 'A\\033[31mB\\nC')\"", 1, "A\\x1b[31mB\\x0aC"},
        {"a scene name of 100000 letters", "--scene " + std::string(kDeep, 'a'), 1, "refused scene name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectClearEnd(run(game(c.args)), c.status, c.says);
    }
}

// The window's own inputs, refused before a display is looked for (no display is given: a
// run that got past them would end with status 3).
TEST_F(Hostile, EventScriptsAndScreenshotFramesEndWithAClearMessage) {
    const std::string big = dir_.path() + "/big-events.txt";
    sparse(big, 64 << 20);
    const std::string fifo = dir_.path() + "/events-fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string bytes = dir_.write("bytes.txt", "1 key tab\n2 key \x1b[31mred\x07\n");
    const std::string odd = dir_.write("odd\x1b]0;x\x07.txt", "1 key nokey\n");
    const struct Case {
        const char* what;
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"an endless event script", "--events /dev/zero", 2, "/dev/zero: cannot read the event script: not a regular"},
        {"a pipe as event script", "--events '" + fifo + "'", 2, "not a regular file"},
        {"a folder as event script", "--events '" + dir_.path() + "'", 2, "a folder, not a file"},
        {"an event script past the limit", "--events '" + big + "'", 2, "larger than 8388608 bytes"},
        {"a missing event script", "--events '" + dir_.path() + "/none.txt'", 2, "none.txt: cannot read the event"},
        {"control bytes in an event line", "--events '" + bytes + "'", 2, ":2: unknown key '\\x1b[31mred\\x07'"},
        {"control bytes in the event script's name", "--events '" + odd + "'", 2, "odd\\x1b]0;x\\x07.txt:1"},
        {"a screenshot frame below 0", "--screenshot 's%d.png' --screenshot-at 3,-1", 2, "got '-1'"},
        {"a screenshot frame past the run", "--frames 10 --screenshot 's%d.png' --screenshot-at 3,10", 2,
         "--screenshot-at 10: the run ends after frame 9"},
        {"screenshot frames without %d", "--frames 10 --screenshot s.png --screenshot-at 3", 2, "with %d in its name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectClearEnd(run("env -u DISPLAY -u WAYLAND_DISPLAY " + window(c.args)), c.status, c.says);
    }
}

// In a real window: a settings number that no double holds used to abort it at its first
// frame; screenshot and font paths of control bytes are written back escaped.
TEST_F(Hostile, TheWindowTakesHostileSettingsAndScreenshotPaths) {
    if (std::system("command -v xvfb-run > /dev/null") != 0) GTEST_SKIP() << "no xvfb-run";
    scene("Opciones", R"({"objects": [{"name": "FPS", "components": [{"type": "MostrarFPS"}]}]})");
    std::ofstream(save_ + "/Settings.json") << R"({"musicVolume": 1e400, "effectsVolume": 0.5})";
    Outcome r = windowed("--scene Opciones --frames 5 --screenshot '" + dir_.path() + "/ok.png'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("log: Settings.json: cannot be read: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("number overflow"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir_.path() + "/ok.png"));
    r = windowed("--scene Opciones --frames 5 --screenshot \"$(printf '/nowhere/\\033[2Jshot.png')\"");
    expectClearEnd(r, 1, "/nowhere/\\x1b[2Jshot.png: cannot write the screenshot");
    r = windowed("--scene Opciones --frames 5 --font \"$(printf '/nowhere/\\033[2Jfont.ttf')\"");
    expectClearEnd(r, 3, "/nowhere/\\x1b[2Jfont.ttf");
}

// The settings file as the game finds it, each oddity one line naming it, the game playing on
// with the defaults for what is wrong.
TEST_F(Hostile, OddSettingsFilesGiveTheDefaultsAndOneLine) {
    scene("Opciones", R"({"objects": [{"name": "FPS", "components": [{"type": "MostrarFPS"}]}]})");
    const std::string file = save_ + "/Settings.json";
    const struct Case {
        const char* what;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"a number past any double", [&] { std::ofstream(file) << R"({"showFps": true, "textSize": -1e400})"; },
         "Settings.json: cannot be read: [json.exception.out_of_range.406] number overflow parsing '-1e400'"},
        {"a volume far below a float", [&] { std::ofstream(file) << R"({"effectsVolume": -1e39})"; },
         "Settings.json: \"effectsVolume\": -1e+39 is outside 0 to 1; using 0"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "Settings.json: cannot be read (not a regular"},
        {"a folder", [&] { std::filesystem::create_directory(file); }, "Settings.json: cannot be read (a folder"},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/urandom", file); },
         "Settings.json: cannot be read (not a regular file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(file);
        c.make();
        const Outcome r = run(game("--scene Opciones"));
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// A piece included again and again from a small scene: refused once what it adds up to passes
// what one scene file may hold, before it takes the memory.
TEST_F(Hostile, PieceIncludesAreBoundedInSizeAndCount) {
    std::filesystem::create_directories(data_ + "/pieces");
    std::ofstream(data_ + "/pieces/Big.json")
        << R"({"objects": [{"name": "B", "components": [{"type": "TextLabel", "fields": {"text": ")"
        << std::string(4 << 20, 'x') << R"("}}]}]})";
    std::ofstream(data_ + "/pieces/Small.json") << R"({"objects": [{"name": "S"}]})";
    std::string many = R"({"objects": [)", lots = many;
    for (int i = 0; i < 200; ++i) many += std::string(i ? "," : "") + R"({"piece": "Big"})";
    for (int i = 0; i < 5000; ++i) lots += std::string(i ? "," : "") + R"({"piece": "Small"})";
    scene("Muchos", many + "]}");
    scene("Montones", lots + "]}");
    scene("Nulo", "{\"objects\": [{\"piece\": \"Big\\u0000\\u001b[2J after the NUL\"}]}");
    const struct Case {
        const char* what;
        const char* args;
        const char* says;
    } cases[] = {
        {"a 4 MB piece included 200 times", "--scene Muchos", "the pieces included add up to more than 16777216 bytes"},
        {"a piece included 5000 times", "--scene Montones", "more than 4096 piece includes in one scene"},
        {"a NUL in a piece name", "--scene Nulo", "piece 'Big\\x00\\x1b[2J after the NUL': refused piece name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectClearEnd(run(game(c.args)), 1, c.says);
    }
}

// The last save of a run that cannot reach the disk is said, and the run's status says so:
// the disk full for the one change made on the last frame (a file size limit stands for it),
// and the save's name taken by a folder.
TEST_F(Hostile, ALastSaveThatFailsIsReported) {
    // Outside the chapters the game saves when told: the one save of the run is the last frame's.
    scene("Estado", kGameState);
    scene("Scena_1", kGameState);
    const std::string save = dir_.write("save.txt", "1 call VerificarScene Guardar\n");
    ASSERT_EQ(run(game("--scene Estado --input '" + save + "'")).status, 0);
    const std::string before = contents(save_ + "/Saved.dat");
    ASSERT_FALSE(before.empty());
    const std::string change =
        dir_.write("change.txt", "2 set GS VerificarScene horas 7\n2 call VerificarScene Guardar\n");
    Outcome r =
        run("bash -c \"trap '' XFSZ; ulimit -f 0; exec " + game("--scene Estado --input '" + change + "'") + "\"");
    EXPECT_EQ(r.status, 5) << r.err;
    EXPECT_NE(r.err.find("log: save: cannot write Saved.dat at the end of the run, the previous save is kept: "
                         "cannot write "),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(contents(save_ + "/Saved.dat"), before) << "the previous save is kept";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save_), {}), 1) << "nothing half-written left";

    std::filesystem::remove(save_ + "/Saved.dat");
    std::filesystem::create_directory(save_ + "/Saved.dat");
    for (int i = 0; i < 5; ++i) {
        r = run(game("--scene Scena_1"));
        EXPECT_EQ(r.status, 5) << r.err;
        EXPECT_NE(r.err.find("Saved.dat at the end of the run"), std::string::npos) << r.err;
    }
}

// SIGTERM or SIGINT ends a run as its last frame would: the dump of the state it ended in is
// printed, and the save on disk is the one a run of as many frames leaves.
TEST_F(Hostile, AStopSignalEndsTheRunWithItsLastRecordOnDisk) {
    scene("Scena_1", kGameState);
    std::mt19937 rng(std::random_device{}());
    for (const int signal : {SIGTERM, SIGINT, SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        std::filesystem::remove_all(save_);
        const std::string out = dir_.path() + "/run.out", err = dir_.path() + "/run.err";
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
            ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
            ::execl(UMBRAL_BINARY, UMBRAL_BINARY, "--headless", "--data", data_.c_str(), "--save-dir", save_.c_str(),
                    "--scene", "Scena_1", "--frames", "100000000000", "--dump-state", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Once the run saves, it saves a new record each second of play, many a second of ours.
        for (int i = 0; i < 1000 && !std::filesystem::exists(save_ + "/Saved.dat"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(50, 400)(rng)));
        ::kill(pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal, not ended by it";
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal) << contents(err);
        EXPECT_NE(
            contents(err).find(signal == SIGTERM ? "log: run: SIGTERM after frame" : "log: run: SIGINT after frame"),
            std::string::npos)
            << contents(err);

        // The same frames played to their end leave the same file: the last record the run
        // handed over is on disk, whatever was still on its way.
        const nlohmann::json dump = nlohmann::json::parse(contents(out));
        const uint64_t frames = dump["frame"].get<uint64_t>();
        ASSERT_GT(frames, 0u);
        const std::string whole = dir_.path() + "/whole";
        std::filesystem::remove_all(whole);
        const Outcome r = run(std::string("'") + UMBRAL_BINARY + "' --headless --data '" + data_ + "' --save-dir '" +
                              whole + "' --scene Scena_1 --frames " + std::to_string(frames));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(contents(save_ + "/Saved.dat"), contents(whole + "/Saved.dat")) << "after " << frames << " frames";
        std::string error;
        EXPECT_TRUE(decodeDataSave(contents(save_ + "/Saved.dat"), error)) << error;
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
