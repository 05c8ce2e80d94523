#include "engine/slot/CSlotController.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/slot/CVideoSlot.h"
#include "engine/slot/features/FeatureClasses.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

bool awardsFreeSpins(const BonusGameVO& bonus) {
    return bonus.Type == BonusGameTypes::FREESPIN || bonus.Type == BonusGameTypes::ALT_FREESPINS ||
           bonus.Type == BonusGameTypes::RESPIN_IN_FREESPIN;
}

} // namespace

CSlotController::CSlotController(CVideoSlot& creator) : creator_(creator) {}

int CSlotController::ProcessMessage(const Envelope& msg) {
    if (msg.is(DESTROY))
        RemoveSelf();
    else if (msg.is(ON_LOGGED))
        onLogged();
    else if (msg.is(START_FREE_SPINS_FROM_LOBBY))
        startLobbyFreeSpins();
    else if (msg.is(START_BONUS))
        startPendingBonus();
    else
        return 0;
    return 1;
}

void CSlotController::onLogged() {
    try {
        // A cascading game restores the HUD by itself, once its first symbols have fallen. On a phone the spins of a
        // coupon open without a window, as a gift's do, and the Spin key of this state starts them. While a module
        // holds bonuses back, as the symbol-set chooser does while it is open, that key must not be offered yet.
        const bool fromLobby = shared().IsGiftFreeRotatingFromLobby || shared().IsFreeRotatingFromLobby;
        if (!params().isCascading() && (fromLobby || Checker::isFreespinsBonus()) &&
            SendMessageExclude(PAUSE_BONUS) == 0)
            SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_POPUP_PRESPIN);
    } catch (const std::exception& error) {
        LobbyDataSender::from(this, &LobbyDataSender::sendUpError, concat("Slot controller logged: ", error.what()));
    }
}

void CSlotController::startLobbyFreeSpins() {
    if (SendMessageExclude(PAUSE_BONUS) == 0)
        start(Generator::generateFreeSpinsFromLobby());
}

void CSlotController::startPendingBonus() {
    if (SendMessageExclude(PAUSE_BONUS) != 0)
        return;
    if (SendMessageExclude(BonusGameHolderMessages::IS_LIVE) != 0 ||
        SendMessageExclude(CExtraFreeRotationMessages::IS_LIVE) != 0) {
        logLine("[WARNING] A bonus was asked to start while another runs");
        return;
    }
    // The HUD asks whenever it prompts for free spins, also for those from the lobby, which have no pending bonus.
    if (const BonusGameVO* bonus = Generator::generateBonusGame())
        start(*bonus);
}

void CSlotController::start(const BonusGameVO& bonus) {
    const bool freeSpins = awardsFreeSpins(bonus);
    if (freeSpins)
        LobbyDataSender::from(this, &LobbyDataSender::sendOpenFreeSpins);
    else
        LobbyDataSender::from(this, &LobbyDataSender::sendOpenBonus);
    const std::string_view className = freeSpins && bonus.Src.empty() ? "CExtraFreeRotation" : "BonusGameHolder";
    AddNew([this, className] { return FeatureClasses::instance().create(className, creator_->featureContext()); });
}

} // namespace solvenna::engine
