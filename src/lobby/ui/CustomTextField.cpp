/*
 * Leaves the embedded fonts before the text goes in, if the field's font lacks its first glyph.
 */
#include "lobby/ui/CustomTextField.h"

#include "platform/text/Fonts.h"

namespace solvenna::lobby {

void CustomTextField::safeSetText(TextField& field, std::string_view text) {
    if (!fonts::hasFirstGlyph(field.format().font, text))
        field.setEmbedFonts(false);
    field.setText(text);
}

} // namespace solvenna::lobby
