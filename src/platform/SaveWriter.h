// Durable writes off the game thread: the game hands over the bytes a file should hold and
// goes on; one writer thread puts them on disk through Storage::writeAtomic (temporary file,
// flush, rename, folder flush). Only the latest bytes of a file are kept while it waits: an
// older record still waiting is dropped, never written after a newer one. Whatever waits is
// written before the writer is destroyed (the engine's end, the game's exit).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Storage.h"

namespace umbral {

class SaveWriter {
public:
    explicit SaveWriter(const Storage& storage) : storage_(storage) {}
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Queues the file's new bytes (replacing any still waiting) and returns at once; the
    /// number tells this hand-over apart in written().
    uint64_t submit(const std::string& name, std::string bytes);
    /// Waits until everything handed over is on disk or has failed.
    void drain();

    struct Outcome {
        uint64_t number = 0;  // the hand-over it was
        WriteResult result;
    };
    /// The last finished write of the file since the last call, if any.
    std::optional<Outcome> takeOutcome(const std::string& name);
    /// The number of the last hand-over of the file that reached the disk whole (0: none).
    [[nodiscard]] uint64_t written(const std::string& name);

    /// A file whose last hand-over is not on disk, and why.
    struct Unwritten {
        std::string name;
        std::string error;
    };
    /// The end of a run: waits until everything handed over is on disk or has failed, then
    /// names each file whose last hand-over did not reach the disk (its last failure), even
    /// one already taken by takeOutcome(). Empty when the disk holds the last of everything.
    std::vector<Unwritten> finish();

private:
    void run();

    // A copy of the game made by fork (the tests do that) has neither the parent's thread nor
    // a usable lock: it leaves both behind and makes its own.
    void adoptAfterFork();

    const Storage& storage_;
    struct Sync {
        std::mutex mutex;
        std::condition_variable wake, idle;
    };
    std::unique_ptr<Sync> sync_ = std::make_unique<Sync>();
    struct Waiting {
        uint64_t number;
        std::string bytes;
    };
    std::map<std::string, Waiting> waiting_;
    std::map<std::string, Outcome> outcomes_;
    std::map<std::string, uint64_t> written_;
    std::map<std::string, uint64_t> submitted_;     // each file's last hand-over
    std::map<std::string, std::string> lastError_;  // each file's last failed write
    uint64_t next_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    std::unique_ptr<std::thread> thread_;  // started at the first hand-over, by owner_
    int owner_ = 0;
};

}  // namespace umbral
