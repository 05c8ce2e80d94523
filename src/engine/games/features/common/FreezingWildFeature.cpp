/*
 * Lays looping clips over the wilds that land and keeps them through later spins until one adds no
 * more. GOT_SPIN stores the wheel, REEL_STOPPED searches that reel's cells, and a wild found there
 * gets a start clip that gives way to a loop. The sound follows a timer of its own, which sets
 * looping_, and isRemove waits for that. init must come first, since it fills cells_, which share
 * their index with the wheel.
 */
#include "engine/games/features/common/FreezingWildFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Loop.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

constexpr int FREE_SPIN_REELS[] = {1, 3};
constexpr int SOUND_GROUP = CSoundsList::GROUP_FEATURE;

void playAmbient() {
    sounds().PlayInGroup(SOUND_GROUP, CSoundsList::LOOP_AMBIENT, true);
}

} // namespace

FreezingWildFeature::FreezingWildFeature(const FeatureContext& context) : reelsView_(context.reelsView) {}

void FreezingWildFeature::init() {
    layer_ = placeNew<Container>(this, reelsView_->GetAni());
    measureCells();
}

void FreezingWildFeature::measureCells() {
    if (shared().isMobile())
        scale_ = {reelsView_->reelClip(0).scaleX(), reelsView_->reelClip(0).scaleY()};
    for (int reel = 0; reel < CSlots::Width(); ++reel) {
        for (int row = 0; row < CSlots::Height(); ++row) {
            // A symbol's place is relative to its reel clip, so it is scaled before the reel's
            // position is added: 50 at a scale of 0.5 in a reel at 200 gives 225.
            const Clip& cell = reelsView_->getSymbol(reel, row);
            cells_.push_back({reelsView_->reelClip(reel).position() + Point{cell.x() * scale_.x, cell.y() * scale_.y}});
        }
    }
}

int FreezingWildFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(SlotHudMessages::IS_TOTAL_BET_LOCKED))
        return added_;

    if (msg.is(MessagesVO::GOT_SPIN)) {
        added_ = false;
        wheel_ = slotServer().GetWheel();
    } else if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        if (!gift_ && (!shared().IsFreeRotating || ArrayUtils::contains(FREE_SPIN_REELS, *reel)))
            addAnimations(*reel);
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        if (slotServer().GetWin() == 0 && isRemove())
            removeAnimations();
    } else if (msg.isAnyOf(MessagesVO::START_SLOTS, CWinAnimationMessages::DESTROY)) {
        if (isRemove())
            removeAnimations();
    } else if (const std::string* bonusId = msg.as(MessagesVO::START_FREE_ROTAION)) {
        gift_ = *bonusId == GIFT_BONUS_ID;
    } else if (msg.isAnyOf(MessagesVO::START_BONUS, MessagesVO::END_FREE_ROTATION)) {
        gift_ = false;
        // This does not ask isRemove, so the clips go even if the last spin added some. A running
        // timer counts too, because looping_ is not set until it fires.
        if (looping_ || startSoundEnd_.isActive())
            removeAnimations();
    } else if (msg.isAnyOf(SlotReelsMessages::HIDE_SLOTS, SlotReelsMessages::SHOW_SLOTS)) {
        setReelsHidden(msg.is(SlotReelsMessages::HIDE_SLOTS));
    } else {
        return 0;
    }
    return 1;
}

void FreezingWildFeature::addAnimations(int reel) {
    const int rows = CSlots::Height();
    // The cells run reel by reel: with three rows, reel 2 has the indexes 6 to 8. A shorter wheel
    // or cell list ends the loop early, an empty one skips it.
    const int end = std::min({(reel + 1) * rows, countOf(wheel_), countOf(cells_)});
    bool froze = false;
    for (int index = std::max(reel * rows, 0); index < end; ++index) {
        // A cell that is already frozen keeps its clip and does not count as an addition, so it
        // does not put off the thaw.
        if (!cells_[index].clip && ArrayUtils::contains(gameParams().Wild, wheel_[index])) {
            freeze(index);
            froze = true;
        }
    }
    if (!froze)
        return;
    added_ = true;
    sounds().PlayInGroup(SOUND_GROUP, CSoundsList::LOOP_START);
    // By the clock, since whoever stops the group would take an end callback with it, and nothing would ever thaw.
    if (!startSoundEnd_.isActive())
        startSoundEnd_ = callLater(this, sounds().GetSoundTime(CSoundsList::LOOP_START), [this] { playLoopSound(); });
}

void FreezingWildFeature::freeze(int index) {
    cells_[index].clip = placeClip("LoopAniStart", cells_[index].point);
    cells_[index].clip->playOnce(this, [this, index] {
        Cell& cell = cells_[index];
        // The loop is on the layer before the start clip is taken off, and the cell counts as
        // frozen throughout.
        std::exchange(cell.clip, placeClip("LoopAni", cell.point))->removeFromParent();
    });
}

/// An empty clip stands in for art that the game lacks.
Ref<Clip> FreezingWildFeature::placeClip(std::string_view name, Point point) {
    Ref<Clip> clip = findSpareAsset(name);
    if (!clip)
        clip = findNewAsset(name);
    if (!clip)
        clip = make<Clip>();
    layer_->addChild(clip).setPosition(point);
    clip->setScale(scale_.x, scale_.y);
    clip->gotoAndPlay(1);
    return clip;
}

void FreezingWildFeature::playLoopSound() {
    // looping_ is set even while the reels are hidden, and setReelsHidden then starts the ambient
    // sound when they come back.
    if (!std::exchange(looping_, true) && !reelsHidden_)
        playAmbient();
}

void FreezingWildFeature::setReelsHidden(bool hidden) {
    const bool wasHidden = std::exchange(reelsHidden_, hidden);
    if (hidden)
        sounds().StopGroup(SOUND_GROUP);
    else if (wasHidden && looping_)
        playAmbient();
}

bool FreezingWildFeature::isRemove() const {
    // Only GOT_SPIN resets added_. Outside free spins, a wild from spin 1 thus outlasts the start
    // of spin 2; if spin 2 adds none, it goes when that spin ends without a win, or else by the
    // start of spin 3.
    return !added_ && looping_ && !shared().IsFreeRotating;
}

void FreezingWildFeature::removeAnimations() {
    for (Cell& cell : cells_) {
        const Ref<Clip> frozen = std::exchange(cell.clip, nullptr);
        if (!frozen)
            continue;
        // The run is cancelled first, because the end callback of a start clip would put a loop
        // into the cell that has just been emptied.
        frozen->cancelRun();
        frozen->stop();
        frozen->removeFromParent();
        // The thawing clip is not kept in the cell, which can therefore freeze again while it
        // plays.
        Clip& thaw = *placeClip("LoopAniEnd", cell.point);
        thaw.playOnce(this, [&thaw] { thaw.removeFromParent(); });
    }
    // Otherwise the timer could set looping_ and start the ambient sound after everything has
    // thawed.
    startSoundEnd_.cancel();
    // The group is stopped before the closing sound, which plays in the same group and would be
    // cut off by it.
    sounds().StopGroup(SOUND_GROUP);
    sounds().PlayInGroup(SOUND_GROUP, CSoundsList::LOOP_END);
    looping_ = false;
}

} // namespace solvenna::engine
