/*
 * Registers the label's text, colour, font size, alignment and box size under the names used to
 * reach them.
 */
#include "TextLabel.h"

#include "Describe.h"

namespace umbral {

ClassInfo TextLabel::describe() {
    return Describe<TextLabel>("TextLabel")
        .field("text", &TextLabel::text)
        .field("color", &TextLabel::color)
        .field("fontSize", &TextLabel::fontSize)
        .field("align", &TextLabel::align)
        .field("size", &TextLabel::size)
        .done();
}

}  // namespace umbral
