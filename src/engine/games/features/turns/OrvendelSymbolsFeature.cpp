#include "engine/games/features/turns/OrvendelSymbolsFeature.h"

#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

// Without a start button the HUD's own starts the free spins.
constexpr std::string_view OPTIONAL_ART[] = {"btnStart"};
constexpr OptionalArt ART{OPTIONAL_ART};

/// What a resumed run falls back to when the server kept nothing readable of it.
constexpr int RESTORE_FALLBACK_SPINS = 10;
constexpr int RESTORE_FALLBACK_MULTIPLIER = 1;

} // namespace

int OrvendelSymbolsFeature::ProcessMessage(const Envelope& msg) {
    return handlePopupMessage(msg) ? 1 : WildReelOverlays::ProcessMessage(msg);
}

// The pop-up of the free spins

bool OrvendelSymbolsFeature::handlePopupMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS)) {
        remove();
        return false; // the common clearing follows
    }
    if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        if (toInt(toNumber(slotServer().GetBonusId())) == POPUP_BONUS_ID && !RunStart::isResumed())
            showFreeSpinsPopup();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        multiplier_ = 1;
    } else if (const int* multiplier = msg.as(OrvendelSymbolsFeatureMessages::SET_FREESPINS_MULTIPLIER)) {
        multiplier_ = *multiplier;
    } else if (msg.is(SlotControllerMessages::START_BONUS)) {
        if (SendMessageExclude(BonusGameHolderMessages::IS_LIVE) == 1)
            showFreeSpinsPopup();
    } else {
        return false;
    }
    return true;
}

void OrvendelSymbolsFeature::showFreeSpinsPopup() {
    Clip& popup = startPopup_.open();
    const Value data = RunStart::restoreRecord()["data"];
    int spins = FreeSpins::state().FreeSpinNumber;
    int multiplier = multiplier_;
    if (data["finished"].integer() == 1) {
        // A bonus game that had ended into these spins, resumed: the server kept what it gave.
        spins = data["spins"].isNumber() || data["spins"].isText() ? data["spins"].integer() : RESTORE_FALLBACK_SPINS;
        multiplier = data["spinsMultiplier"].exists() ? data["spinsMultiplier"].integer() : RESTORE_FALLBACK_MULTIPLIER;
        spins = FreeSpinStartPopup::grantSpins(spins);
    }
    startPopup_.showText(&popup, TXT_FREESPINS_COUNT, concat(spins));
    startPopup_.showText(&popup, TXT_FREESPINS_MULTIPLIER, concat(multiplier));
    if (DisplayObject* start = ART.find(popup, "btnStart"))
        start->onClick(*_popup,
                       [this] { SendMessageToAll(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN); });
}

} // namespace solvenna::engine
