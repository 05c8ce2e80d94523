/*
 * Feeds a set of jackpot panels from the server interface's amounts, won flags and feature data.
 * The panels are built in the order of the rules' rows, and that index ties everything together:
 * panel k takes amount k, winner k and minimum bet k. Where winners and amounts are both renewed,
 * the winners are read first, because a fallen amount starts the next-winner clip, which shows the
 * winner stored last.
 */
#include "engine/games/features/jackpots/JackpotPanelFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

void JackpotPanelFeature::init() {
    art_ = addChild(asset(rules_.className));
    ToTop();
    for (const JackpotPanelRow& row : rules_.panels)
        panels_.push_back(make<JackpotPanel>(art_->child<Clip>(row.clip), rules_.panel, updater()));
    for (const Ref<JackpotPanel>& panel : panels_)
        panel->scope().nestIn(*this);
    readWinners();
    const std::vector<double>& amounts = serverInterface().jackpotsValue();
    for (std::size_t k = 0; k < std::min(amounts.size(), panels_.size()); ++k)
        panels_[k]->setAmount(amounts[k]);
    for (const Ref<JackpotPanel>& panel : panels_)
        panel->showWinner();
    // If amounts are there already, this first call counts to the values just set and remembers
    // them, so no change of winner plays on opening.
    updateAmounts();
    setAvailability();
    if (rules_.asksLobbyButton && shared().isMobile())
        LobbyDataSender::sendShowFeatureBtn(true);
}

int JackpotPanelFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::GOT_SPIN)) {
        readWinners();
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        updateAmounts();
    } else if (msg.isAnyOf(MessagesVO::PAYTABLE_OPEN, MessagesVO::PAYTABLE_CLOSE)) {
        art_->setVisible(msg.is(MessagesVO::PAYTABLE_CLOSE));
    } else if (msg.is(CTablePageMessages::UPDATE_TABLE_WIN)) {
        serverInterface().SetTableWin({});
        setAvailability();
    } else if (msg.isAnyOf(MessagesVO::START_FREE_ROTAION, MessagesVO::START_BONUS)) {
        setArtShown(false);
    } else if (msg.isAnyOf(MessagesVO::END_FREE_ROTATION, MessagesVO::END_BONUS)) {
        setArtShown(true);
        readWinners();
        updateAmounts();
    } else {
        return 0;
    }
    return 1;
}

bool JackpotPanelFeature::hidesInBonuses() const {
    return rules_.hidesInBonusesEverywhere || shared().isWeb();
}

void JackpotPanelFeature::setArtShown(bool shown) const {
    if (hidesInBonuses())
        art_->setVisible(shown);
}

void JackpotPanelFeature::readWinners() {
    const Value feature = serverInterface().GetFeatureData();
    for (int k = 0; k < countOf(panels_); ++k)
        panels_[static_cast<std::size_t>(k)]->takeWinner(JackpotWinnerRecord::of(feature, k));
}

void JackpotPanelFeature::updateAmounts() {
    const std::vector<double>& amounts = serverInterface().jackpotsValue();
    // Without amounts there is nothing to compare, and the remembered ones stay for the next
    // reply.
    if (amounts.empty())
        return;
    for (std::size_t k = 0; k < std::min(amounts.size(), panels_.size()); ++k)
        panels_[k]->countTo(amounts[k]);
    if (!remembered_) {
        remembered_ = amounts;
        return;
    }
    const std::vector<int>& won = serverInterface().isWinJackpots();
    bool changed = false;
    for (std::size_t k = 0; k < panels_.size(); ++k) {
        // With 500 remembered, the entry drops to 0, so a next amount of 20 is not below it and
        // starts no next-winner clip.
        if (k < won.size() && won[k] == 1) {
            // The player's own win: the panel will fall to the next amount, and nobody else is to be shown.
            if (k < remembered_->size())
                (*remembered_)[k] = 0;
            return;
        }
        // A fall means that somebody else took the jackpot: from 500 to 20 the clip plays, from
        // 500 to 510 the panel only counts.
        if (k < amounts.size() && k < remembered_->size() && amounts[k] < (*remembered_)[k]) {
            panels_[k]->playNextWinner();
            changed = true;
        }
    }
    remembered_ = amounts;
    // Sent after the loop, so once at most, however many panels changed their winner.
    if (changed && rules_.showsPanelAction && shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::SHOW_ACTION);
}

void JackpotPanelFeature::setAvailability() {
    const double bet = serverInterface().GetCurrentBet();
    // Rows and panels have the same length, as init makes one panel for each row, so the index
    // fits both.
    for (std::size_t k = 0; k < panels_.size(); ++k)
        panels_[k]->setAvailable(bet >= rules_.panels[k].minBet);
}

} // namespace solvenna::engine
