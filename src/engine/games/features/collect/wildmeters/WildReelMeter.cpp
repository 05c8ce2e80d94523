/*
 * Keeps a meter clip in step with the server's counter and dresses the wild reels of the free
 * spins that a full meter brings. A meter without a shot reads its counter at the spin's end; one
 * with a shot reads it when the reply arrives, because the shot must know by then whether it hits,
 * and moves its clip only after the shot. Both paths meet in isCollected_, which makes the free
 * spins' replies wild and lets wins flash until the run ends. Wheel and cells_ share one index,
 * reel * rows() + row.
 */
#include "engine/games/features/collect/wildmeters/WildReelMeter.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

using Rules = WildReelMeterRules;

constexpr int SYMBOL_SHOOTER = 13;
constexpr int SYMBOL_TARGET = 14;
constexpr int SYMBOL_SHOOTER_AFTER_SHOT = 16;
constexpr int SYMBOL_TARGET_HIT = 17;
constexpr std::string_view MC_SHOOT = "AniShoot";
constexpr std::string_view MISS_SUFFIX = "_miss";
constexpr std::string_view MC_SAD = "AniSad";
constexpr std::string_view MC_INCREASE = "mcIncrease";
constexpr std::string_view LABEL_FIRE = "fire";
constexpr std::string_view LABEL_HIT = "hit";
constexpr std::string_view SOUND_INCREASE = "featureIncrease";
constexpr std::string_view SOUND_COLLECTED = "featureCollected";
constexpr std::string_view SOUND_PREPARE = "featurePrepare";
constexpr std::string_view SOUND_NOT_INCREASE = "featureNotIncrease";

int rows() {
    return CSlots::Height();
}

} // namespace

WildReelMeter::WildReelMeter(const Rules& rules, const FeatureContext& context)
    : CollectMeter(rules.clipName),
      rules_(rules),
      cells_(context.reelsView.symbolsPositions()),
      layer_(placeNew<Container>(this, *context.layer)) {}

void WildReelMeter::setUp() {
    read();
    // In these bonuses the clip shows the full count whatever the counter says: with a maximum of
    // 5 it stops at "count5". The counter itself is not changed.
    if (std::ranges::find(Rules::BONUS_IDS_OF_FULL_METER, slotServer().GetBonusId()) !=
        std::end(Rules::BONUS_IDS_OF_FULL_METER)) {
        isCollected_ = true;
        art().gotoAndStop(concat(Rules::LABEL_COUNT, counter_.maximum));
    } else {
        jumpToCount();
    }
    if (rules_.shoots)
        increase_ = part(MC_INCREASE);
}

// Messages

int WildReelMeter::ProcessMessage(const Envelope& msg) {
    if (rules_.shoots) {
        // shot_ is set from the reply until the shot's last frame, so both questions are answered
        // with a hold for exactly that time. Autoplay gets a different kind of hold from a spin
        // started by hand.
        if (msg.is(UPDATE_AND_CHECK_PAUSE))
            return shot_ ? (shared().IsAutoStart ? HOLD_FOR_ANIMATION : HOLD_FOR_PLAYER) : 0;
        if (msg.is(MessagesVO::IS_WIN_PAUSED))
            return shot_.has_value();
    }
    return CollectMeter::ProcessMessage(msg);
}

bool WildReelMeter::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::GOT_SPIN)) {
        flashed_ = false;
        // Free spins must not read the counter here: isCollected_ is taken from it, and a count
        // that is no longer full would end the wild reels in the middle of the run.
        if (rules_.shoots && !shared().IsFreeRotating) {
            const int before = counter_.count;
            read();
            increased_ = counter_.count > before;
            isCollected_ = counter_.isFull();
            prepareShot();
        }
        if (shared().IsFreeRotating && isCollected_)
            turnReelsWild();
    } else if (msg.is(MessagesVO::FEATURE_WAS_UPDATED)) {
        if (!rules_.shoots)
            return rise(true), true;
        const int before = counter_.count;
        read();
        increased_ = counter_.count > before;
        isCollected_ = counter_.isFull();
        // A clip that already stands at the right label is left as it is.
        if (art().currentFrameLabel() != countLabel())
            jumpToCount();
    } else {
        return takeSpinMessage(msg);
    }
    return true;
}

bool WildReelMeter::takeSpinMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        // Free spins that ran without a full meter keep the count collected so far.
        if (isCollected_) {
            removeLoops();
            reset();
        }
    } else if (msg.is(MessagesVO::SHOW_WIN_LINES)) {
        if (isCollected_ && shared().IsFreeRotating && !(rules_.flashesOncePerSpin && flashed_)) {
            flashed_ = true;
            flashWins();
        }
    } else {
        return false;
    }
    return true;
}

void WildReelMeter::onSpinEnd() {
    if (rules_.shoots) {
        // Many spins have no shot, as prepareShot leaves shot_ empty unless shooter and target
        // both lie where they should.
        if (shot_)
            playShot();
    } else {
        rise(false);
    }
}

// The count

void WildReelMeter::read() {
    counter_ = FeatureFields::current().counter(0);
}

std::string WildReelMeter::countLabel() const {
    return concat(Rules::LABEL_COUNT, counter_.count);
}

void WildReelMeter::jumpToCount() {
    art().gotoAndStop(countLabel());
}

/// A forced rise shows the count at once, and sounds even when the count is as it was.
void WildReelMeter::rise(bool forced) {
    const int before = counter_.count;
    read();
    // A spin that leaves the count at 3 ends here without sound or movement; a forced rise goes on
    // with the same 3.
    if (!forced && counter_.count <= before)
        return;
    if (forced) {
        jumpToCount();
    } else {
        art().playTo(countLabel());
        signalChange();
    }
    sounds().StopGroup(CSoundsList::GROUP_WIN);
    if (counter_.isFull()) {
        isCollected_ = true;
        playSound(SOUND_COLLECTED);
    } else {
        playSound(SOUND_INCREASE);
    }
}

/// The next meter starts empty; nothing is sent to the server, whose next reply says the same.
void WildReelMeter::reset() {
    counter_.count = 0;
    isCollected_ = false;
    art().gotoAndStop(1);
    // With a maximum of 5 the stored string becomes "0;5", so the maximum outlives the reset.
    slotServer().SetFeatureData(concat("0;", counter_.maximum));
}

// The wild reels

/// The reels controller has handed the reels their stops already, so they stop on the server's symbols under the
/// clips, while every later reader of the symbols, the win display above all, finds the wild.
void WildReelMeter::turnReelsWild() {
    std::vector<int> wheel = slotServer().GetWheel();
    for (const int reel : rules_.wildReels)
        for (int row = 0; row < rows(); ++row)
            if (const int cell = reel * rows() + row; cell < std::ssize(wheel))
                wheel[cell] = Rules::SYMBOL_WILD;
    slotServer().SetWheel(std::move(wheel));
    // The symbols are rewritten for each free spin, but the clips rise only once: while some rise
    // or stand, later spins leave them in place.
    if (loops_.empty() && uprises_.empty())
        showUprises();
}

/// The loops stand once the uprise of the first wild reel, which starts last, is over.
void WildReelMeter::showUprises() {
    for (auto reel = rules_.wildReels.rbegin(); reel != rules_.wildReels.rend(); ++reel) {
        const bool last = std::next(reel) == rules_.wildReels.rend();
        // For reels 1 and 3 the uprise on reel 3 is started first, and the one on reel 1 carries
        // the callback that brings the loops.
        Clip* uprise =
            playOnceAt(Rules::MC_WILD_UPRISE, *reel * rows(), last ? Callback([this] { showLoops(); }) : Callback{});
        if (uprise != nullptr)
            uprises_.emplace_back(uprise);
        else if (last)
            risen_.replace(callNextFrame(this, [this] { showLoops(); }));
    }
}

void WildReelMeter::showLoops() {
    // Only the references go here; an uprise leaves the layer by its own callback from playOnceAt.
    uprises_.clear();
    for (const int reel : rules_.wildReels) {
        Clip* loop = spare(Rules::MC_WILD_LOOP);
        if (loop == nullptr)
            continue;
        layer_->addChild(*loop).setPosition(cells_.at(reel * rows()));
        loop->gotoAndPlay(1);
        loops_.emplace_back(*loop);
    }
}

void WildReelMeter::removeLoops() {
    risen_.cancel();
    for (const Ref<Clip>& uprise : std::exchange(uprises_, {})) {
        // The run is cancelled before the clip goes, or its end could still call showLoops after
        // the free spins are over.
        uprise->cancelRun();
        uprise->stop();
        uprise->removeFromParent();
    }
    for (const Ref<Clip>& loop : std::exchange(loops_, {})) {
        loop->stop();
        loop->removeFromParent();
    }
}

void WildReelMeter::flashWins() {
    for (auto reel = rules_.wildReels.rbegin(); reel != rules_.wildReels.rend(); ++reel) {
        // rbegin is the last reel listed. With reels 1 and 3, reel 1 flashes on each call, reel 3
        // only when a win reaches it.
        const bool mayBeLeftOut = rules_.flashesOncePerSpin && reel == rules_.wildReels.rbegin();
        if (!mayBeLeftOut || winReaches(*reel))
            playOnceAt(Rules::MC_WILD_WIN, *reel * rows());
    }
}

bool WildReelMeter::winReaches(int reel) const {
    return std::ranges::any_of(slotServer().GetWinPosition(), [reel](const WinEntry& win) {
        // Positions has one entry for each reel, and one above 0 counts as reached. A win with
        // three entries cannot reach reel 3, and the size check keeps the index inside the list.
        return reel < std::ssize(win.Positions) && win.Positions[reel] > 0;
    });
}

Clip* WildReelMeter::playOnceAt(std::string_view clipName, int cell, Callback onEnd) {
    Clip* clip = spare(clipName);
    if (clip == nullptr)
        return nullptr;
    layer_->addChild(*clip).setPosition(cells_.at(cell));
    clip->playOnce(this, [clip, onEnd] {
        // The clip is off the layer before onEnd runs, so the loops do not appear beside the
        // uprise that called them.
        clip->stop();
        clip->removeFromParent();
        if (onEnd)
            onEnd();
    });
    return clip;
}

Clip* WildReelMeter::spare(std::string_view clipName) const {
    Clip* clip = findSpareAsset(clipName);
    // A missing clip is logged and returned as null; callers then go on without the picture.
    if (clip == nullptr)
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", clipName));
    return clip;
}

// The shot

/// The topmost shooter of the first reel aims at the topmost target, which must lie on the last reel.
void WildReelMeter::prepareShot() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    const auto shooter = std::ranges::find(wheel, SYMBOL_SHOOTER);
    const auto target = std::ranges::find(wheel, SYMBOL_TARGET);
    if (shooter == wheel.end() || target == wheel.end())
        return;
    const int from = static_cast<int>(shooter - wheel.begin());
    const int to = static_cast<int>(target - wheel.begin());
    const int lastReel = CSlots::Width() - 1;
    // find gives the lowest cell, thus the leftmost reel and its topmost row. On five reels of
    // three rows the shooter must be in cells 0 to 2 and the target in 12 to 14.
    if (from >= rows() || to < lastReel * rows())
        return;
    Shot shot{.hit = increased_};
    shot.changes.emplace_back(from, SYMBOL_SHOOTER_AFTER_SHOT);
    // The number is the difference in rows, moved up by 2 so that three rows give 0 to 4. A
    // shooter in row 0 and a target in row 2 give "AniShoot0"; equal rows give "AniShoot2", or
    // "AniShoot2_miss".
    std::string name = concat(MC_SHOOT, from % rows() - to % rows() + 2);
    if (shot.hit)
        shot.changes.emplace_back(to, SYMBOL_TARGET_HIT);
    else
        name += MISS_SUFFIX;
    shot.clip = spare(name);
    // Without a clip the shot still stands, as its symbol changes and the end of the spin depend
    // on it; playShot then ends it on the next frame.
    if (shot.clip) {
        shot.clip->gotoAndStop(1);
        shot.clip->setPosition(cells_.at(from));
    }
    shot_ = std::move(shot);
}

void WildReelMeter::playShot() {
    if (!shared().IsAutoStart && !shared().IsFreeRotating)
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    if (Clip* clip = shot_->clip.get()) {
        layer_->addChild(*clip);
        clip->play();
        clip->onFrame(LABEL_FIRE, this, [this] { playSound(SOUND_PREPARE); });
        // The callbacks read shot_, which must therefore stay set until onShotEnd.
        clip->onFrame(LABEL_HIT, this, [this] { playSound(shot_->hit ? SOUND_INCREASE : SOUND_NOT_INCREASE); });
        clip->onLastFrame(this, [this] { onShotEnd(); });
    } else {
        callNextFrame(this, [this] { onShotEnd(); });
    }
    SendMessageExclude(FeaturePanelMessages::VISIBLE, true);
}

void WildReelMeter::onShotEnd() {
    // shot_ is emptied before the messages below go out, so a pause question asked in answer to
    // them is no longer held up.
    Shot shot = std::move(*std::exchange(shot_, std::nullopt));
    if (shot.hit) {
        art().playTo(countLabel());
        signalChange();
        increase_->playOnce();
    } else {
        // The first change is the shooter's, by the order in which prepareShot adds them, so the
        // sad clip plays on the shooter's cell.
        playOnceAt(MC_SAD, shot.changes.front().first);
    }
    // After a hit the target changes first and the shooter second; after a miss there is only the
    // shooter.
    for (auto change = shot.changes.rbegin(); change != shot.changes.rend(); ++change)
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {change->first, change->second});
    if (shot.clip) {
        shot.clip->stop();
        shot.clip->removeFromParent();
    }
    SendMessageExclude(CWinAnimationMessages::START_INIT);
    // Autoplay ends the spin at once unless the meter is full. In the other cases the HUD gets
    // back the state it had before playShot disabled it.
    if (shared().IsAutoStart && !isCollected_)
        SendMessageExclude(MessagesVO::END_SLOTS);
    else
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
}

} // namespace solvenna::engine
