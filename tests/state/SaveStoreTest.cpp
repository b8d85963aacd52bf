// The save file on disk: a missing file is silent, identical saves leave the disk alone, a
// failed write keeps the old file and is logged once, and a crash mid-save never leaves a
// damaged or missing file behind.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine.h"
#include "Harness.h"
#include "Registry.h"
#include "SaveFixtures.h"
#include "SaveWriter.h"
#include "StateFixture.h"
#include "state/SaveFile.h"

namespace umbral {
namespace {

namespace fs = std::filesystem;

using test::readFile;

ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

struct StoreFixture {
    test::TempDir dir;
    Storage storage{dir.path()};
    Log log;
    std::string file = dir.path() + "/Saved.dat";
};

// With the engine's writer thread: a save returns at once, identical records are still
// skipped, a record on its way loads as it will be on disk, and whatever is still waiting
// when the engine ends reaches the disk.
TEST(SaveStore, BackgroundWritesSkipRepeatsAndAreDrainedAtTheEnd) {
    test::TempDir dir;
    const std::string file = dir.path() + "/Saved.dat";
    const DataSave a = test::patternRecord(false);
    Registry registry;
    EngineOptions o;
    o.saveDir = dir.path();
    {
        Engine engine(registry, o);
        SaveStore store(engine.storage(), engine.log(), "Saved.dat", &engine.saveWriter());
        ASSERT_TRUE(store.save(a));
        for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(store.save(a));
        EXPECT_EQ(store.writes(), 1);
        engine.saveWriter().drain();
        EXPECT_EQ(readFile(file), encodeDataSave(a));
        const ino_t first = inodeOf(file);
        ASSERT_TRUE(store.save(a));
        engine.saveWriter().drain();
        EXPECT_EQ(store.writes(), 1);
        EXPECT_EQ(inodeOf(file), first) << "an identical save replaced the file";

        // A burst of changed records, the engine ends at once: the last one is the file.
        for (long i = 1; i <= 200; ++i) {
            DataSave r = a;
            r.segundos = static_cast<std::int32_t>(i);
            ASSERT_TRUE(store.save(r));
            ASSERT_EQ(store.load()->segundos, i) << "the record on its way is the one loaded";
        }
        EXPECT_TRUE(engine.log().lines().empty());
    }
    std::string error;
    const auto last = decodeDataSave(readFile(file), error);
    ASSERT_TRUE(last) << error;
    EXPECT_EQ(last->segundos, 200);
}

TEST(SaveStore, MissingFileLoadsNothingAndSaysNothing) {
    StoreFixture f;
    SaveStore store(f.storage, f.log);
    EXPECT_FALSE(store.exists());
    EXPECT_FALSE(store.load());
    EXPECT_TRUE(f.log.lines().empty());
    // The game state builds the name with a leading slash.
    SaveStore slashed(f.storage, f.log, "/Saved.dat");
    ASSERT_TRUE(slashed.save(test::patternRecord()));
    EXPECT_TRUE(store.exists());
    EXPECT_EQ(store.load(), test::patternRecord());
    EXPECT_EQ(readFile(f.file), encodeDataSave(test::patternRecord()));
}

TEST(SaveStore, IdenticalBytesAreNotWrittenAgain) {
    StoreFixture f;
    SaveStore store(f.storage, f.log);
    const DataSave a = test::patternRecord(false);
    const DataSave b = test::patternRecord(true);

    ASSERT_TRUE(store.save(a));
    const ino_t first = inodeOf(f.file);
    for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(store.save(a));
    EXPECT_EQ(store.writes(), 1);
    EXPECT_EQ(inodeOf(f.file), first) << "an identical save replaced the file";

    ASSERT_TRUE(store.save(b));
    EXPECT_EQ(store.writes(), 2);
    EXPECT_NE(inodeOf(f.file), first);
    EXPECT_EQ(store.load(), b);

    // A store that has just loaded the file knows what it holds: the menu's load-then-save
    // frame touches nothing.
    SaveStore menu(f.storage, f.log);
    const ino_t before = inodeOf(f.file);
    ASSERT_EQ(menu.load(), b);
    ASSERT_TRUE(menu.save(b));
    EXPECT_EQ(menu.writes(), 0);
    EXPECT_EQ(inodeOf(f.file), before);

    // Another writer changed the file: the next load sees it and the next save writes again.
    { std::ofstream(f.file, std::ios::binary | std::ios::trunc) << encodeDataSave(a); }
    ASSERT_EQ(menu.load(), a);
    ASSERT_TRUE(menu.save(b));
    EXPECT_EQ(menu.writes(), 1);
    EXPECT_EQ(readFile(f.file), encodeDataSave(b));
    EXPECT_TRUE(f.log.lines().empty());
}

TEST(SaveStore, DamagedFileLoadsNothingWithOneLogLine) {
    StoreFixture f;
    const std::string damaged = encodeDataSave(test::patternRecord()).substr(0, 300);
    f.dir.write("Saved.dat", damaged);
    SaveStore store(f.storage, f.log);
    for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(store.load());
    ASSERT_EQ(f.log.lines().size(), 1u) << "the menu loads every frame; the damage is told once";
    EXPECT_NE(f.log.lines()[0].find("Saved.dat"), std::string::npos) << f.log.lines()[0];
    EXPECT_NE(f.log.lines()[0].find("at byte 293: member name"), std::string::npos) << f.log.lines()[0];
    EXPECT_EQ(readFile(f.file), damaged) << "loading never repairs by itself";

    // The next save replaces it, though the store last saw these very bytes.
    ASSERT_TRUE(store.save(DataSave{}));
    EXPECT_EQ(store.load(), DataSave{});
    EXPECT_EQ(f.log.lines().size(), 1u);
}

// Runs `check` as an unprivileged user (who owns `folder`) when the tests run as root, who
// may write anywhere; returns what went wrong, or nothing.
std::string asOrdinaryUser(const std::string& folder, const std::function<std::string()>& check) {
    if (::geteuid() != 0) return check();
    if (::chown(folder.c_str(), 65534, 65534) != 0) return "cannot hand the folder over";
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string failure;
        try {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                failure = "cannot drop privileges";
            else
                failure = check();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        (void)!::write(fds[1], failure.data(), failure.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string failure;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) failure.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return "the check crashed: " + failure;
    return failure;
}

TEST(SaveStore, FailedWriteKeepsTheOldFileAndIsLoggedOnce) {
    const DataSave old = test::patternRecord(false);
    const DataSave next = test::patternRecord(true);
    const struct Case {
        const char* what;
        std::function<void(const std::string&folder)> block, unblock;
    } cases[] = {
        {"read-only folder", [](const std::string& d) { fs::permissions(d, fs::perms(0555)); },
         [](const std::string& d) { fs::permissions(d, fs::perms(0755)); }},
        // A full disk: no file may grow past a few bytes.
        {"disk full",
         [](const std::string&) {
             ::signal(SIGXFSZ, SIG_IGN);
             rlimit small{};
             ::getrlimit(RLIMIT_FSIZE, &small);
             small.rlim_cur = 16;
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [](const std::string&) {
             rlimit all{};
             ::getrlimit(RLIMIT_FSIZE, &all);
             all.rlim_cur = all.rlim_max;
             ::setrlimit(RLIMIT_FSIZE, &all);
         }},
    };
    for (const Case& c : cases) {
        test::TempDir tmp;
        const std::string folder = tmp.path() + "/save";
        fs::create_directory(folder);
        fs::permissions(tmp.path(), fs::perms(0755));
        fs::permissions(folder, fs::perms(0777));
        const std::string failure = asOrdinaryUser(folder, [&]() -> std::string {
            Storage storage(folder);
            Log log;
            SaveStore store(storage, log);
            if (!store.save(old)) return "the first save failed";
            c.block(folder);
            // The game saves every frame and runs on.
            for (int frame = 0; frame < 30; ++frame)
                if (store.save(next)) return "a save into a blocked folder reported success";
            if (log.lines().size() != 1) return "expected one log line, got " + std::to_string(log.lines().size());
            if (log.lines()[0].find("Saved.dat") == std::string::npos) return "log line: " + log.lines()[0];
            if (readFile(folder + "/Saved.dat") != encodeDataSave(old)) return "the old file was touched";
            if (store.load() != old) return "the old record does not load";
            c.unblock(folder);
            if (!store.save(next) || store.load() != next) return "no recovery once the folder is writable";
            if (log.lines().size() != 1) return "a log line after recovery: " + log.lines().back();
            return {};
        });
        EXPECT_EQ(failure, "") << c.what;
    }
}

// The same with the whole game: chapter scenes save every frame into a folder that has turned
// read-only; the game plays on, the old file stays, and the log has one line about it.
TEST(SaveStore, GameRunsOnWhenTheFolderTurnsReadOnly) {
    test::StateGame g;
    g.v().InicioJuego = true;
    g.v().Guardar();
    g.engine().saveWriter().drain();
    const std::string file = g.saveDir() + "/Saved.dat";
    const std::string old = readFile(file);
    ASSERT_FALSE(old.empty());
    const std::string failure = asOrdinaryUser(g.saveDir(), [&]() -> std::string {
        fs::permissions(g.saveDir(), fs::perms(0555));
        g.enter("Scena_1", 30);
        g.enter("Scena_2", 30);
        if (!g.v().scena_2 || g.v().scena_1) return "the chapter markers did not move on";
        std::size_t lines = 0;
        for (const auto& line : g.engine().log().lines())
            if (line.find("Saved.dat") != std::string::npos) ++lines;
        if (lines != 1) return "expected one log line about the save, got " + std::to_string(lines);
        if (readFile(file) != old) return "the old file was touched";
        return {};
    });
    EXPECT_EQ(failure, "");
}

// Each record is told apart by its number, carried by several members.
DataSave numbered(long i) {
    DataSave r = test::patternRecord(i % 2 == 1, static_cast<std::int32_t>(i));
    r.segundos = static_cast<std::int32_t>(i);
    r.final_0 = static_cast<std::int32_t>(-i);
    return r;
}

// Saves straight to disk, or through the writer thread (where the file may hold any record
// from the last one known written to the last one handed over).
class KilledMidSave : public ::testing::TestWithParam<bool> {};

TEST_P(KilledMidSave, LeavesTheLastOrThePreviousRecord) {
    const bool background = GetParam();
    test::TempDir dir;
    struct Progress {
        std::atomic<long> started;   // the record being saved
        std::atomic<long> finished;  // the last record whose save returned
    };
    static_assert(std::atomic<long>::is_always_lock_free);
    void* shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* progress = new (shared) Progress{{0}, {0}};

    Storage storage(dir.path());
    Log log;
    ASSERT_TRUE(SaveStore(storage, log).save(numbered(0)));

    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pause(0, 25000);  // microseconds; a save takes a few ms
    constexpr int kKills = 300;
    long killedDuringSave = 0;
    for (int k = 0; k < kKills; ++k) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log childLog;
            SaveWriter writer(storage);
            SaveStore store(storage, childLog, "Saved.dat", background ? &writer : nullptr);
            // Through the writer a record may reach the disk after its child is gone: number on
            // from the last one handed over, so that numbers only grow. The writer numbers its
            // hand-overs from 1, one a record.
            const long base = background ? progress->started.load() : progress->finished.load();
            for (long i = base + 1;; ++i) {
                progress->started.store(i);
                if (!store.save(numbered(i))) ::_exit(3);
                if (!background)
                    progress->finished.store(i);
                else if (const uint64_t w = writer.written("Saved.dat"))
                    progress->finished.store(base + static_cast<long>(w));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself (seed " << seed << ")";

        const long finished = progress->finished.load();
        const long started = progress->started.load();
        if (started != finished) ++killedDuringSave;
        std::string error;
        const auto bytes = storage.read("Saved.dat");
        ASSERT_TRUE(bytes) << "the file is missing after kill " << k << " (seed " << seed << ")";
        const auto record = decodeDataSave(*bytes, error);
        ASSERT_TRUE(record) << "damaged after kill " << k << ": " << error << " (seed " << seed << ")";
        const long held = record->segundos;
        EXPECT_TRUE(held >= finished && held <= started && *record == numbered(held))
            << "after kill " << k << " the file holds record " << held << ", expected " << finished << " to " << started
            << " (seed " << seed << ")";
        if (!background) {
            EXPECT_TRUE(held == finished || held == started);
        }
    }
    EXPECT_GT(progress->finished.load(), 10) << "too few saves to tell anything";
    EXPECT_GT(killedDuringSave, 0) << "no kill landed inside a save";
    ::munmap(shared, sizeof(Progress));

    // The next start clears what the killed saves left half-written.
    SaveStore next(storage, log);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Saved.dat"});
}

// Entries planted where the temporary file used to be named: the save never writes through
// them, and the next start removes the links themselves, not what they point to.
TEST(SaveStore, TemporaryFileNeverGoesThroughWhatLiesInTheFolder) {
    test::TempDir outside, tmp;
    const std::string victim = outside.write("victim.txt", "precious");
    const std::string folder = tmp.path();
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"link at the old temporary name", [&] { fs::create_symlink(victim, folder + "/Saved.dat.tmp"); }},
        {"link at a new temporary name", [&] { fs::create_symlink(victim, folder + "/Saved.dat.tmp.aaaaaa"); }},
        {"stale temporary file", [&] { std::ofstream(folder + "/Saved.dat.tmp.bbbbbb") << "half"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        Storage storage(folder);
        Log log;
        SaveStore store(storage, log);
        ASSERT_TRUE(store.save(test::patternRecord(true)));
        EXPECT_EQ(store.load(), test::patternRecord(true));
        EXPECT_EQ(readFile(victim), "precious");
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"Saved.dat"});
        fs::remove(folder + "/Saved.dat");
    }
    // Other files of the folder stay.
    std::ofstream(folder + "/Saved.dat.tmp.toolong") << "not ours";
    std::ofstream(folder + "/Notes.tmp.abcdef") << "not ours";
    Storage(folder).removeTemporaries("Saved.dat");
    EXPECT_TRUE(fs::exists(folder + "/Saved.dat.tmp.toolong"));
    EXPECT_TRUE(fs::exists(folder + "/Notes.tmp.abcdef"));
}

INSTANTIATE_TEST_SUITE_P(SaveStore, KilledMidSave, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ThroughTheWriterThread" : "OnTheGameThread"; });

}  // namespace
}  // namespace umbral
