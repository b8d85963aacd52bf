// Who speaks the line in a speaker's dialogue box. The box is set up for the one the boy talks
// to (its portrait and name); when a line is spoken by someone else of the cast ("Scott
// (bajito): ..." inside the guard's conversation, or Will's own "Will: ..."), the box shows that
// one's portrait and name for the line, and the next line of the box's own speaker puts the
// box's own back. A line of narration, or of a voice not of the cast that names itself in the
// line ("Sanitario: ..."), shows no name and the box's own face dimmed. The speaker of a line comes from the "Name:"
// that opens its Spanish text, which every language shares by position; the cast (`reparto`) is one table in the
// SpeakerPanel piece, which tools/speakers.py reads too (and never sets a box up for Will).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "Math.h"

namespace umbral {

class Image;
class TraduccionTextos;

/// One of the cast as the box shows them: the prefixes that name them in a Spanish line
/// ("Scott", "Scott (bajito)"), the portrait, and the name in each language.
struct Voz {
    std::vector<std::string> prefijos;
    std::string retrato;  // picture file under the data folder
    std::string es, en, pt;
};

class HablanteLinea : public Component {
public:
    static ClassInfo describe();

    std::vector<Voz> reparto;
    Ref<Image> retrato;            // the box's portrait
    Ref<TraduccionTextos> nombre;  // the box's name, in the game's language

    /// The box is about to show the line whose Spanish text is `espanol`.
    void hablaLinea(std::string_view espanol);

    /// The cast member a Spanish line opens with (Will too), or nullptr (narration, a stranger).
    [[nodiscard]] const Voz* quienDice(std::string_view espanol) const;

private:
    void mostrar(const std::string& imagen, const std::string& es, const std::string& en, const std::string& pt,
                 bool atenuado);

    // How far the face steps back (its colour's share) while the narration speaks.
    static constexpr float kAtenuado = 0.45f;

    // The box's own speaker, as the scene set it up, taken before the first line changes it.
    bool propioLeido_ = false;
    Voz propio_;
    Color colorPropio_;
};

}  // namespace umbral
