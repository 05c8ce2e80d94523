/*
 * Drives the clips, sounds and pauses of one kind of free spins from slot messages. The start
 * message with the right bonus plays the intro, whose end readies the feature clip and the HUD. In
 * each spin the clip loops, the reply picks a reel, and the stop of reel 0 lights the fire and
 * pauses the free spins. Once the fire's outro is over, or at once if there is no fire, they are
 * resumed. `_isActive` decides whether spin messages have an effect, and `fireBurning_` lets a
 * fire be put out only once.
 */
#include "engine/games/features/freeze/HavelundFreespinFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

// Clips that the feature can do without: where one is missing, a line is logged and the run goes
// on.
constexpr std::string_view OPTIONAL_ART[] = {HavelundFreespinFeature::ANIMATION_INTRO,
                                             HavelundFreespinFeature::ANIMATION_OUTRO,
                                             HavelundFreespinFeature::REEL_FIRE_OUTRO};
constexpr OptionalArt ART{OPTIONAL_ART};

} // namespace

HavelundFreespinFeature::HavelundFreespinFeature(const FeatureContext& context) : _reelsView(context.reelsView) {}

void HavelundFreespinFeature::init() {
    _mcFeatureAnimation = asset(FEATURE_CLASS_NAME);
    _mcFeatureAnimation->stop();
    _mcFeatureIntro = ART.asset(ANIMATION_INTRO);
    stopAt(_mcFeatureIntro.get(), 1);
}

int HavelundFreespinFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(FeatureQuestions::LEADS_INTO_FREE_SPINS))
        return 1;
    if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        if (slotServer().GetBonusId() == BONUS_ID)
            playIntro();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        if (_isActive)
            playOutro();
    } else {
        // Outside a run the same messages that `handleSpin` takes are still answered with 1, but
        // nothing is played.
        return _isActive ? handleSpin(msg)
                         : msg.isAnyOf(MessagesVO::START_SLOTS, MessagesVO::GOT_SPIN, MessagesVO::REEL_ABOUT_TO_STOP,
                                       MessagesVO::END_SLOTS, BonusGameHolderMessages::START);
    }
    return 1;
}

int HavelundFreespinFeature::handleSpin(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS)) {
        startLoop();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        checkReels();
    } else if (const int* reel = msg.as(MessagesVO::REEL_ABOUT_TO_STOP)) {
        // One fire serves the whole spin, so only reel 0 starts it; the other reels' messages are
        // just acknowledged.
        if (*reel == 0)
            playFireAnimation();
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        // A spin that won shows its wins first: the display's go signal ends the fire then.
        if (slotServer().GetWin() == 0)
            stopFireAnimation();
    } else if (msg.is(BonusGameHolderMessages::START)) {
        stopFireAnimation();
    } else {
        return 0;
    }
    return 1;
}

// The run's start and end

void HavelundFreespinFeature::playIntro() {
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    // Set before the intro plays, so that spin messages count as part of the run from here on.
    _isActive = true;
    if (!_mcFeatureIntro) {
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", ANIMATION_INTRO));
        // The end is deferred rather than called here, so with or without an intro it comes after
        // this method has returned.
        callLater(this, 0s, [this] { onIntroEnd(); });
        return;
    }
    place(this, _reelsView, *_mcFeatureIntro);
    _mcFeatureIntro->playOnce(this, [this] { onIntroEnd(); });
}

/// The player's start in the pop-up state begins the free spins.
void HavelundFreespinFeature::onIntroEnd() {
    place(this, _reelsView, *_mcFeatureAnimation);
    _mcFeatureAnimation->gotoAndStop(1);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_POPUP_PRESPIN);
    // Done anew in each run, because `removeAnimation` cancels this feature's callbacks on the
    // clip.
    watchReels();
    if (_mcFeatureIntro)
        _mcFeatureIntro->removeFromParent();
}

void HavelundFreespinFeature::playOutro() {
    // A fire is still held here if its outro has not finished. Its position has to be read before
    // the feature clip goes.
    if (const Ref<Clip> fire = std::exchange(_mcReelAnimation, nullptr))
        playOnTop(REEL_FIRE_OUTRO, fire->position());
    playOnTop(ANIMATION_OUTRO, {0, 0});
    // The run's state ends at once while the outros play on: they are clips of their own on the
    // reels view, not children of the feature clip.
    removeAnimation();
}

void HavelundFreespinFeature::removeAnimation() {
    loopWatch_.cancel();
    _mcFeatureAnimation->cancelCallbacks(this);
    _mcFeatureAnimation->removeFromParent();
    _isActive = false;
    fireBurning_ = false;
}

// One free spin

/// The clip plays from its start and then loops, while the reels spin.
void HavelundFreespinFeature::startLoop() {
    watchLoopEnd();
    _mcFeatureAnimation->gotoAndPlay(1);
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_SPIN);
}

void HavelundFreespinFeature::watchLoopEnd() {
    // The callback jumps back and then sets the watch again, which keeps the loop going; `replace`
    // leaves one watch in place even if a new spin starts the loop again.
    loopWatch_.replace(_mcFeatureAnimation->onFrame(LABEL_LOOP_END, this, [this] {
        _mcFeatureAnimation->gotoAndPlay(LABEL_LOOP_START);
        watchLoopEnd();
    }));
}

/// The leftmost reel that shows the symbol on top; without one the fire stays where it was.
void HavelundFreespinFeature::checkReels() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    for (int reel = 0; reel < CSlots::Width(); ++reel) {
        // The top cell of a reel is its index times the height: with a height of 3, a feature
        // symbol in cell 6 gives reel 2. Cells beyond a short wheel are passed over.
        if (hasIndex(wheel, reel * CSlots::Height()) && wheel[reel * CSlots::Height()] == FEATURE_SYMBOL) {
            _featureReel = reel;
            return;
        }
    }
}

void HavelundFreespinFeature::playFireAnimation() {
    // The fire part starts on the very frame that the watch waits for. Were the watch still set,
    // the clip would be sent back into the loop.
    loopWatch_.cancel();
    _mcFeatureAnimation->playFromTo(LABEL_LOOP_END, _mcFeatureAnimation->totalFrames());
    fireBurning_ = true;
    SendMessageExclude(FreeSpins::PAUSE);
}

/// Shows each frame's fire only on the reel of this spin.
void HavelundFreespinFeature::watchReels() {
    for (const FrameLabel& label : _mcFeatureAnimation->labels())
        if (label.name.find(LABEL_MC_REEL) != std::string::npos)
            _mcFeatureAnimation->setFrameAction(label.frame, this, [this, name = label.name] { onReelFrame(name); });
}

void HavelundFreespinFeature::onReelFrame(const std::string& label) {
    Clip* fire = _mcFeatureAnimation->find<Clip>(label);
    if (fire == nullptr) {
        logLine(concat(typeName(typeid(*this)), " can not find the fire ", label));
        return;
    }
    // Takes the single character after the prefix as a reel counted from 0: "mcReel2" gives 2. A
    // label that ends with the prefix gives -1, which matches no reel, so its fire is hidden.
    const std::size_t digit = label.find(LABEL_MC_REEL) + LABEL_MC_REEL.size();
    const int reel = digit < label.size() ? label[digit] - '0' : -1;
    if (reel != _featureReel) {
        fire->setVisible(false);
        return;
    }
    // Kept so that the outro can later be placed where this fire stands.
    _mcReelAnimation = fire;
    fire->playToEnd();
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_FIRE);
}

void HavelundFreespinFeature::stopFireAnimation() {
    // The end of a spin and the go signal can both lead here; the first clears the flag and the
    // second does nothing.
    if (!std::exchange(fireBurning_, false))
        return;
    const Ref<Clip> fire = _mcReelAnimation;
    if (!fire) {
        // The art has no fire for this reel: nothing would go out, and the free spins go on without it.
        logLine(concat(typeName(typeid(*this)), " has no fire for reel ", _featureReel));
        callLater(this, 0s, [this] { resumeFreeSpins(); });
        return;
    }
    // The win display and its lines go before the outro is put on top of the reels.
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    // The fire is let go and play resumed only when the outro ends. If that clip is missing,
    // `playOnTop` still runs this step, so the pause is lifted all the same.
    playOnTop(REEL_FIRE_OUTRO, fire->position(), [this] {
        _mcReelAnimation = nullptr;
        resumeFreeSpins();
    });
    _mcFeatureAnimation->gotoAndStop(1);
}

void HavelundFreespinFeature::resumeFreeSpins() {
    // The pause is lifted first, and only then is the next spin reported as ready.
    SendMessageExclude(FreeSpins::UNPAUSE);
    SendMessageExclude(FreeSpins::READY_TO_SPIN);
}

void HavelundFreespinFeature::playOnTop(std::string_view name, Point at, Callback onEnd) {
    const Ref<Clip> clip = ART.asset(name);
    if (!clip) {
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", name));
        if (onEnd)
            callLater(this, 0s, std::move(onEnd));
        return;
    }
    place(this, _reelsView, *clip).setPosition(at);
    // The callback holds a plain pointer: a `Ref` stored in the clip's own callback would make the
    // clip keep itself alive.
    clip->playOnce(this, [clip = clip.get(), onEnd = std::move(onEnd)] {
        clip->removeFromParent();
        if (onEnd)
            onEnd();
    });
}

} // namespace solvenna::engine
