// The persistent data folder. Files are named relative to the folder ("Saved.dat", or
// "/Saved.dat" as the game state builds it); a name that would leave the folder is refused.
// In the web build every completed write (write, writeAtomic) then calls the page's
// `Module.umbralStored(path)` with the file's full path, so that the page can copy the folder
// to the browser's lasting store (docs/web.md).
#pragma once

#include <optional>
#include <string>

#include "Untrusted.h"

namespace umbral {

/// The outcome of a write: ok, or why not (the old file, if any, is untouched on failure).
struct WriteResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

class Storage {
public:
    explicit Storage(std::string folder = {}) : folder_(std::move(folder)) {}

    /// The folder's path, without a trailing separator.
    [[nodiscard]] const std::string& path() const { return folder_; }
    void setPath(std::string folder) { folder_ = std::move(folder); }

    [[nodiscard]] bool exists(const std::string& name) const;
    /// The whole file, or nothing if it is missing or unreadable.
    [[nodiscard]] std::optional<std::string> read(const std::string& name) const;
    /// The whole file if it is a regular file of at most `maxBytes`, or why not.
    [[nodiscard]] FileBytes readFile(const std::string& name, std::size_t maxBytes = kMaxSmallFileBytes) const;
    /// Create or truncate, then write.
    WriteResult write(const std::string& name, const std::string& bytes) const;
    /// Writes a temporary file beside the target, flushes it to disk and renames it over the
    /// target, so a crash or a full disk leaves either the old file or the new one, whole.
    /// The temporary file has a fresh name of this process (`name` + ".tmp." + the process
    /// number + "." + six characters), created so that it never follows or reuses an entry
    /// already in the folder.
    WriteResult writeAtomic(const std::string& name, const std::string& bytes) const;
    /// Removes the temporary files that writes of `name` left behind when their program was
    /// killed mid-write: those of processes that no longer run, and the unnamed ones of older
    /// builds. A live writer's temporary, this process's or another's, stays.
    void removeTemporaries(const std::string& name) const;

    /// The full path for a file name, or nothing if the name is not a plain file name.
    [[nodiscard]] std::optional<std::string> resolve(const std::string& name) const;

private:
    static constexpr const char* kTemporarySuffix = ".tmp.";
    WriteResult ensureFolder() const;
    std::string folder_;
};

}  // namespace umbral
