// The save file: the `DataSave` record in the binary object format other tools read and write
// (header, library, class with member names and types, the values, message end), and the store
// that keeps it in the persistent data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Log.h"
#include "SaveWriter.h"
#include "Storage.h"
#include "state/DataSave.h"

namespace umbral {

/// A save file larger than this is refused unread (a record takes about a kilobyte).
inline constexpr std::size_t kMaxSaveFileBytes = 64u << 10;

/// The record as MS-NRBF bytes.
std::string encodeDataSave(const DataSave& record);
/// The record from bytes; nothing (and `error` says why, naming the place) when damaged.
std::optional<DataSave> decodeDataSave(std::string_view bytes, std::string& error);
/// The record as a C# class that the runtime's binary formatter reads and writes as these
/// files: the same members, in the same order, with the same fresh values. The
/// interoperability test and the save benchmark's reference compile it (`savetool csharp`).
std::string csharpDataSave();

/// The save file in the persistent data folder: atomic writes, identical bytes skipped.
/// With a writer, the writes happen on its thread and save() returns at once: a failure is
/// logged (once) and reported by the first save() after it is known.
class SaveStore {
public:
    SaveStore(Storage& storage, Log& log, std::string fileName = "Saved.dat", SaveWriter* writer = nullptr);

    [[nodiscard]] bool exists() const;
    /// Writes the record unless the file already holds (or is about to hold) these bytes;
    /// false (and one log line) on failure.
    bool save(const DataSave& record);
    /// The record, or nothing when missing (silently) or damaged (one log line naming the file
    /// and the place). A record still on its way to the disk is the one loaded.
    std::optional<DataSave> load();

    /// How many times the disk was written, or handed a record to write (skipped identical
    /// saves do not count).
    [[nodiscard]] long writes() const { return writes_; }

private:
    Storage& storage_;
    Log& log_;
    std::string fileName_;
    SaveWriter* writer_;
    // The bytes the file is known to hold, or will hold once the writer is done; empty when unknown.
    std::optional<std::string> onDisk_;
    uint64_t handedOver_ = 0;  // the writer's number of the last record handed to it
    bool failing_ = false;     // the last write that finished failed
    long writes_ = 0;
    // The last failure logged, so a failure repeated every frame is logged once.
    std::string lastSaveError_;
    std::string lastLoadError_;

    void reportLoadError(const std::string& what);
    void reportSaveError(const std::string& error);
    void takeOutcome();
    [[nodiscard]] bool onItsWay() const;
};

}  // namespace umbral
