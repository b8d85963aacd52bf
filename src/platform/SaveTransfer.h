// Moving a save between the game and the player's hands. Export gives the player a copy of a
// file's bytes (a download in the browser; on the desktop and headless, a file in the save
// folder). Import asks the player for a file and answers on a later frame (a file picker in the
// browser; the same file in the save folder elsewhere). What the bytes mean is the game's
// business: this part never writes the save itself.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Storage.h"

namespace umbral {

/// The answer to an import, filled in when the platform has it.
struct ImportAnswer {
    enum class Status {
        Waiting,    // the player has not chosen yet
        Ready,      // `bytes` holds the file
        Cancelled,  // the player closed the picker
        Missing,    // there was no file to take
        Failed,     // the file could not be read whole (`error` says why)
    };
    Status status = Status::Waiting;
    std::string bytes;
    std::string error;
};

class SaveTransfer {
public:
    virtual ~SaveTransfer() = default;
    /// Hands the player a copy of `bytes` under the file name `name`.
    virtual WriteResult exportFile(const std::string& name, const std::string& bytes) = 0;
    /// Asks the player for a file of at most `maxBytes` (`name`: the one to look for, where the
    /// platform has no picker). A later import replaces one still waiting.
    virtual std::shared_ptr<ImportAnswer> importFile(const std::string& name, std::size_t maxBytes) = 0;
    /// Completes what is due; called once a frame by whoever waits for an answer.
    virtual void poll() {}
};

/// The desktop's and the headless game's: both directions use the file `name` in the save folder,
/// so a file exported on one machine is imported on another by copying it there.
class FolderSaveTransfer : public SaveTransfer {
public:
    explicit FolderSaveTransfer(const Storage& storage) : storage_(storage) {}
    WriteResult exportFile(const std::string& name, const std::string& bytes) override;
    std::shared_ptr<ImportAnswer> importFile(const std::string& name, std::size_t maxBytes) override;

private:
    const Storage& storage_;
};

}  // namespace umbral
