#include "engine/games/features/common/ChangeSymbolsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/common/ExtendedSymbol.h"
#include "engine/slot/features/FeatureClasses.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view CHEST_METER = "CollectEbbenhallFeature";

} // namespace

void ChangeSymbolsFeature::init() {
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    const Clip& chooser = addChild(asset(FEATURE_CLASS_NAME));
    bool hasButtons = false;
    // The first child is the backdrop.
    for (int index = 1; index < chooser.numChildren(); ++index) {
        DisplayObject& child = chooser.childAt(index);
        if (child.name().find(TYPE_BTN) == std::string::npos)
            continue;
        child.onClick(this, [this, postfix = child.name().substr(TYPE_BTN.size())] { pick(postfix); });
        hasButtons = true;
    }
    // Nobody could ever pick, so the game goes on with its own symbols.
    if (!hasButtons)
        skipWait(concat("the buttons of ", FEATURE_CLASS_NAME), this, [this] { pick(""); });
}

int ChangeSymbolsFeature::ProcessMessage(const Envelope& msg) {
    return msg.is(SlotControllerMessages::PAUSE_BONUS) && !picked_;
}

void ChangeSymbolsFeature::pick(const std::string& postfix) {
    picked_ = true;
    shared().symbolPostfix = postfix;
    context_.reelsView.initData();
    addSetFeatures();
    resumeGame();
    RemoveSelf();
}

void ChangeSymbolsFeature::addSetFeatures() {
    Add<ExtendedSymbol>(context_.reelsView, context_.layer->add<Container>());
    if (hasAsset(concat(CHEST_METER, shared().symbolPostfix)))
        Add(FeatureClasses::instance().create(CHEST_METER, context_));
}

/// What was held back is not asked for again by anybody else. The game goes on as it would have at its start.
void ChangeSymbolsFeature::resumeGame() {
    const bool fromLobby = shared().IsGiftFreeRotatingFromLobby || shared().IsFreeRotatingFromLobby;
    if (fromLobby)
        SendMessageExclude(SlotControllerMessages::START_FREE_SPINS_FROM_LOBBY);
    // The move that the login left to the pick: this state asks for the pending bonus to start, and has the button
    // for the first free spin.
    if (fromLobby || Checker::waitsForTheFreeSpinPrompt())
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_POPUP_PRESPIN);
    // A respin or a feature has no scene for the bonus host: its own module resumes it under the regular state.
    else if (Checker::isBonusGame() && !Checker::isPlayedOnTheReels())
        SendMessageExclude(SlotControllerMessages::START_BONUS);
    else
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_REGULAR_SPIN);
}

} // namespace solvenna::engine
