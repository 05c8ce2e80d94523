/*
 * Drives a pool of wild figures through the spins. A spin's start gives the standing figures a
 * step, the reply marks the reels where wilds landed, and each marked reel gets a figure as it
 * stops. The figures answer through events_: a loop's end sets waiting figures going, the last
 * intro's end releases the held spin, and the last walk's end lets the reels stop. With variants,
 * _bonusId decides the symbol, the art and the direction, and figures left after free spins slide
 * off with the reels, frame by frame, in Update.
 */
#include "engine/games/features/movingwild/MovingWildsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/games/features/common/ChangeBetPopups.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

using Rules = MovingWildsRules;
using Hold = CCollectFeaturePopupHandlerMessages;

constexpr std::string_view SOUND_FEATURE = "feature";
constexpr std::string_view SOUND_FEATURE_ANIM = "featureAnim";
constexpr std::string_view SOUND_FEATURE_ANIM_ADDITIONAL = "featureAnimAdditional";

/// The reels of the last reply, top row first. What a reply sends past the window has no reel to land on.
std::vector<std::vector<int>> reelsOfWheel() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    const int rows = CSlots::Height();
    std::vector<std::vector<int>> reels;
    // With 3 rows and 5 reels, a wheel of 17 gives five full reels and drops the last two symbols,
    // while one of 14 leaves the fifth reel with two. Without rows there are no reels at all.
    for (std::size_t first = 0; rows > 0 && first < wheel.size() && std::ssize(reels) < CSlots::Width(); first += rows)
        reels.emplace_back(wheel.begin() + static_cast<std::ptrdiff_t>(first),
                           wheel.begin() + static_cast<std::ptrdiff_t>(std::min(first + rows, wheel.size())));
    return reels;
}

} // namespace

MovingWildsFeature::MovingWildsFeature(const Rules& rules, const FeatureContext& context)
    : rules_(rules),
      reelsView_(context.reelsView),
      reelPositions_(context.reelsView.reelsPositions()),
      _animationLayer(placeNew<Container>(this, *context.layer)) {
    // The layer takes no input, so the figures do not catch clicks meant for what lies under them.
    _animationLayer->setInputEnabled(false);
}

void MovingWildsFeature::init() {
    checkArt();
    // The listeners are connected before anything is restored, because a restored figure starts
    // looping at once and its loop ends are what set the others going.
    events_->on(MovingWild::EVENT_LOOP_WAS_ENDED, this, [this] { onLoopWasEnded(); });
    events_->on(MovingWild::EVENT_START_HIDING, this, [this] { onStartHiding(); });
    events_->on(MovingWild::EVENT_START_MOVING, this, [this] { onStartMoving(); });
    events_->on(MovingWild::EVENT_MOVING_COMPLETE, this, [this] { onMovingComplete(); });
    events_->on(MovingWild::EVENT_INTRO_WAS_SHOWN, this, [this] { onIntroWasShown(); });
    restoreWildsFromFeatureData();
}

// Null when no variant has the current bonus id, which is how onFreeSpinsStart finds out whether
// the feature takes part in a run.
const Rules::Variant* MovingWildsFeature::variant() const {
    const auto found = std::ranges::find(rules_.variants, _bonusId, &Rules::Variant::bonusId);
    return found == rules_.variants.end() ? nullptr : &*found;
}

// Empty when the game has variants but none is current; parseSpin and both restoring methods then
// do nothing.
std::optional<int> MovingWildsFeature::wildSymbol() const {
    if (!hasVariants())
        return rules_.wildSymbol;
    if (const Rules::Variant* current = variant())
        return current->wildSymbol;
    return std::nullopt;
}

std::vector<int> MovingWildsFeature::standingReels() const {
    std::vector<int> reels;
    // A figure loses its reel as soon as hide is called, so one that is still fading is not
    // listed.
    for (const Ref<MovingWild>& wild : _wildsPool)
        if (wild->reelId() >= 0)
            reels.push_back(wild->reelId());
    return reels;
}

// Messages

int MovingWildsFeature::ProcessMessage(const Envelope& msg) {
    if (const int* reel = msg.as(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL))
        return standsOn(*reel);
    // The questions about pauses are answered before the active state is looked at, so a figure is
    // reported even when spin messages are no longer handled.
    if (msg.is(Hold::UPDATE_AND_CHECK_PAUSE))
        return holdsSpin() ? Hold::HOLD_FOR_ANIMATION : 0;
    if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return holdsSpin();
    if (!hasVariants() && msg.is(ChangeBetPopupYesNo::MSG_DO_NOT_SHOW_CLEAR_FEATURE_WARNING_POPUP))
        return isWildsPresentOnReels() ? 0 : 1;

    if (msg.is(MessagesVO::PAYTABLE_OPEN)) {
        _animationLayer->setVisible(false);
    } else if (msg.is(MessagesVO::PAYTABLE_CLOSE)) {
        _animationLayer->setVisible(true);
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        // onStartSlots may have sent turbo with speedUp off for this spin, so it is announced anew
        // at the end.
        if (shared().isTurbo)
            SendMessageExclude(MessagesVO::TURBO, {.on = true});
    } else if (rules_.keepsReelsUnderFigures && msg.is(MessagesVO::CREATING_ANIMATION)) {
        removeAnimationsUnderWilds();
    } else {
        return handleRun(msg);
    }
    return 1;
}

int MovingWildsFeature::handleRun(const Envelope& msg) {
    // Start and end come before the isActive test, since with variants it is the start itself that
    // sets _isFeatureActive.
    if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        onFreeSpinsStart();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION) || (!hasVariants() && msg.is(MessagesVO::FEATURE_WAS_UPDATED))) {
        onFreeSpinsEnd();
    } else if (isActive()) {
        return handleSpin(msg);
    } else {
        return 0;
    }
    return 1;
}

// The messages build on one another: START_SLOTS empties _idxsToAddWild, GOT_SPIN fills it, and
// each REEL_STOPPED takes its own reel out.
int MovingWildsFeature::handleSpin(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS)) {
        onStartSlots();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        parseSpin();
    } else if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        addWilds(*reel);
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        // From here on an intro's end may finish the spin; until then onIntroWasShown returns
        // early.
        _isReelsSpinning = false;
        // The intros hold the spin's end; in free spins a spin asked for meanwhile, as the lobby gives the game back,
        // waits for them as well.
        if (holdsSpin())
            pause_.hold();
    } else {
        return 0;
    }
    return 1;
}

void MovingWildsFeature::Update() {
    CModule::Update();
    // The mask lies in the layer just while figures slide off, so its parent serves as the flag
    // for that phase.
    if (_mask && _mask->parent() == _animationLayer.get())
        slideWithReels();
}

// The pool

MovingWild& MovingWildsFeature::getMovingWild() {
    for (const Ref<MovingWild>& wild : _wildsPool)
        if (wild->isFree() && (!hasVariants() || wild->bonusId() == _bonusId))
            return *wild;
    // The pool never shrinks, so its size is an index that no earlier figure has, and the new one
    // gets its own instances of the clips.
    const int index = static_cast<int>(_wildsPool.size());
    auto wild = make<MovingWild>(lookOf(_bonusId), *_animationLayer, *events_, reelPositions_, index, _bonusId);
    wild->scope().nestIn(*this);
    return *_wildsPool.emplace_back(wild);
}

void MovingWildsFeature::checkArt() const {
    if (!hasVariants())
        return MovingWild::checkArt(lookOf(0));
    // Any variant may begin later in the session, so the art of all of them is tested, not just
    // the current one's.
    for (const Rules::Variant& each : rules_.variants)
        MovingWild::checkArt(lookOf(each.bonusId));
}

MovingWildLook MovingWildsFeature::lookOf(int bonusId) const {
    // The direction stays 0 here, so these figures walk left in free spins and right otherwise.
    if (!hasVariants())
        return {.wild = std::string(Rules::MOVING_WILD),
                .walkLeft = std::string(Rules::MOVING_WILD_LEFT),
                .walkRight = std::string(Rules::MOVING_WILD_RIGHT)};
    const auto current = std::ranges::find(rules_.variants, bonusId, &Rules::Variant::bonusId);
    // One walk clip serves both ways: bonus 4 takes the standing and the walking clip whose names
    // end in 4. A bonus id without a variant walks left.
    const std::string walk = concat(Rules::MOVING_WILD_MOVE, bonusId);
    return {.wild = concat(Rules::MOVING_WILD, bonusId),
            .walkLeft = walk,
            .walkRight = walk,
            .direction = current != rules_.variants.end() ? current->direction : -1};
}

bool MovingWildsFeature::isWildsPresentOnReels() const {
    return std::ranges::any_of(_wildsPool, [](const Ref<MovingWild>& wild) { return wild->isOnReels(); });
}

bool MovingWildsFeature::standsOn(int reel) const {
    // Free and fading figures have reel -1 and so match no reel.
    return std::ranges::any_of(_wildsPool, [reel](const Ref<MovingWild>& wild) { return wild->reelId() == reel; });
}

bool MovingWildsFeature::checkIfSomeWildsNotReadyForSpins() const {
    return std::ranges::any_of(_wildsPool,
                               [](const Ref<MovingWild>& wild) { return wild->isOnReels() && wild->isShowingIntro(); });
}

// Restoring

/// The base game's figures, one for each reel whose field is above 0. Free spins with variants have none to keep, and
/// their clips are named after a variant, so nothing is restored there before a variant has begun.
void MovingWildsFeature::restoreWildsFromFeatureData() {
    const Value feature = slotServer().GetFeatureData();
    if (!feature.isText() || feature.text().empty() || !wildSymbol())
        return;
    const std::vector<std::string> fields = split(feature.text(), ";");
    // The text "0;2;0;0;1" puts figures on reels 1 and 4. Fields beyond the width are ignored, and
    // reels without a field stay empty.
    for (int reel = 0; reel < CSlots::Width() && reel < std::ssize(fields); ++reel)
        if (toNumber(fields[reel]) > 0)
            restoreOn(reel);
}

void MovingWildsFeature::restoreWilds() {
    const std::optional<int> symbol = wildSymbol();
    if (!symbol)
        return;
    const auto reels = reelsOfWheel();
    // One wild is enough, and a reel full of them counts too, unlike in parseSpin.
    for (int reel = 0; reel < std::ssize(reels); ++reel)
        if (std::ranges::find(reels[reel], *symbol) != reels[reel].end())
            restoreOn(reel);
}

/// A reel that has a figure already keeps that one alone.
void MovingWildsFeature::restoreOn(int reel) {
    if (standsOn(reel))
        return;
    MovingWild& wild = getMovingWild();
    // The reel must be set first, because restore returns without doing anything while it is below
    // 0.
    wild.setReelId(reel);
    wild.restore();
}

void MovingWildsFeature::hideAllWilds() {
    // Hiding dispatches an event whose handler goes through the pool as well; an index stays valid
    // even if the pool should grow meanwhile.
    for (std::size_t i = 0; i < _wildsPool.size(); ++i)
        if (!_wildsPool[i]->isHidden())
            _wildsPool[i]->hide();
}

// One spin

void MovingWildsFeature::onStartSlots() {
    _isReelsSpinning = true;
    _isMovingSoundWasPlayed = false;
    _idxsToAddWild.clear();
    pause_.release();
    // The settings of the last spin are dropped before the loop below makes new ones for the reels
    // that the figures are about to reach.
    releaseReels();
    for (std::size_t i = 0; i < _wildsPool.size(); ++i) {
        MovingWild& wild = *_wildsPool[i];
        if (!wild.isOnReels() || wild.canMoveWithReel())
            continue;
        wild.step();
        // The step can take a figure off the reels: on five reels, one that goes right from reel 4
        // hides instead of walking, and no reel has to be prepared for it.
        if (!wild.isOnReels())
            continue;
        // reelId is already the target although the walk has yet to begin, so a figure going right
        // from reel 1 prepares reel 2.
        SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS,
                           {.reel = wild.reelId(), .rows = std::vector<bool>(CSlots::Height(), true)});
        SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, wild.reelId());
    }
    if (!isWildsPresentOnReels())
        return;
    // The reels keep turning until onMovingComplete finds that no walk is left; without figures
    // nothing would end that state, hence the return above.
    SendMessageExclude(SlotReelsMessages::SET_MANUAL_REELS_STOP, {.reel = std::nullopt, .keepMoving = true});
    if (shared().isTurbo)
        SendMessageExclude(MessagesVO::TURBO, {.on = true, .speedUp = false});
}

void MovingWildsFeature::releaseReels() {
    SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {});
    SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, std::nullopt);
}

/// A reel wholly of the wild symbol never starts a figure.
void MovingWildsFeature::parseSpin() {
    const std::optional<int> symbol = wildSymbol();
    if (!symbol)
        return;
    const auto reels = reelsOfWheel();
    for (int reel = 0; reel < std::ssize(reels); ++reel) {
        const auto wilds = std::ranges::count(reels[reel], *symbol);
        // With three rows, one or two wilds start a figure, while none or three do not.
        if (wilds == 0 || wilds == std::ssize(reels[reel]))
            continue;
        // The figures took their step in onStartSlots, so this looks at the reels where they will
        // stand in this spin.
        if (rules_.keepsReelsUnderFigures && standsOn(reel))
            continue;
        _idxsToAddWild.push_back(reel);
    }
}

void MovingWildsFeature::addWilds(int reel) {
    const auto landed = std::ranges::find(_idxsToAddWild, reel);
    if (landed == _idxsToAddWild.end())
        return;
    // Taking the reel out keeps a repeated stop from adding a second figure, and onIntroWasShown
    // waits until the list is empty.
    _idxsToAddWild.erase(landed);
    // This has to be asked before show, after which the new figure would count as present itself.
    // When two wilds land on empty reels, the first loops right after its intro and the second
    // waits for the first one's loop end.
    const bool alone = !isWildsPresentOnReels();
    MovingWild& wild = getMovingWild();
    wild.setReelId(reel);
    wild.show(alone);
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_FEATURE);
}

/// The figures of a spin stand where the server's win display would animate the cells under them.
void MovingWildsFeature::removeAnimationsUnderWilds() const {
    for (const Ref<MovingWild>& wild : _wildsPool) {
        if (!wild->isOnReels())
            continue;
        // The server's win entries are changed in place. Each is indexed by reel and may be
        // shorter than the reel area, so the index is tested against every entry.
        for (WinEntry& win : slotServer().GetWinPosition())
            if (wild->reelId() >= 0 && wild->reelId() < std::ssize(win.Positions))
                win.Positions[wild->reelId()] = 0;
    }
}

// Free spins

void MovingWildsFeature::onFreeSpinsStart() {
    if (hasVariants()) {
        // The id is stored first because variant() looks it up on the next line.
        _bonusId = toInt(toNumber(slotServer().GetBonusId()));
        _isFeatureActive = variant() != nullptr;
    }
    // A resumed run builds its figures from the last wheel; any other run starts with empty reels,
    // so figures of the base game fade out.
    if (RunStart::isResumed() && RunStart::restoreRecord().exists())
        restoreWilds();
    else
        hideAllWilds();
}

void MovingWildsFeature::onFreeSpinsEnd() {
    pause_.forget();
    if (!hasVariants()) {
        // Figures stay as long as there is a record to restore, since the run they belong to is
        // still to be taken up again.
        if (!RunStart::restoreRecord().exists())
            hideAllWilds();
        return;
    }
    _isFeatureActive = false;
    _bonusId = -1;
    setReelsMaskForMoving();
    // With variants the figures are not faded out but marked to ride with their reels; the mark
    // also keeps onStartSlots from giving them another step.
    for (const Ref<MovingWild>& wild : _wildsPool)
        if (wild->isOnReels())
            wild->setCanMoveWithReel(true);
    releaseReels();
}

// The figures' events

/// A figure that arrived while others stood starts its first loop together with theirs.
void MovingWildsFeature::onLoopWasEnded() {
    for (std::size_t i = 0; i < _wildsPool.size(); ++i) {
        MovingWild& wild = *_wildsPool[i];
        // A lone figure carries the waiting flag through its whole intro, so the flag is not
        // enough: without the intro test, loop would cut that intro short.
        if (wild.isOnReels() && !wild.isShowingIntro() && !wild.isMoving() && wild.isWaitingForLoopCommand())
            wild.loop();
    }
}

/// When no figure is left to end a loop, those that wait for one are let go.
void MovingWildsFeature::onStartHiding() {
    // The figure that sends the event is already marked as hiding, so it does not count as
    // looping. If one figure loops and another waits, the first one's leaving sets the second
    // going here.
    const bool nobodyLoops = std::ranges::all_of(_wildsPool, [](const Ref<MovingWild>& wild) {
        return wild->isHidden() || wild->isHiding() || wild->isWaitingForLoopCommand();
    });
    if (!nobodyLoops)
        return;
    for (std::size_t i = 0; i < _wildsPool.size(); ++i)
        if (_wildsPool[i]->isOnReels() && _wildsPool[i]->isWaitingForLoopCommand())
            _wildsPool[i]->loop();
}

void MovingWildsFeature::onStartMoving() {
    // The first figure to walk plays the sound for all of them; onStartSlots clears the flag for
    // the next spin.
    if (std::exchange(_isMovingSoundWasPlayed, true))
        return;
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE,
                         shared().isTurbo ? SOUND_FEATURE_ANIM_ADDITIONAL : SOUND_FEATURE_ANIM);
}

void MovingWildsFeature::onMovingComplete() {
    const bool walking = std::ranges::any_of(_wildsPool, [](const Ref<MovingWild>& wild) {
        // A figure that still waits for its loop end has its walk ahead of it, so needToMove
        // counts as well. The one that reports here has cleared both flags already.
        return wild->isOnReels() && (wild->isMoving() || wild->needToMove());
    });
    if (!walking)
        SendMessageExclude(SlotReelsMessages::SET_MANUAL_REELS_STOP, {.reel = std::nullopt, .keepMoving = false});
}

/// The win display waited for the intros; without one, or outside auto spin, the HUD runs its spin-end step again.
/// Intros that are over before the last reel stops hold nothing, and the spin ends as any other: an end of the spin
/// sent while reels still turn would give the player the next spin too early.
void MovingWildsFeature::onIntroWasShown() {
    // The reporting figure has cleared its own intro flag before the event, so the last of several
    // intros gets past this test.
    if (_isReelsSpinning || !_idxsToAddWild.empty() || checkIfSomeWildsNotReadyForSpins())
        return;
    pause_.release();
    const int displays = SendMessageExclude(CWinAnimationMessages::START_INIT);
    if (displays == 0 || !shared().IsAutoStart)
        SendMessageExclude(MessagesVO::END_SLOTS);
}

// Sliding off after free spins

void MovingWildsFeature::setReelsMaskForMoving() {
    if (!_mask)
        _mask = &asset(Rules::MC_REELS_MASK);
    // The mask has to be a child of the layer, since Update starts the sliding on that condition.
    _animationLayer->setMask(_animationLayer->addChild(*_mask));
}

void MovingWildsFeature::removeReelsMaskForMoving() {
    if (!_mask || _mask->parent() != _animationLayer.get())
        return;
    _animationLayer->setMask(nullptr);
    _animationLayer->removeChild(*_mask);
}

/// The figures ride down with their reels, cut off at the reel area, and vanish below it.
void MovingWildsFeature::slideWithReels() {
    const double bottom = reelsView_.getSize().bottom();
    for (std::size_t i = 0; i < _wildsPool.size(); ++i) {
        MovingWild& wild = *_wildsPool[i];
        if (!wild.isOnReels() || !wild.canMoveWithReel())
            continue;
        const auto travel = shared().reelPosition.find(wild.reelId());
        // A reel without a recorded position leaves its figure where it stands for this frame.
        if (travel == shared().reelPosition.end())
            continue;
        // With a bottom edge at 600, a reel at 590 carries its figure there, while at 610 the
        // figure is hidden.
        if (travel->second <= bottom) {
            wild.updatePosY(travel->second);
            continue;
        }
        // No fade is needed, as the mask already cuts the figure off down there. The last one to
        // go takes the mask with it, which ends the sliding in Update.
        wild.hide(true);
        if (!isWildsPresentOnReels())
            removeReelsMaskForMoving();
    }
}

} // namespace solvenna::engine
