#include "SaveWriter.h"

#include "Threads.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace umbral {

namespace {
// "Saved.dat" and "/Saved.dat" are one file (Storage reads both the same way).
std::string key(const std::string& name) { return !name.empty() && name.front() == '/' ? name.substr(1) : name; }
}  // namespace

void SaveWriter::adoptAfterFork() {
    if (!thread_ || owner_ == ::getpid()) return;
    (void)thread_.release();
    (void)sync_.release();
    sync_ = std::make_unique<Sync>();
    busy_ = false;
}

SaveWriter::~SaveWriter() {
    adoptAfterFork();
    {
        std::lock_guard lock(sync_->mutex);
        stopping_ = true;
    }
    sync_->wake.notify_all();
    if (thread_ && owner_ == ::getpid()) thread_->join();  // the thread empties the queue before it ends
}

uint64_t SaveWriter::submit(const std::string& name, std::string bytes) {
    adoptAfterFork();
#if !UMBRAL_THREADS
    // No thread to hand it to: written at once, which is quick where such builds run (the
    // browser's files are in memory; the page copies them to its slow store on its own time,
    // after Storage's hook).
    const uint64_t number = ++next_;
    const std::string file = key(name);
    WriteResult result = storage_.writeAtomic(file, bytes);
    if (result) written_[file] = number;
    outcomes_[file] = Outcome{number, std::move(result)};
    return number;
#else
    uint64_t number;
    {
        std::lock_guard lock(sync_->mutex);
        number = ++next_;
        waiting_[key(name)] = Waiting{number, std::move(bytes)};
        submitted_[key(name)] = number;
        if (!thread_) {
            owner_ = ::getpid();
            thread_ = std::make_unique<std::thread>([this] { run(); });
        }
    }
    sync_->wake.notify_one();
    return number;
#endif
}

void SaveWriter::drain() {
    adoptAfterFork();
    std::unique_lock lock(sync_->mutex);
    sync_->idle.wait(lock, [&] { return waiting_.empty() && !busy_; });
}

std::optional<SaveWriter::Outcome> SaveWriter::takeOutcome(const std::string& name) {
    adoptAfterFork();
    std::lock_guard lock(sync_->mutex);
    auto it = outcomes_.find(key(name));
    if (it == outcomes_.end()) return std::nullopt;
    Outcome out = std::move(it->second);
    outcomes_.erase(it);
    return out;
}

uint64_t SaveWriter::written(const std::string& name) {
    adoptAfterFork();
    std::lock_guard lock(sync_->mutex);
    auto it = written_.find(key(name));
    return it == written_.end() ? 0 : it->second;
}

std::vector<SaveWriter::Unwritten> SaveWriter::finish() {
    drain();
    std::lock_guard lock(sync_->mutex);
    std::vector<Unwritten> out;
    for (const auto& [name, number] : submitted_) {
        const auto w = written_.find(name);
        if (w != written_.end() && w->second == number) continue;
        const auto e = lastError_.find(name);
        out.push_back({name, e == lastError_.end() ? "not written" : e->second});
    }
    return out;
}

void SaveWriter::run() {
#ifdef __linux__
    // Woken by the frame that hands a record over, the writer must not take the game thread's
    // core from it there and then: as a batch thread it waits for its turn instead.
    const sched_param batch{};
    (void)pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
#endif
    Sync& sync = *sync_;
    std::unique_lock lock(sync.mutex);
    for (;;) {
        sync.wake.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and nothing left to write
        auto first = waiting_.begin();
        const std::string name = first->first;
        Waiting job = std::move(first->second);
        waiting_.erase(first);
        busy_ = true;
        lock.unlock();
        WriteResult result = storage_.writeAtomic(name, job.bytes);
        lock.lock();
        busy_ = false;
        if (result)
            written_[name] = job.number;
        else
            lastError_[name] = result.error;
        outcomes_[name] = Outcome{job.number, std::move(result)};
        if (waiting_.empty()) sync.idle.notify_all();
    }
}

}  // namespace umbral
