// The two pop-ups that a change of the bet can open. The HUD is disabled while either shows.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class BetPopup : public CSlotBaseController {
protected:
    void showPopup(std::string_view className);
    /// A button that the art lacks is left out: a tap on the reels still closes the pop-up.
    void onButton(std::string_view name, Callback onClick);
    /// Where the art has none of the buttons, nothing but a tap on the reels, which a desktop lacks, could close the
    /// pop-up: it then closes by itself.
    void closeIfButtonless(std::string_view className, Callback close);
    /// Does nothing while none is open.
    void closePopup();

    Ref<Clip> popup_;

private:
    std::vector<Connection> clicks_;
};

/// A notice, on the first change of the bet or the lines after a spin.
class ChangeBetPopup final : public BetPopup {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "ChangeBetPopup";

    int ProcessMessage(const Envelope& msg) override;

private:
    bool _popupCanBeShow = true;
};

/// Warns that raising the bet forfeits what has been collected and, if the player agrees, tells the server.
class ChangeBetPopupYesNo final : public BetPopup {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "ChangeBetPopupYesNo";
    /// An answer of 1 says that nothing would be lost.
    static constexpr Message<> MSG_DO_NOT_SHOW_CLEAR_FEATURE_WARNING_POPUP{
        "MSG_DO_NOT_SHOW_CLEAR_FEATURE_WARNING_POPUP"};

    int ProcessMessage(const Envelope& msg) override;

private:
    bool warnsOf(int button);
    void onClickYes();
    void onInitResponseReceive();
    void onRefused();
    void onClickNo();

    bool featureWasChangedByChangingBet = false;
    /// The player has said yes, and the server is at it.
    bool clearing_ = false;
};

} // namespace solvenna::engine
