#include "engine/games/features/turns/WildReelOverlays.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <climits>

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

/// The wild's first cell arms the feature when it lies on the last reel. Nothing is marked: the cells keep their ids.
CellTurnRules armedOnLastReel() {
    const int first = (CSlots::Width() - 1) * CSlots::Height();
    return {.trigger = WildReelOverlays::ID_WILD,
            .armedFrom = first,
            .armedTo = first + CSlots::Height(),
            .markedAbove = INT_MAX,
            .turnsInto = 0};
}

} // namespace

WildReelOverlays::WildReelOverlays(const FeatureContext& context, const OverlayRules& rules)
    : rules_(rules),
      turns_(*this, armedOnLastReel()),
      cellPositions_(context.reelsView.symbolsPositions()),
      layer_(&*context.layer) {}

int WildReelOverlays::ProcessMessage(const Envelope& msg) {
    if (const std::optional<int> answered = answer(msg))
        return *answered;
    if (msg.is(MessagesVO::END_FREE_ROTATION))
        pause_.forget();
    if (msg.is(MessagesVO::START_SLOTS)) {
        shared().isCantStartBigWin = false;
        clearLayer();
        pause_.release();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        if (readsSpin()) {
            turns_.mark();
            turns_.setWorking(turns_.isArmed());
            shared().isCantStartBigWin = turns_.isArmed();
        }
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        if (turns_.isArmed()) {
            // The spin's end waits for the clip, and in free spins so does a spin asked for meanwhile, as the lobby
            // gives the game back.
            if (pausesFreeSpins())
                pause_.hold();
            start();
        }
    } else if (msg.is(BonusGameHolderMessages::START)) {
        const bool resumes = shared().IsFreeRotating && FreeSpins::state().Count > 0;
        if (resumes && resumesRun()) {
            SendMessageExclude(FreeSpins::UNPAUSE);
            SendMessageExclude(FreeSpins::READY_TO_SPIN);
        }
    } else {
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    }
    return 1;
}

// The clip across the reels

void WildReelOverlays::playFeatureClip() {
    feature_ = &asset(rules_.featureClip);
    feature_->gotoAndPlay(1);
    const int wildRow = turns_.triggerCell() % CSlots::Height();
    for (int row = 0; row < CSlots::Height(); ++row) {
        // A row that the art lacks is passed over.
        Clip* part = feature_->find<Clip>(concat(rules_.rowPrefix, row));
        if (part == nullptr)
            continue;
        part->setVisible(row == wildRow);
        row == wildRow ? part->gotoAndPlay(1) : part->gotoAndStop(1);
    }
    place(this, *layer_, feature_);
    for (const FrameLabel& label : feature_->labels())
        if (label.name.find(LABEL_REEL) != std::string::npos && label.name.size() > LABEL_REEL.size())
            feature_->onFrame(
                label.name, this,
                [this, reel = toInt(std::string_view(label.name).substr(LABEL_REEL.size()))] { passReel(reel); });
    feature_->onLastFrame(this, [this] {
        feature_->stop();
        endFeature();
    });
    onClipStarted();
    playSound(clipSound());
}

void WildReelOverlays::makeOverlay(int cell, bool playing) {
    // Several cells may show one id at once: each takes an instance that is not on display.
    Clip* overlay = findSpareAsset(concat(MC_SYMBOL_TO_TRANSFORM_PREFIX, slotServer().GetWheel().at(cell)));
    if (overlay == nullptr)
        return;
    overlay->setPosition(cellPosition(cell));
    if (playing) {
        placeAt(this, *layer_, *overlay, 0);
        overlay->playOnce();
    } else {
        place(this, *layer_, *overlay);
        overlay->gotoAndStop(1);
    }
    overlays_[cell] = overlay;
}

void WildReelOverlays::passReel(int reel) {
    const std::vector<int>& wheel = slotServer().GetWheel();
    for (int cell = reel * CSlots::Height(); cell < (reel + 1) * CSlots::Height() && cell < countOf(wheel); ++cell)
        passCell(cell);
}

/// Each cell of the range gets an overlay as the clip passes it.
void WildReelOverlays::passCell(int cell) {
    if (inRange(slotServer().GetWheel().at(cell)))
        makeOverlay(cell, true);
}

void WildReelOverlays::endFeature() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    for (const auto& [cell, overlay] : overlays_)
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, wheel.at(cell)});
    clearLayer();
    turns_.reportBigWin();
    turns_.forget();
    // Before the added spins are shown, which may pause the run again.
    pause_.release();
    onFeatureEnd();
    turns_.resumeSpinEnd();
}

void WildReelOverlays::clearLayer() {
    for (const auto& [cell, overlay] : std::exchange(overlays_, {})) {
        overlay->cancelCallbacks(this);
        overlay->removeFromParent();
    }
    CellTurns::clear(*layer_, *this);
    if (feature_) {
        feature_->cancelCallbacks(this);
        feature_->removeFromParent();
    }
}

void WildReelOverlays::playSound(std::string_view sound) {
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, sound);
}

Point WildReelOverlays::cellPosition(int cell) const {
    return at(cellPositions_, cell, "the cells of the reels");
}

} // namespace solvenna::engine
