// What the free-spin mode lays over the reels: the clip or pop-up that a run waits behind, the multiplier, and the
// clip that announces more spins. Each is skipped in a game that lacks its art.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Time.h"

#include <string_view>

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class CModule;

class FreeSpinPopups final : public Object {
public:
    FreeSpinPopups(CModule& mode, int bonusId);

    void showMultiplier();
    void removeMultiplier();

    void showStart(int spins);
    void showGiftStart();
    /// Says whether there was a pop-up to show.
    bool showRestore(bool isGift);
    /// The start-win clip that `showStart` chose, if it did.
    void playStartWin(int spins);

    /// False if there is no such clip or it is already on show.
    bool canShowMore() const;
    void showMore(Callback onEnd);

    /// Clears the view for a spin.
    void removeAll();

private:
    void open(Clip* popup, std::string_view buttonName);
    void onButton();
    void removeMore();

    Weak<CModule> mode_;
    int bonusId_;
    Ref<Clip> multiplier_;
    Ref<Clip> startWin_;
    Ref<Clip> popup_;
    Ref<Clip> more_;
};

} // namespace solvenna::engine
