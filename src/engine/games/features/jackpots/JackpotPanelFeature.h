// A game's own jackpot display: one panel for each jackpot, with the amounts that the replies bring, the last winners
// of the feature data, and which jackpots the bet reaches. A game is a row of `JackpotPanelFeatureRules`:
//
//     class ThornquayJackpotFeature final : public JackpotPanelFeature {
//     public:
//         ThornquayJackpotFeature() : JackpotPanelFeature(THORNQUAY_JACKPOT_RULES) {}
//     };
#pragma once

#include "engine/games/features/jackpots/JackpotPanel.h"
#include "engine/slot/controller/CSlotBaseController.h"

#include <optional>
#include <span>
#include <vector>

namespace solvenna::engine {

struct JackpotPanelRow {
    /// The feature clip's child.
    std::string_view clip;
    /// The bet per line from which the jackpot can be won.
    double minBet;
};

struct JackpotPanelFeatureRules {
    /// The trigger clip, which is the feature's art too.
    std::string_view className;
    /// In jackpot order: the small one first.
    std::span<const JackpotPanelRow> panels;
    JackpotPanelRules panel;
    /// On the desktop only, or on every device.
    bool hidesInBonusesEverywhere = false;
    /// A phone draws the player's eye to the feature panel after a winner changes.
    bool showsPanelAction = true;
    /// A phone shows the lobby's button of the feature panel.
    bool asksLobbyButton = false;
};

class JackpotPanelFeature : public CSlotBaseController {
public:
    void init() override;
    int ProcessMessage(const Envelope& msg) override;

protected:
    explicit JackpotPanelFeature(const JackpotPanelFeatureRules& rules) : rules_(rules) {}

private:
    void readWinners();
    void updateAmounts();
    /// Whether a panel lost its amount to another player.
    bool compareWithRemembered();
    void setAvailability();
    void setArtShown(bool shown) const;
    bool hidesInBonuses() const;

    const JackpotPanelFeatureRules& rules_;
    Ref<Clip> art_;
    std::vector<Ref<JackpotPanel>> panels_;
    std::optional<std::vector<double>> remembered_;
};

} // namespace solvenna::engine
