// One item of a stage of a ladder game: it shows the amount under it as won or lost, greyed when the player passed it
// over. All the items of a game share one stop slot, so the callback that the last of them was given runs once, at the
// end of the first run of any of them.
#pragma once

#include "engine/games/blocks/PickTarget.h"

namespace solvenna::engine {

/// How the items of one game look: their runs, where the amount appears, and how they turn grey.
struct LadderTargetLook {
    PickTarget::StateTable states;
    /// The amount is written when the reveal leaves the first frame of this label.
    std::string textLabel = "txt";
    /// An optional child that takes the pointer for the whole item.
    std::string hitArea = {};
    Seconds greyTime = 0.5s;
    /// `MoneyFormatter::getFull`, or else two decimals below 10 and none from there on.
    bool moneyCaption = false;
    /// Sent to its first frame when it is made, or else stopped where it is.
    bool rewind = false;
};

class LadderTarget final : public PickTarget {
public:
    static constexpr const char* CAPTION = "mcTitle.txtValue";

    LadderTarget(Clip& clip, int number, const LadderTargetLook& look, StopCallbackSlot& stopSlot);

    /// A value below 0 loses, any other wins. The callback replaces whatever the slot held, and an empty one clears it.
    void setCaption(double value, Callback callback, bool grey);
    std::string captionOf(double value) const;

private:
    void onRunEnded() override { stopSlot_.fire(); }

    const LadderTargetLook& look_;
    StopCallbackSlot& stopSlot_;
};

} // namespace solvenna::engine
