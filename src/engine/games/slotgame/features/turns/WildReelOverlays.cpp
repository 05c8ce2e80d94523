/*
 * Plays a clip across the reels when the wild has landed on the last one, and turns symbols into
 * others as the clip passes them. The server's reply arms the feature and the last reel's stop
 * starts the clip, whose frame labels call passReel for each reel. At its last frame the reels
 * receive the final symbols, the overlays go, and the held big win, pause and spin end are let go
 * in that order. OverlayRules fits this to the games, with an optional pop-up for the start of
 * free spins.
 */
#include "engine/games/slotgame/features/turns/WildReelOverlays.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/slotgame/bonus/base/BonusMessages.h"
#include "engine/games/slotgame/controller/CSlotController.h"
#include "engine/games/slotgame/controller/CSlotReelsController.h"
#include "engine/games/slotgame/controller/SlotHudMessages.h"
#include "engine/games/slotgame/features/FeatureMessages.h"
#include "engine/games/slotgame/features/base/OptionalArt.h"
#include "engine/games/slotgame/features/base/RunStart.h"
#include "engine/games/slotgame/freerotation/CExtraFreeRotationMessages.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/games/slotgame/view/CSlots.h"
#include "engine/shared/MessagesVO.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

#include <climits>

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

// Without a mask the overlays show unmasked; without a start button the HUD's own starts the free spins.
constexpr std::string_view OPTIONAL_ART[] = {WildReelOverlays::MC_FEATURE_MASK, "btnStart"};
constexpr OptionalArt ART{OPTIONAL_ART};

/// What a resumed run falls back to when the server kept nothing readable of it.
constexpr int RESTORE_FALLBACK_SPINS = 10;
constexpr int RESTORE_FALLBACK_MULTIPLIER = 1;

/// The wild's first cell arms the feature when it lies on the last reel. Nothing is marked: the cells keep their ids.
CellTurnRules armedOnLastReel() {
    // Cells are counted down one reel after another: with 5 reels of 3 rows the last reel begins
    // at cell 4 * 3 = 12. The size is read when the feature is constructed, so CSlots must know it
    // by then.
    const int first = (CSlots::Width() - 1) * CSlots::Height();
    return {.trigger = WildReelOverlays::ID_WILD,
            .armedFrom = first,
            .armedTo = first + CSlots::Height(),
            .markedAbove = INT_MAX,
            .turnsInto = 0};
}

void play(CModule& feature, std::string_view sound) {
    sounds().PlayInGroup(&feature, CSoundsList::GROUP_FEATURE, sound);
}

} // namespace

// With ownLayer the clips go into a container added for this feature; otherwise layer_ is the
// shared layer itself.
WildReelOverlays::WildReelOverlays(const FeatureContext& context, const OverlayRules& rules)
    : rules_(rules),
      turns_(*this, armedOnLastReel()),
      cellPositions_(context.reelsView.symbolsPositions()),
      sharedLayer_(context.layer),
      layer_(rules.ownLayer ? context.layer->add<Container>() : *context.layer) {}

void WildReelOverlays::dispose() {
    clearLayer();
    // Only a layer of its own is removed. The shared one stays, emptied of this feature's clips.
    if (rules_.ownLayer)
        layer_.removeFromParent();
    CCollectFeaturePopupHandler::dispose();
}

std::optional<int> WildReelOverlays::answer(const Envelope& msg) const {
    if (const std::optional<int> answered = turns_.answer(msg))
        return answered;
    // Answering 1 while armed marks the added spins as taken care of; endFeature sends this
    // message itself once the clip is over.
    if (rules_.showsAddedSpins && msg.is(FreeSpins::MANUAL_SHOW_MORE_SPINS))
        return turns_.isArmed() ? 1 : 0;
    return std::nullopt;
}

int WildReelOverlays::ProcessMessage(const Envelope& msg) {
    if (const std::optional<int> answered = answer(msg))
        return *answered;
    // This has to come before the pop-up handler, which may claim the same message and return.
    if (msg.is(MessagesVO::END_FREE_ROTATION))
        pause_.forget();
    if (handlePopupMessage(msg))
        return 1;
    if (msg.is(MessagesVO::START_SLOTS)) {
        // A new spin drops whatever the last one left behind: the held big win, clips still on
        // display and the pause.
        shared().isCantStartBigWin = false;
        clearLayer();
        pause_.release();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        // Under readsWhileRotating a reply that comes while the reels are at rest changes nothing.
        if (!rules_.readsWhileRotating || shared().IsRotating) {
            turns_.mark();
            turns_.setWorking(turns_.isArmed());
            // Holds back the big win of an armed spin until the clip is over; endFeature reports
            // it then.
            shared().isCantStartBigWin = turns_.isArmed();
        }
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        if (turns_.isArmed()) {
            // The spin's end waits for the clip, and in free spins so does a spin asked for meanwhile, as the lobby
            // gives the game back.
            if (rules_.pausesFreeSpins)
                pause_.hold();
            rules_.ownLayer ? playIntro() : playFeatureClip();
        }
    } else if (msg.is(BonusGameHolderMessages::START)) {
        // The run is set going again only if spins remain. The message counts as handled either
        // way.
        const bool resumes = shared().IsFreeRotating && FreeSpins::state().Count > 0;
        if (resumes && (turns_.isArmed() || !rules_.resumesOnlyWhenArmed)) {
            SendMessageExclude(FreeSpins::UNPAUSE);
            SendMessageExclude(FreeSpins::READY_TO_SPIN);
        }
    } else {
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    }
    return 1;
}

// The clip across the reels

void WildReelOverlays::playIntro() {
    addMask(layer_, ART.asset(MC_FEATURE_MASK).get());
    Clip& intro = asset(MC_NOLBRECHT_FEATURE_POPUP);
    layer_.addChild(intro);
    play(*this, "featurePrepare");
    intro.playOnce(this, [this] { playFeatureClip(); });
}

void WildReelOverlays::playFeatureClip() {
    // Kept so that clearLayer can cancel its callbacks if a new spin or dispose cuts the clip
    // short.
    feature_ = &asset(rules_.featureClip);
    feature_->gotoAndPlay(1);
    // The remainder is the row within the reel: cell 13 with 3 rows gives row 1, so that row's
    // part plays while the others are hidden at their first frame.
    const int wildRow = turns_.triggerCell() % CSlots::Height();
    for (int row = 0; row < CSlots::Height(); ++row) {
        // A row that the art lacks is passed over.
        Clip* part = feature_->find<Clip>(concat(rules_.rowPrefix, row));
        if (part == nullptr)
            continue;
        part->setVisible(row == wildRow);
        row == wildRow ? part->gotoAndPlay(1) : part->gotoAndStop(1);
    }
    layer_.addChild(feature_);
    // A label needs something after the prefix to count, and that rest is read as the reel's
    // number: the prefix followed by 3 calls passReel(3).
    for (const FrameLabel& label : feature_->labels())
        if (label.name.find(LABEL_REEL) != std::string::npos && label.name.size() > LABEL_REEL.size())
            feature_->onFrame(
                label.name, this,
                [this, reel = toInt(std::string_view(label.name).substr(LABEL_REEL.size()))] { passReel(reel); });
    feature_->onLastFrame(this, [this] {
        feature_->stop();
        endFeature();
    });
    // These overlays are made at rest on top of the clip, and each starts to play when the clip
    // passes its reel.
    if (rules_.overlaysUpFront) {
        const std::vector<int>& wheel = slotServer().GetWheel();
        for (int cell = 0; cell < countOf(wheel); ++cell)
            if (inRange(wheel[cell]))
                makeOverlay(cell, false);
    }
    const bool busy = shared().IsFreeRotating || shared().IsAutoStart;
    play(*this, rules_.ownLayer && busy ? "featureAnimAdditional" : "featureAnim");
}

void WildReelOverlays::makeOverlay(int cell, bool playing) {
    // Several cells may show one id at once: each takes an instance that is not on display.
    Clip* overlay = findSpareAsset(concat(MC_SYMBOL_TO_TRANSFORM_PREFIX, slotServer().GetWheel().at(cell)));
    // A cell without an overlay is not recorded, so endFeature sends no change for it.
    if (overlay == nullptr)
        return;
    overlay->setPosition(cellPosition(cell));
    if (playing) {
        // An overlay made as the clip passes goes to the bottom of the layer, beneath the clip.
        layer_.addChildAt(*overlay, 0);
        overlay->playOnce();
    } else {
        layer_.addChild(*overlay);
        overlay->gotoAndStop(1);
    }
    overlays_[cell] = overlay;
}

void WildReelOverlays::passReel(int reel) {
    const std::vector<int>& wheel = slotServer().GetWheel();
    // Reel 2 with 3 rows covers cells 6, 7 and 8. The second bound stops at the end of a shorter
    // wheel.
    for (int cell = reel * CSlots::Height(); cell < (reel + 1) * CSlots::Height() && cell < countOf(wheel); ++cell) {
        if (!rules_.overlaysUpFront && inRange(wheel[cell]))
            makeOverlay(cell, true);
        else if (const auto made = overlays_.find(cell); rules_.overlaysUpFront && made != overlays_.end())
            made->second->playOnce();
    }
}

void WildReelOverlays::endFeature() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    // The reels must get their new symbols while overlays_ still lists the cells and covers them;
    // clearLayer empties it.
    for (const auto& [cell, overlay] : overlays_)
        SendMessageExclude(CSlotReelsController::CHANGE_SYMBOL, {cell, wheel.at(cell)});
    clearLayer();
    turns_.reportBigWin();
    turns_.forget();
    // Before the added spins are shown, which may pause the run again.
    pause_.release();
    if (rules_.showsAddedSpins)
        SendMessageExclude(FreeSpins::MANUAL_SHOW_MORE_SPINS);
    turns_.resumeSpinEnd();
}

void WildReelOverlays::clearLayer() {
    // The map is emptied before the loop, which runs over the old contents. Callbacks are
    // cancelled first so that a removed clip cannot call back into the feature.
    for (const auto& [cell, overlay] : std::exchange(overlays_, {})) {
        overlay->cancelCallbacks(this);
        overlay->removeFromParent();
    }
    CellTurns::clear(layer_, *this);
    if (feature_) {
        feature_->cancelCallbacks(this);
        feature_->removeFromParent();
    }
}

// Orvendel's pop-up of its free spins

bool WildReelOverlays::handlePopupMessage(const Envelope& msg) {
    // A bonus id of 0 turns the pop-up off and leaves all its messages to the common handling.
    if (rules_.popupBonusId == 0)
        return false;
    if (msg.is(MessagesVO::START_SLOTS)) {
        remove();
        return false; // the common clearing follows
    }
    if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        if (toInt(toNumber(slotServer().GetBonusId())) == rules_.popupBonusId && !RunStart::isResumed())
            showFreeSpinsPopup();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        multiplier_ = 1;
    } else if (const int* multiplier = msg.as(OrvendelSymbolsFeatureMessages::SET_FREESPINS_MULTIPLIER)) {
        multiplier_ = *multiplier;
    } else if (msg.is(CSlotController::START_BONUS)) {
        // A bonus start shows the pop-up only if the bonus holder answers exactly 1.
        if (SendMessageExclude(BonusGameHolderMessages::IS_LIVE) == 1)
            showFreeSpinsPopup();
    } else {
        return false;
    }
    return true;
}

void WildReelOverlays::showFreeSpinsPopup() {
    Clip& popup = startPopup_.open();
    const Value data = RunStart::restoreRecord()["data"];
    // The run's current count and the last multiplier received are the defaults; a record marked
    // as finished replaces both.
    int spins = FreeSpins::state().FreeSpinNumber;
    int multiplier = multiplier_;
    if (data["finished"].integer() == 1) {
        // A bonus game that had ended into these spins, resumed: the server kept what it gave.
        spins = data["spins"].isNumber() || data["spins"].isText() ? data["spins"].integer() : RESTORE_FALLBACK_SPINS;
        multiplier = data["spinsMultiplier"].exists() ? data["spinsMultiplier"].integer() : RESTORE_FALLBACK_MULTIPLIER;
        // Only spins from the record are granted here, and the pop-up shows the count that
        // grantSpins returns.
        spins = FreeSpinStartPopup::grantSpins(spins);
    }
    startPopup_.showText(&popup, TXT_FREESPINS_COUNT, concat(spins));
    startPopup_.showText(&popup, TXT_FREESPINS_MULTIPLIER, concat(multiplier));
    if (DisplayObject* start = ART.find(popup, "btnStart"))
        start->onClick(*_popup,
                       [this] { SendMessageToAll(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN); });
}

Point WildReelOverlays::cellPosition(int cell) const {
    return at(cellPositions_, cell, "the cells of the reels");
}

} // namespace solvenna::engine
