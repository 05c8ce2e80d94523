// The pop-up with which a feature opens a run of free spins: the feature's collected pop-up, with a count and a start
// button. The feature holds one as a member, and removes the pop-up at the first spin.
//
//     if (msg.is(MessagesVO::START_FREE_ROTAION) && !RunStart::isResumed()) {
//         Clip* content = FreeSpinStartPopup::showVariant(startPopup_.open(), "mcContent", 2);
//         startPopup_.showText(content, "txtCount", concat(FreeSpinStartPopup::grantSpins(15)));
//         startPopup_.awaitStart("btnStart");
//     } else if (msg.is(MessagesVO::START_SLOTS)) {
//         remove();
//     }
#pragma once

#include "platform/core/Object.h"

#include <string>
#include <string_view>

namespace solvenna {
class Clip;
class Container;
} // namespace solvenna

namespace solvenna::engine {

class CCollectFeaturePopupHandler;

class FreeSpinStartPopup {
public:
    /// For a run whose length nobody knows.
    static constexpr int FALLBACK_SPINS = 10;

    explicit FreeSpinStartPopup(CCollectFeaturePopupHandler& feature) : feature_(feature) {}

    /// Fixes the length of the run that is starting, and gives it. Never 0, with which the run would end unplayed.
    static int grantSpins(int spins);

    /// The feature's collected pop-up, shown and open to the pointer.
    Clip& open(bool useAlternative = false);
    /// Stops the pop-up's child of that name on a frame. Null without such a child.
    static Clip* showVariant(Clip& popup, std::string_view name, int frame);
    /// Until the pop-up goes. A missing holder or field is skipped.
    void showText(Container* holder, std::string_view name, std::string text);
    /// Disables the HUD, so that only this button of the pop-up starts the spins. Without it they start by themselves.
    void awaitStart(std::string_view buttonName);

private:
    CCollectFeaturePopupHandler& feature_;
};

} // namespace solvenna::engine
