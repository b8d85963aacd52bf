// Scene pieces: objects that many scenes share, kept once in <data>/pieces/<Name>.json and
// included by name (docs/scene-format.md, "Pieces"). The loader replaces every include by the
// piece's objects before it builds anything, so the builder only ever sees plain objects.
//
// Index
//   kPieceOrigin ........... the key that names, on an object, the piece it came from
//   PieceFiles ............. the piece files of one engine, each read and parsed once
//   resolvePieces() ........ a scene's includes, placeholders and mounts resolved
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "SceneRecords.h"

namespace umbral {

class Registry;

namespace internal {

/// The key the resolver puts on each object that came from a piece: which piece, through which
/// includes. Scene files cannot use it (a control character starts it); the builder reads it
/// to name the piece in its errors.
inline constexpr const char* kPieceOrigin = "\x01piece";

/// The piece files of a data folder, each read and parsed the first time a load needs it and
/// kept for the engine's life: a road of fifty loads opens each shared piece once. A file that
/// cannot be read or parsed is not kept, so each load that needs it reports it again.
class PieceFiles {
public:
    explicit PieceFiles(std::string dir) : dir_(std::move(dir)) {}

    struct File {
        std::string path;    // "<dir>/<Name>.json", as errors name it
        nlohmann::json doc;  // the file's one JSON object, its keys checked
        size_t bytes = 0;    // the file's size, counted against a scene's includes each time
    };
    /// The piece called `name` (a valid piece name); throws LoadError with `context` (the
    /// including file and the chain of includes) before the reason.
    const File& get(const std::string& name, const std::string& context);

private:
    std::string dir_;
    std::map<std::string, File> files_;
};

/// Resolves the scene read into records where it stands: every include (recursively) replaced
/// by its piece's objects, each include's placeholders ("{self}", "{path}") by its name and
/// path, the objects pieces mount into places of the scene put there, and the pieces'
/// templates joined to the scene's (once a piece). `sceneFile` names the including file in
/// errors; `objectCount`, if given, receives how many objects the scene holds once the pieces
/// are in. Throws LoadError.
void resolvePieces(SceneRecords& doc, PieceFiles& files, const Registry& registry, const std::string& sceneFile,
                   size_t* objectCount = nullptr);

}  // namespace internal
}  // namespace umbral
