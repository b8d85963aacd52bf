// The persistent data folder shared by two games at once, and the writer's report at the end
// of a run.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "Harness.h"
#include "SaveWriter.h"
#include "Storage.h"

namespace umbral::test {
namespace {

// One game keeps saving while another starts on the same folder again and again: each start
// clears what killed writes left, and must leave the other's write under way alone.
TEST(Storage, AGameStartingBesideAnotherNeverBreaksItsWrites) {
    TempDir dir;
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        Storage storage(dir.path());
        int failed = 0;
        for (int i = 0; i < 300; ++i)
            if (!storage.writeAtomic("Saved.dat", std::string(1000, static_cast<char>('a' + i % 26)))) ++failed;
        ::_exit(failed > 0 ? 1 : 0);
    }
    long starts = 0;
    int status = 0;
    while (::waitpid(writer, &status, WNOHANG) == 0) {
        Storage(dir.path()).removeTemporaries("Saved.dat");
        ++starts;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a write failed while another game started (" << starts << " starts)";
    EXPECT_GT(starts, 100) << "too few starts to tell";
    // The writer is gone: what it left now goes.
    dir.write("Saved.dat.tmp." + std::to_string(writer) + ".zzzzzz", "half");
    Storage(dir.path()).removeTemporaries("Saved.dat");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// At the end of a run the writer names each file whose last hand-over is not on disk, with
// the reason, even one whose failure the game already took; a file written again after a
// failure is not named.
TEST(SaveWriter, FinishNamesTheFilesWhoseLastRecordIsNotOnDisk) {
    TempDir dir;
    Storage storage(dir.path());
    std::filesystem::create_directory(dir.path() + "/Saved.dat");  // no file can replace it
    SaveWriter writer(storage);
    writer.submit("Saved.dat", "one");
    writer.submit("/Other.dat", "two");
    writer.drain();
    ASSERT_TRUE(writer.takeOutcome("Saved.dat"));
    auto left = writer.finish();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, "Saved.dat");
    EXPECT_NE(left[0].error.find("cannot replace"), std::string::npos) << left[0].error;

    std::filesystem::remove(dir.path() + "/Saved.dat");
    writer.submit("/Saved.dat", "three");
    EXPECT_TRUE(writer.finish().empty());
    EXPECT_TRUE(SaveWriter(storage).finish().empty()) << "nothing handed over, nothing to say";
}

}  // namespace
}  // namespace umbral::test
