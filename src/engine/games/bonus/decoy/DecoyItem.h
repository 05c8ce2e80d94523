// One item of a decoy-reveal board that plays its states from labels: hover on the desktop, and "start" to "end" as it
// shows its caption. Art differs in where the caption is written and what the item hides once greyed.
#pragma once

#include "engine/games/blocks/PickTarget.h"

namespace solvenna::engine {

struct DecoyItemLook {
    /// A child that takes the pointer for the whole item; empty for none.
    std::string_view hitArea = {};
    /// The caption's text field, inside the item.
    std::string_view text = "mcText.txtCaption";
    /// The label from which the text field exists; empty when it is written at once.
    std::string_view textFrom = {};
    /// A child that a greyed item hides; empty for none.
    std::string_view light = {};
};

class DecoyItem final : public PickTarget {
public:
    static constexpr const char* START = "start";

    DecoyItem(Clip& clip, int index, const DecoyItemLook& look);

    /// Shows the caption, greyed when it is what the item might have held.
    void setCaption(std::string caption, bool grayscale);

private:
    void hideLight() const;
    void watchLight();

    DecoyItemLook look_;
    bool greyed_ = false;
    Connection lightWatch_;
};

} // namespace solvenna::engine
