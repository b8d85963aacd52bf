// Scene pieces: objects that many scenes share, kept once in <data>/pieces/<Name>.json and
// included by name (docs/scene-format.md, "Pieces"). The loader replaces every include by the
// piece's objects before it builds anything, so the builder only ever sees plain objects.
#pragma once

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

/// The scene document with every piece include resolved, recursively; the pieces' templates
/// join the scene's templates (once a piece). `sceneFile` names the including file in errors.
/// The document is resolved where it stands (move it in); `objectCount`, if given, receives
/// how many objects it holds once the pieces are in. Throws LoadError.
[[nodiscard]] nlohmann::json resolvePieces(nlohmann::json doc, const std::string& piecesDir, const Registry& registry,
                                           const std::string& sceneFile, size_t* objectCount = nullptr);

/// The same for a scene read into records (SceneRecords.h), resolved where it stands.
void resolvePieces(SceneRecords& doc, const std::string& piecesDir, const Registry& registry,
                   const std::string& sceneFile, size_t* objectCount = nullptr);

}  // namespace internal
}  // namespace umbral
