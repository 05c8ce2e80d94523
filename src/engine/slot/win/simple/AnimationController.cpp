/*
 * Runs the win display as a chain of steps, from a possible pre-win sound to the start of a bonus
 * or the return to free spins. init leads to setUp once, and from there nextStep advances step_
 * each time a running step reports its end. The steps share one WinScene, which holds the cells,
 * the parsed lines and the reels taken by extended symbols. The all-lines step waits until both it
 * and the single-line step have prepared their clips. Messages can remove the display at many
 * points, so work that follows them goes through carryOn.
 */
#include "engine/slot/win/simple/AnimationController.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/WinArt.h"
#include "engine/slot/win/simple/ani/ExtendedAnimations.h"
#include "engine/slot/win/simple/line/AllLinesAnimation.h"
#include "engine/slot/win/simple/line/LineAnimation.h"
#include "engine/slot/win/winanimation/WinDisplaySounds.h"
#include "platform/core/NumberText.h"
#include "platform/core/OwnedCallback.h"
#include "platform/display/Placement.h"
#include "platform/display/Shape.h"

namespace solvenna::engine {

namespace {

/// The server reports the gamble under this id. It is no reason to hurry.
constexpr std::string_view GAMBLE_BONUS_ID = "1";

// A gamble bonus alone leaves the lines cycling, but during autoplay, free spins or a feature the
// display ends after one pass whatever the id is.
bool endsAfterOnePass() {
    const std::string bonusId = slotServer().GetBonusId();
    return shared().IsFreeRotating || shared().IsAutoStart || shared().isFeatureActive ||
           (!bonusId.empty() && bonusId != GAMBLE_BONUS_ID);
}

// The first Shape in the reels' animation layer sets the area; without one, the whole size of the
// reels view is used.
Rect areaToDim(const CSlots& reelsView) {
    for (const Ref<DisplayObject>& child : reelsView.GetAni().children())
        if (child.as<Shape>())
            return child->bounds();
    return reelsView.getSize();
}

} // namespace

AnimationController::AnimationController(ReelCells items, CSlots& reelsView)
    : scene_(make<WinScene>()), reelsView_(reelsView) {
    scene_->cells = std::move(items);
    setInputEnabled(false);
}

void AnimationController::init() {
    if (isInited_)
        return;
    // While a receiver reports a pause, nothing is set up and the pre-win sound is not used up;
    // START_INIT calls init again later. Collecting in progress overrides both the pause and the
    // sound.
    const bool paused = SendMessageExclude(MessagesVO::IS_WIN_PAUSED) != 0;
    const bool collecting = SendMessageExclude(CFreeSpinsInFreeSpinsFeatureMessages::COLLECTING_IN_PROGRESS) != 0;
    if (collecting || (!paused && !playPreWinSound()))
        setUp();
}

int AnimationController::ProcessMessage(const Envelope& msg) {
    if (msg.is(CFreeSpinsInFreeSpinsFeatureMessages::START_SPIN_IF_READY))
        return onFreeSpinsCollected();

    if (msg.isAnyOf(DESTROY, CWinAnimationMessages::DESTROY, MessagesVO::SHOW_LINES, MessagesVO::START_SLOTS)) {
        RemoveSelf();
    } else if (msg.is(CWinAnimationMessages::START_INIT)) {
        init();
    } else if (const bool* shown = msg.as(CWinAnimationMessages::VISIBLE)) {
        onVisibility(*shown);
    } else if (msg.is(MessagesVO::FROM_CLIENT_UNLOCK_SPACE)) {
        // The lobby has closed its big-win window.
        if (slotServer().HasBigWin())
            SendMessageExclude(BonusGameHolderMessages::START);
    } else {
        return 0;
    }
    return 1;
}

/// Says whether it plays; `init` runs again at its end.
bool AnimationController::playPreWinSound() {
    // The flag is spent only when there is a bonus, and it keeps the init call at the sound's end
    // from playing the sound again.
    const BonusGameVO* bonus = Generator::generateBonusGame();
    return bonus && !std::exchange(preWinSoundTried_, true) &&
           playStepSound(bonusWinSound(*bonus), this, [this] { init(); });
}

void AnimationController::setUp() {
    // Set before any message goes out, so that a START_INIT sent in response cannot set the
    // display up twice.
    isInited_ = true;
    applyAnimMask(*this);
    SendMessageExclude(MessagesVO::CREATING_ANIMATION);
    // A receiver may have ended the display, and the music and the reels are the slot's.
    carryOn(this, [this] {
        dimmer_.dim();
        scene_->lines.parse(slotServer().GetWinPosition());
        scene_->lines.parse(slotServer().GetBonusPosition());
        nextStep();
    });
}

void AnimationController::nextStep() {
    // step_ already reads SINGLE_LINE while the all-lines step is running, so this check runs
    // after that step and again after each single line.
    if (step_ == AnimationStepEnum::SINGLE_LINE && !finishLineStep())
        return;
    // Trying the bonus may have ended the display.
    carryOn(this, [this] { showStep(); });
}

void AnimationController::showStep() {
    retireSteps();
    switch (step_) {
    case AnimationStepEnum::EXTENDED_SYMBOLS: {
        const bool found = showExtendedAnimation();
        // Moved on only after the search, because ExtendedAnimations is given step_ when it is
        // made. If nothing was found, no step will report an end, so the next one is started
        // directly.
        step_ = AnimationStepEnum::ALL_LINES;
        if (!found)
            nextStep();
        break;
    }
    case AnimationStepEnum::ALL_LINES: prepareAnimations(); break;
    case AnimationStepEnum::SINGLE_LINE: showSingleLine(); break;
    }
}

bool AnimationController::finishLineStep() {
    dimmer_.restore();
    allLinesWereShown_ = true;
    // In regular play the bonus is tried at once and the lines go on. The false for an empty list
    // also protects showSingleLine, which takes a remainder by the number of lines.
    if (!endsAfterOnePass()) {
        tryStartBonus();
        return !scene_->lines.lines.empty();
    }

    const bool featureWaits = SendMessageExclude(NEED_ADD_DELAY_AFTER_ALL_LINES_ANIMATION_STEP) == 1;
    const bool bonusIsDue = parseInt(slotServer().GetBonusId(), 10) > 0;
    // Bonus id "3" starts without delay unless a feature answers 1; id "0" waits the full 1.2
    // seconds.
    const Seconds delay = bonusIsDue && !featureWaits ? Seconds{} : DELAY_BEFORE_TRYING_TO_START_BONUS;
    delayedCall(this, delay, [this] { tryStartBonus(); });
    return false;
}

void AnimationController::retireSteps() {
    for (const Ref<IStepAnimation>& step : stepAnimations_) {
        // All steps are unsubscribed, including those that stay on screen, so a late end event
        // from an earlier step cannot advance the chain.
        step->off(IStepAnimation::EVENT_SHOW_NEXT_STEP, this);
        if (step->isOneStepAnimation())
            step->dispose();
    }
    std::erase_if(stepAnimations_, [](const Ref<IStepAnimation>& step) { return step->isOneStepAnimation(); });
}

void AnimationController::run(IStepAnimation& step) {
    stepAnimations_.emplace_back(step);
    step.on(IStepAnimation::EVENT_SHOW_NEXT_STEP, this, [this] { nextStep(); });
    step.create();
}

bool AnimationController::showExtendedAnimation() {
    const auto step = make<ExtendedAnimations>(*scene_, step_, getReelsWithoutExtendedAnimation());
    if (!step->find())
        return false;
    // Recorded in the shared scene before the step is created, and added to the reels of an
    // earlier search, since this method runs both before and together with the all-lines step.
    scene_->extendedReels = ArrayUtils::concatSafe(scene_->extendedReels, step->reels());
    run(addChild(step));
    return true;
}

std::vector<int> AnimationController::getReelsWithoutExtendedAnimation() {
    std::vector<int> reels;
    for (int reel = 0; reel < CSlots::Width(); ++reel)
        if (SendMessageExclude(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL, reel) == 1)
            reels.push_back(reel);
    return reels;
}

void AnimationController::prepareAnimations() {
    addAnimationBackgroundShape();
    // The full count is set before either step starts. If the first finishes within its own call,
    // the count drops to 1 and the display still waits for the second.
    animationsToPrepare_ = 2;
    const auto prepare = [this](IStepAnimation& step) {
        step.on(IStepAnimation::EVENT_ANIMATIONS_PREPARED, this, [this] { onAnimationsPrepared(); });
        step.prepareAnimations();
    };
    allLinesAnimation_ = add<AllLinesAnimation>(*scene_);
    prepare(*allLinesAnimation_);
    lineAnimation_ = make<LineAnimation>(*scene_);
    prepare(*lineAnimation_);
    addChild(lineAnimation_);
}

void AnimationController::onAnimationsPrepared() {
    if (--animationsToPrepare_ > 0)
        return;
    showExtendedAnimation();
    showAllLines();
    // Changed last, so that the extended search above still sees ALL_LINES and the next end event
    // leads to the single lines.
    step_ = AnimationStepEnum::SINGLE_LINE;
}

void AnimationController::showAllLines() {
    AllLinesAnimation& step = *allLinesAnimation_;
    run(step);
    SendMessageExclude(BaseSymbolHandlerMessages::SYMBOLS_LIST_TO_ANIMATE_CREATED, &step.symbolsAnimations());
    // Receivers fill this vector during the call. The replacement has to be in place before
    // getSoundsTime, so that the time sent with the win fits the sounds that will play.
    std::vector<std::string> specialSounds;
    SendMessageExclude(THERE_IS_SPECIAL_WIN_SOUNDS, &specialSounds);
    if (!specialSounds.empty())
        step.setSoundsPool(std::move(specialSounds));

    const Milliseconds soundsTime = step.getSoundsTime();
    step.playNextSound();
    if (soundsTime > 0ms)
        SendMessageExclude(SlotStatsMessages::SHOW_WIN_IN_TIME, soundsTime);
    else
        SendMessageExclude(SlotStatsMessages::SHOW_WININGS);

    // A lone line is shown through SHOW_WIN_LINES even when the game's setting is off.
    if (gameParams().ShowLinesWhenAllWinAniIsShowing || scene_->lines.lines.size() == 1)
        SendMessageExclude(MessagesVO::SHOW_WIN_LINES);
    else
        SendMessageExclude(CLinesMessages::VISIBLE, true);
}

void AnimationController::showSingleLine() {
    const std::vector<WinLineVO>& lines = scene_->lines.lines;
    lineAnimation_->setLineId(lineId_);
    run(*lineAnimation_);
    SendMessageExclude(BaseSymbolHandlerMessages::SYMBOLS_LIST_TO_ANIMATE_CREATED,
                       &lineAnimation_->symbolsAnimations());
    SendMessageExclude(MessagesVO::SHOW_LINE_IDX, at(lines, lineId_, "the winning lines").lineId);
    // Wraps around: with three lines the order is 0, 1, 2, 0. The message above carries the line's
    // own lineId, not this index.
    lineId_ = (lineId_ + 1) % countOf(lines);
}

void AnimationController::tryStartBonus() {
    // Asked first in every case, even if a big win then takes over. In that case START is not sent
    // here but when FROM_CLIENT_UNLOCK_SPACE arrives. Collected free spins resume only if nothing
    // holds them.
    const bool held = SendMessageExclude(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE) > 0;
    if (!Checker::hasRespin() && CSlotSoundsController::processBigWins(slotServer().GetJackpotWin() > 0)) {
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    } else if (moreFreespinsCollected_ && !held) {
        SendMessageExclude(CExtraFreeRotationMessages::UNPAUSE);
        SendMessageExclude(CExtraFreeRotationMessages::READY_TO_SPIN);
    } else {
        SendMessageExclude(BonusGameHolderMessages::START);
    }
}

void AnimationController::addAnimationBackgroundShape() {
    if (const auto& shade = shared().Game->animationBackground; shade && !shade_) {
        shade_ = placeNew<Shape>(this, *reelsView_, areaToDim(*reelsView_), Color::rgb(shade->color, shade->alpha));
    }
}

/// Answers whether the display will resume the free spins itself.
int AnimationController::onFreeSpinsCollected() {
    // Kept for tryStartBonus, which resumes the free spins later if the answer here is 1. That
    // holds only while a win exists and its all-lines step has not finished.
    moreFreespinsCollected_ = true;
    return slotServer().GetWin() > 0 && !allLinesWereShown_;
}

void AnimationController::onVisibility(bool visible) {
    setVisible(visible);
    if (visible)
        dimmer_.resume();
    else
        dimmer_.silence();
}

void AnimationController::dispose() {
    // resume has to precede restore: it needs dimmed_ still set to return the animation sounds to
    // their noted volume, and would otherwise set them to 1.
    dimmer_.resume();
    dimmer_.restore();
    // The list is emptied before the steps are disposed, so nothing they trigger can find them in
    // it.
    for (const Ref<IStepAnimation>& step : std::exchange(stepAnimations_, {}))
        step->dispose();
    setMask(nullptr);
    CModule::dispose();
}

} // namespace solvenna::engine
