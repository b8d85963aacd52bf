/*
 * Carries both directions through one Storage. The import is read inside the call, so its answer
 * is already Ready, Missing or Failed when the caller gets it, and the inherited poll() has
 * nothing left to complete.
 */
#include "SaveTransfer.h"

namespace umbral {

WriteResult FolderSaveTransfer::exportFile(const std::string& name, const std::string& bytes) {
    return storage_.writeAtomic(name, bytes);
}

std::shared_ptr<ImportAnswer> FolderSaveTransfer::importFile(const std::string& name, std::size_t maxBytes) {
    auto answer = std::make_shared<ImportAnswer>();
    FileBytes file = storage_.readFile(name, maxBytes);
    if (file.bytes) {
        answer->status = ImportAnswer::Status::Ready;
        answer->bytes = std::move(*file.bytes);
    } else {
        answer->status = file.missing ? ImportAnswer::Status::Missing : ImportAnswer::Status::Failed;
        answer->error = name + ": " + file.error;
    }
    return answer;
}

}  // namespace umbral
