// The base of meters that are worth coins. The server has added those to its balance already, so the meter keeps the
// HUD's balance back, and play with it, until the player has collected them from its pop-up. What differs from member
// to member is a row of `Payout` (the steps of a collect, in the member's order) and the few hooks below:
//
//     CollectCouponFeature() : CoinMeter(FEATURE_CLASS_NAME, {.steps = {REMOVE_POPUP, ANIMATION, SOUND,
//                                                                      UPDATE_BALANCE, EMPTY, COLLECT_WININGS,
//                                                                      RESTORE_STATE}}) {}
#pragma once

#include "engine/core/components/WinTexts.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/features/collect/CollectMeter.h"

#include <vector>

namespace solvenna::engine {

class CoinMeter : public CollectMeter {
public:
    /// What a collect does, one step after another.
    enum Step {
        /// `empty`: the meter and, where the member writes it, its string.
        EMPTY,
        REMOVE_POPUP,
        /// The collect sound of the row.
        SOUND,
        /// `playCollect`, which goes on by itself.
        ANIMATION,
        /// The steps after this one wait for the end of `playCollect`.
        AFTER_ANIMATION,
        COLLECT_WININGS,
        RESTORE_STATE,
        /// `updateBalance`: the HUD shows the server's balance, and the lobby is told.
        UPDATE_BALANCE,
        /// Lets a free spin that waited for the pop-up go on.
        UNPAUSE_FREE_SPINS,
    };

    struct Payout {
        std::vector<Step> steps{EMPTY, REMOVE_POPUP, COLLECT_WININGS, RESTORE_STATE, UPDATE_BALANCE};
        std::string_view sound{};
        /// The answer to the collected question while the meter holds its win.
        int collectedAnswer = 1;
        /// Most members read at each reply outside free spins, the rest at a moment of their own.
        bool readsAtReply = true;
        LobbyButton button = LobbyButton::Wanted;
    };

    int ProcessMessage(const Envelope& msg) override;
    void remove() override;

protected:
    explicit CoinMeter(std::string_view clipName);
    CoinMeter(std::string_view clipName, Payout payout);

    /// Reads the string: at each reply outside free spins, unless the row says otherwise.
    virtual void read() {}
    /// From the reading that found the meter full until it is emptied.
    virtual bool holdsWin() const = 0;
    /// At the end of a spin, asked perhaps more than once: by default the pop-up comes as soon as a win is held.
    virtual int atSpinEnd();
    /// Writes the amount into the pop-up that has just appeared; by default the pop-up shows its own.
    virtual void fillPopup(Clip& /*popup*/) {}
    virtual void empty() = 0;
    virtual void playCollect() { collectPlayed(); }
    virtual void updateBalance();

    /// Shows the pop-up, once, and fills it.
    void showWin();
    /// The end of `playCollect`.
    void collectPlayed();
    /// A text in the pop-up of the moment, which goes with it.
    MeterText popupText(std::string_view path);
    /// A counting money text over a field of the art, stepped by the meter.
    SimpleWinText& addWinText(Container& in, std::string_view path, IWinText::ViewType type, int frames = 30);
    /// A clip of the art, or of `in`, that the member's rules allow it to lack: an empty one stands in for a missing
    /// one, so that the member needs no test of it. One that the rules do not list must be there.
    Ref<Clip> optionalPart(const OptionalArt& rules, std::string_view path, const Container* in = nullptr) const;

private:
    void payOut();
    void runSteps(std::size_t from);

    Payout payout_;
    /// The steps of a collect that wait for its animation.
    std::optional<std::size_t> waiting_;
    bool collectPlayed_ = true;
    std::vector<Ref<BitmapTextField>> popupTexts_;
};

} // namespace solvenna::engine
