// The base of features that open a run of free spins with a pop-up of their own. The first spin closes it.
//
//     if (msg.is(MessagesVO::START_FREE_ROTAION) && !RunStart::isResumed()) {
//         Clip* content = showVariant(openPopup(), "mcContent", 2);
//         showText(content, "txtCount", concat(grantSpins(15)));
//         awaitStart("btnStart");
//     }
//     return FreeSpinStartPopup::ProcessMessage(msg);
#pragma once

#include "engine/games/slotgame/features/base/CCollectFeaturePopupHandler.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class FreeSpinStartPopup : public CCollectFeaturePopupHandler {
public:
    /// For a run whose length nobody knows.
    static constexpr int FALLBACK_SPINS = 10;

    FreeSpinStartPopup();
    ~FreeSpinStartPopup() override;

    int ProcessMessage(const Envelope& msg) override;
    void remove() override;

protected:
    /// Fixes the length of the run that is starting, and gives it. Never 0, with which the run would end unplayed.
    static int grantSpins(int spins);

    Clip& openPopup(bool useAlternative = false);
    /// Stops the pop-up's child of that name on a frame. Null without such a child.
    static Clip* showVariant(Clip& popup, std::string_view name, int frame);
    /// Until the pop-up closes. A missing holder or field is skipped.
    void showText(Container* holder, std::string_view name, std::string text);
    /// Disables the HUD, so that only this button of the pop-up starts the spins. Without it they start by themselves.
    void awaitStart(std::string_view buttonName);

private:
    std::vector<Ref<BitmapTextField>> texts_;
};

} // namespace solvenna::engine
