// One of the ten targets of DrosselBonus.
#pragma once

#include "engine/games/blocks/PickTarget.h"
#include "platform/core/OwnedCallback.h"

namespace solvenna::engine::drossel {

class Target final : public PickTarget {
public:
    /// What the targets of one board have in common. Their game holds it.
    struct Shared {
        /// Without one, a reveal is silent and turns grey.
        OwnedCallback<std::string_view> soundPlayer;
        StopCallbackSlot stopCallback;
    };

    Target(Clip& clip, int number, Shared& board);

    /// Reveals the amount, or the losing face for one below 0. Without a callback it shows the end of that at once.
    void setCaption(double value, Callback callback);

private:
    void onRunEnded() override { board_.stopCallback.fire(); }
    void showCaption(double value);

    Shared& board_;
};

} // namespace solvenna::engine::drossel
