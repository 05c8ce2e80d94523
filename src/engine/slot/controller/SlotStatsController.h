// Every number that the HUD shows: stake, win, balance, jackpot and auto-spin counter. It also decides when the shown
// balance takes the server's, and tells the lobby. The art may lack any of the texts.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/SlotHudMessages.h"

#include <map>

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class IWinText;
class SlotHudView;
class UpdatableWinText;

class SlotStatsController final : public CSlotBaseController, public SlotStatsMessages {
public:
    explicit SlotStatsController(SlotHudView& view);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    /// Rewrites the bet, the lines and the auto-spin counter.
    void updateTxt();
    /// Counts up to the spin's win.
    void setWinTxts();
    void collectWinTxts();
    void showWinTxts();
    void hideWinTxts() { setWinTxtsVisible(false); }
    void setAutoSpinCounterState(bool enabled);
    void hideAutoSpinCounter();

    /// The jackpot as it is shown at this moment.
    double jackpotValue = 0;

private:
    void makeTexts();
    void makeLabel(Container& parent, std::string_view name, bool squeezed = false);
    UpdatableWinText* makeCounter(std::string_view name, bool squeezed);
    void makeWinCounter(bool squeezed);
    void write(std::string_view name, const std::string& text);
    void setLabelVisible(std::string_view name, bool visible);
    bool hasAutoSpinCounter() const;

    bool takeWinMessage(const Envelope& msg);
    bool takeAccountMessage(const Envelope& msg);
    std::vector<IWinText*> winTexts() const;
    void setWinTxtsVisible(bool visible);
    void showWinnings();
    void showWinInTime(Seconds time);
    void showCascadeStep();
    void lendWinText(std::optional<double> returnedAmount);

    bool isWinUnpaid() const;
    void payWin(Seconds time);
    void settleLoss();
    bool isBalanceHeld();
    void countBalance(double balance, Seconds time = COUNT_TIME);
    void announceBalance(double balance);
    void tellLobby(double balance);
    void countJackpot(double jackpot);
    void showJackpot(double jackpot);

    static constexpr Seconds COUNT_TIME = 1s;

    Weak<SlotHudView> view_;
    std::map<std::string_view, Ref<BitmapTextField>> labels_;
    Ref<UpdatableWinText> win_;
    Ref<IWinText> animatedWin_;
    Ref<UpdatableWinText> balance_;
    Connection jackpotCount_;
    /// The balance as the lobby last knew it.
    std::optional<double> lobbyBalance_;
    bool collected_ = false;
    bool doNotCollect_ = false;

    struct Cascade {
        double totalWin = 0;
        double shownWin = 0;
    };
    /// Empty until a cascade's first win has been shown.
    std::optional<Cascade> cascade_;
};

} // namespace solvenna::engine
