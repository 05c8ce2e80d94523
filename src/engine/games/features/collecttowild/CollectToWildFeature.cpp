/*
 * Collects feature symbols during free spins into a panel and turns a figure wild at each key
 * count. The reply only fills two queues: cells to collect and cells whose figure is to turn. When
 * the last reel stops, step() plays the first queue symbol by symbol, then the second, and each
 * show returns to it when done. With both empty it releases the pause, has added spins shown and
 * passes on to the win display or ends the spin. collected_ follows the show, while level_ jumps
 * ahead when the reply is read.
 */
#include "engine/games/features/collecttowild/CollectToWildFeature.h"

#include "engine/basecore/MovieClipPlayer.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/SlotHudController.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/view_controller/CHeader.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

bool isKeyStep(int count) {
    return std::ranges::count(CollectToWildFeature::FEATURE_KEY_STEPS, count) > 0;
}

} // namespace

int CollectToWildFeature::levelOf(int collected) {
    // The level is the number of key counts reached. Were the keys 3 and 6, a count of 5 would
    // give level 1 and a count of 6 level 2.
    return static_cast<int>(
        std::ranges::count_if(FEATURE_KEY_STEPS, [collected](int key) { return key <= collected; }));
}

CollectToWildFeature::CollectToWildFeature(const FeatureContext& context, Rules rules)
    : rules_(rules),
      positions_(context.reelsView.symbolsPositions()),
      hud_(context.hudController),
      layer_(rules.inFeaturePanel ? placeNew<Container>(this, context.reelsView) : add<Container>()) {}

void CollectToWildFeature::init() {
    collected_ = std::min(featureCount(), MAX_COUNT_OF_COOKIES);
    level_ = 0;
    clearSpin();
    // On the web the same sounds wait for START_SOUNDS_ON_LOAD.
    if (!shared().isWeb())
        FeatureSoundsLoader::load(this, {std::string(rules_.collectSound), std::string(SOUND_FEATURE_PLUS_ONE),
                                         std::string(rules_.keyStepSound), std::string(rules_.toWildSound)});
}

int CollectToWildFeature::ProcessMessage(const Envelope& msg) {
    using Hold = CCollectFeaturePopupHandlerMessages;
    // This hold ends as soon as the last cell is taken from pending_, while its clip still plays.
    // From there on pause_, held by step(), keeps the run waiting.
    if (msg.isAnyOf(MessagesVO::IS_WIN_PAUSED, Hold::UPDATE_AND_CHECK_PAUSE))
        return pending_.empty() ? 0 : Hold::HOLD_FOR_ANIMATION;
    // The answer is 1 while a clip is on the layer or the win animation lives, otherwise 0.
    if (msg.is(CFreeSpinsInFreeSpinsFeatureMessages::START_SPIN_IF_READY))
        return layer_->numChildren() > 0 || SendMessageExclude(CWinAnimationMessages::IS_LIVE) != 0 ? 1 : 0;

    if (msg.is(FreeSpins::INITIATED)) {
        startRun();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        if (!rules_.inFeaturePanel)
            ToTop();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        pause_.forget();
        hidePanel();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        // removeAll must come before clearSpin, which empties transforms_: afterwards the
        // callbacks of those clips could no longer be cancelled. The queues must be empty before
        // the reply, since readSpin only appends to them.
        if (layer_->numChildren() > 0)
            removeAll();
        clearSpin();
        pause_.release();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        readSpin();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        step();
    } else if (msg.is(SlotReelsMessages::HIDE_SLOTS)) {
        layer_->setVisible(false);
    } else if (msg.is(SlotReelsMessages::SHOW_SLOTS)) {
        layer_->setVisible(true);
    } else if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD)) {
        if (shared().isWeb())
            FeatureSoundsLoader::load(this, {std::string(rules_.collectSound), std::string(SOUND_FEATURE_PLUS_ONE),
                                             std::string(rules_.keyStepSound), std::string(rules_.toWildSound)});
    } else if (msg.is(FreeSpins::MANUAL_SHOW_MORE_SPINS)) {
        // The module announces added spins itself.
    } else if (msg.is(BonusGameHolderMessages::START)) {
        // A bonus that starts with free spins left does not stop the run: it is unpaused first and
        // then told to spin.
        if (shared().IsFreeRotating && FreeSpins::state().Count > 0) {
            SendMessageExclude(FreeSpins::UNPAUSE);
            SendMessageExclude(FreeSpins::READY_TO_SPIN);
        }
    } else {
        return 0;
    }
    return 1;
}

void CollectToWildFeature::startRun() {
    if (serverInterface().GetBonusId() == BONUS_ID && shared().IsFreeRotating) {
        collected_ = 0;
        // A first step starts from 0; a later one means that the game was opened inside a run, so
        // the count comes from the server.
        if (serverInterface().lastStep > 1)
            restore();
        showPanel();
    } else if (isGiftSpins()) {
        SendMessageExclude(CHeader::SHOW_NOW);
    }
}

/// Inside a run the server's count stands, and the figures that it has made wild are wild again.
void CollectToWildFeature::restore() {
    // The server counts every symbol collected; the panel shows no more than its places.
    collected_ = std::min(featureCount(), MAX_COUNT_OF_COOKIES);
    level_ = levelOf(collected_);
    // At level 2 the first two figures are changed, both for the reels' coming symbols and in the
    // cells that show them now. The wild form of a figure is its number plus
    // FEATURE_SYMBOLS_OFFSET.
    for (int made = 0; made < level_; ++made) {
        const int figure = SYMBOLS_TO_CHANGE[made];
        SendMessageExclude(SlotMoverMessages::CHANGE_REEL_SYMBOLS, {figure, figure + FEATURE_SYMBOLS_OFFSET});
        for (const int cell : cellsShowing(figure))
            SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, figure + FEATURE_SYMBOLS_OFFSET});
    }
}

void CollectToWildFeature::showPanel() {
    panel_ = &asset(rules_.panel);
    panel_->gotoAndStop(concat(rules_.panelLabelPrefix, collected_));
    if (rules_.inFeaturePanel) {
        addChild(panel_);
        if (shared().isMobile())
            SendMessageExclude(FeaturePanelMessages::VISIBLE, true);
        return;
    }
    // The HUD draws over the panel: the module goes directly below it, and the HUD keeps its place.
    addChildAt(panel_, shared().isWeb() ? 0 : numChildren());
    if (hud_)
        hud_->Behind(*this);
}

void CollectToWildFeature::hidePanel() {
    // Runs also at the end of gift spins, which never had a panel.
    if (panel_ && panel_->parent() == this)
        panel_->removeFromParent();
    panel_ = nullptr;
    if (rules_.inFeaturePanel && shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::VISIBLE, false);
}

void CollectToWildFeature::readSpin() {
    const int count = featureCount();
    // collected_ still holds the count before this spin, because fillPlace raises it one symbol at
    // a time. A count that has not grown queues nothing, and step() goes straight to the end of
    // the spin.
    if (!shared().IsFreeRotating || count <= collected_)
        return;
    for (const int cell : cellsShowing(FEATURE_SYMBOL))
        pending_.push_back(cell);
    changes_ = levelOf(collected_) != levelOf(count);
    if (!changes_)
        return;
    // Must be set before figure() is called, which reads it. The reply already shows the figure in
    // its wild form, hence the offset in the search.
    level_ = levelOf(count);
    for (const int cell : cellsShowing(figure() + FEATURE_SYMBOLS_OFFSET))
        toTransform_.push_back(cell);
}

void CollectToWildFeature::step() {
    // The next free spin waits for the whole show, which lasts past the pause answers.
    if (!pending_.empty()) {
        pause_.hold();
        return collectNext();
    }
    // changes_ stays true after the transformation; it is the emptied queue that lets the next
    // call pass on to the end of the spin.
    if (changes_ && !toTransform_.empty()) {
        pause_.hold();
        return transform();
    }
    if (layer_->numChildren() > 0)
        removeAll();
    // Before the added spins are shown, which may hold the run again for as long as they take.
    pause_.release();
    SendMessageExclude(FreeSpins::MANUAL_SHOW_MORE_SPINS);
    const bool hasWinDisplay = SendMessageExclude(CWinAnimationMessages::START_INIT) != 0;
    // Sent here when nothing answered START_INIT, or outside free spins. With a win display inside
    // free spins it is left unsent.
    if (!hasWinDisplay || !shared().IsFreeRotating)
        SendMessageExclude(MessagesVO::END_SLOTS);
}

void CollectToWildFeature::collectNext() {
    const int cell = pending_.front();
    pending_.pop_front();
    // Clips made for each row have the row at the end of their name: with three rows, cell 7 lies
    // in row 1.
    const std::string name =
        rules_.collectsByRow ? concat(rules_.collectClip, cell % CSlots::Height()) : std::string(rules_.collectClip);
    Clip& clip = layer_->addChild(asset(name));
    clip.setPosition(at(positions_, cell, "the cells of the reels"));
    clip.gotoAndPlay(1);
    // Off the layer before the count goes on, which may at once play this clip again for the next symbol.
    MovieClipPlayer::onLastFrame(this, clip, [this, &clip] {
        clip.removeFromParent();
        fillPlace();
    });
    // The cell shows the empty symbol while the clip plays over it, so the collected symbol is not
    // seen twice.
    SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, FEATURE_SYMBOL_EMPTY});
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, rules_.collectSound);
}

void CollectToWildFeature::collectOrStep() {
    pending_.empty() ? step() : collectNext();
}

void CollectToWildFeature::fillPlace() {
    // The server may count past the last place of the panel. Such symbols still play their clip,
    // but fill no place and make no figure wild.
    if (collected_ >= MAX_COUNT_OF_COOKIES)
        return collectOrStep();
    ++collected_;
    if (panel_) {
        // The next symbol waits until the panel reaches the label of the new count. The callback
        // is set before play(), so that the label cannot be passed unnoticed.
        MovieClipPlayer::onFrameLabel(this, panel_, concat(rules_.panelLabelPrefix, collected_),
                                      [this] { collectOrStep(); });
        panel_->play();
    }
    // At a key count levelOf includes that key, so the first key gives level 1 and index 0. level_
    // would not do here, as it already stands at the level of the whole spin.
    if (isKeyStep(collected_)) {
        // Each key count makes its own figure wild, also when one spin passes two of them.
        const int figure = SYMBOLS_TO_CHANGE[levelOf(collected_) - 1];
        SendMessageExclude(SlotMoverMessages::CHANGE_REEL_SYMBOLS, {figure, figure + FEATURE_SYMBOLS_OFFSET});
        sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, rules_.keyStepSound);
    } else {
        sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_FEATURE_PLUS_ONE);
    }
    if (rules_.inFeaturePanel && shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::SHOW_ACTION);
    // Without a panel, as in gift spins, the count goes on at once.
    if (!panel_)
        collectOrStep();
}

void CollectToWildFeature::transform() {
    for (const int cell : toTransform_) {
        const int row = cell % CSlots::Height();
        Clip* clip = findSpareAsset(concat(rules_.toWildPrefix, figure(), "_", row));
        // A cell without a clip is not hidden and gets no entry in transforms_, by which
        // resolveNext knows to pass over it.
        if (!clip)
            continue;
        layer_->addChild(*clip);
        clip->setPosition(at(positions_, cell, "the cells of the reels"));
        // All clips start together and loop after their intro until resolveNext lets them finish
        // one after another.
        clip->playFromTo(LABEL_INTRO, LABEL_LOOP_END, this, [clip] { clip->loop(LABEL_LOOP_START, LABEL_LOOP_END); });
        transforms_[cell] = clip;
        // The reel is counted from 0 but the row from 1: with three rows, cell 7 is sent as reel
        // 2, row 2.
        SendMessageExclude(SlotReelsMessages::HIDE_ALONE_SYMBOL, {cell / CSlots::Height(), row + 1});
    }
    resolveNext();
}

void CollectToWildFeature::resolveNext() {
    if (toTransform_.empty()) {
        // The symbols change while still hidden under the clips, and only then are shown again.
        // step() takes the clips away last, so no cell is left bare in between.
        for (const auto& [cell, clip] : transforms_)
            SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, figure() + FEATURE_SYMBOLS_OFFSET});
        SendMessageExclude(SlotReelsMessages::SHOW_SYMBOLS);
        return step();
    }
    const int cell = toTransform_.front();
    toTransform_.pop_front();
    const auto found = transforms_.find(cell);
    if (found == transforms_.end())
        return resolveNext();
    Clip& clip = *found->second;
    // Ends the intro or the loop, which would otherwise keep the clip from its last frame, and
    // with it the next cell from its turn.
    clip.cancelRun();
    clip.play();
    // The sound's label must not stop the clip, as the last frame is what leads on.
    MovieClipPlayer::onFrameLabel(
        this, clip, rules_.toWildSoundLabel,
        [this] { sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, rules_.toWildSound); }, {.stop = false});
    MovieClipPlayer::onLastFrame(this, clip, [this] { resolveNext(); });
}

void CollectToWildFeature::removeAll() {
    for (const auto& [cell, clip] : std::exchange(transforms_, {})) {
        // Without this a clip taken away in mid-show could still call resolveNext for a spin that
        // is over.
        clip->cancelCallbacks(this);
        clip->removeFromParent();
    }
    layer_->removeAllChildren();
}

void CollectToWildFeature::clearSpin() {
    pending_.clear();
    toTransform_.clear();
    transforms_.clear();
    changes_ = false;
}

/// A count that is not a number is none.
int CollectToWildFeature::featureCount() const {
    const Value& feature = serverInterface().Feature;
    return feature.isNumber() ? feature.integer() : 0;
}

int CollectToWildFeature::figure() const {
    // The clamp keeps the index inside the list: level 0 gives the first figure, a level past the
    // end the last.
    return SYMBOLS_TO_CHANGE[std::clamp(level_, 1, countOf(SYMBOLS_TO_CHANGE)) - 1];
}

bool CollectToWildFeature::isGiftSpins() const {
    return serverInterface().GetBonusId() == BONUS_GIFT_SPINS_ID || shared().IsGiftFreeRotatingFromLobby ||
           shared().IsFreeRotatingFromLobby;
}

std::vector<int> CollectToWildFeature::cellsShowing(int symbol) const {
    std::vector<int> cells;
    const std::vector<int>& wheel = serverInterface().GetWheel();
    // The shorter of the two lists sets the limit, so a cell returned from here has both a symbol
    // and a position. Cells come in rising order, which is also the order of the show.
    for (int cell = 0; cell < std::min(countOf(wheel), countOf(positions_)); ++cell)
        if (wheel[cell] == symbol)
            cells.push_back(cell);
    return cells;
}

} // namespace solvenna::engine
