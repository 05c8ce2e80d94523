// One of the six plates of CrandolphBonus.
#pragma once

#include "engine/games/blocks/PickTarget.h"
#include "platform/core/OwnedCallback.h"

namespace solvenna::engine::crandolph {

class Plate final : public PickTarget {
public:
    /// What the plates of one board have in common. Their game holds it.
    struct Shared {
        /// The variant of the art and the sounds, 0 or 1. It is settled before the plates are made.
        int option = 0;
        /// May be empty.
        OwnedCallback<std::string_view> playSound;
        StopCallbackSlot stopCallback;
        /// Each win that is revealed shows the next icon.
        int winsShown = 0;
    };

    Plate(Clip& clip, int number, Shared& board);

    /// Reveals the amount, or the losing face for one below 0.
    void setCaption(double value, bool grey, Callback callback);
    void removeListeners() override;

private:
    void onRunEnded() override { board_.stopCallback.fire(); }
    void showFace(double value);

    Shared& board_;
};

} // namespace solvenna::engine::crandolph
