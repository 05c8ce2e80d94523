/*
 * Shows a wild reel, and in some games a multiplier text, during free spins whose kind comes from
 * a message or, in a resumed run, from the server's record. The reply of a spin pauses the run if
 * the wild is due, and the reels' stop starts the clip. A label watch then leads the clip from its
 * intro into its loop, and after a set number of loops the run goes on. The end of the free spins
 * clears the state, so that the next run starts afresh.
 */
#include "engine/games/features/variants/ChosenKindFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/LabelWatch.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/games/blocks/WildReelCover.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

// Art that a game may lack: what is looked up through `ART` can be null, and the code below checks
// for that before use.
constexpr std::string_view OPTIONAL_ART[] = {ChosenKindFeature::FEATURE_TEXT_CLASS_NAME,
                                             ChosenKindFeature::TF_FREE_SPINS_FEATURE, ChosenKindFeature::MC_ANI_INTRO,
                                             ChosenKindFeature::MC_ANI_LOOP};
constexpr OptionalArt ART{OPTIONAL_ART};

void restart(Clip* inner) {
    if (inner != nullptr)
        inner->gotoAndPlay(1);
}

} // namespace

ChosenKindFeature::ChosenKindFeature(const ChosenKindRules& rules, const FeatureContext& context)
    : rules_(rules), layer_(*context.layer) {}

void ChosenKindFeature::init() {
    art_ = asset(rules_.className);
    place(this, *layer_, art_);
    Clip& wild = art_->child<Clip>(MC_EXTWILD);
    wild.setVisible(false);
    wild.stop();
    // Where the art has no text, `text_` stays null, and `setFeatureText` and `setText` return
    // without doing anything.
    if (rules_.showsMultiplierText) {
        textArt_ = ART.asset(FEATURE_TEXT_CLASS_NAME);
        if (textArt_) {
            addChild(textArt_);
            if (auto* field = ART.find<TextField>(*textArt_, TF_FREE_SPINS_FEATURE))
                text_ = make<BitmapTextField>(*field);
            setText("", true);
        }
    }
    readRestoredRun();
    if (!shared().isWeb())
        FeatureSoundsLoader::load(this, {std::string(SOUND_FEATURE)});
}

// Without a record the fields keep their values. Negative counts in the record are raised to 0.
void ChosenKindFeature::readRestoredRun() {
    const Value restore = RunStart::restoreRecord();
    if (!restore.exists())
        return;
    variant_ = toInt(toNumber(serverInterface().GetBonusId()));
    spinsGranted_ = std::max(0, restore["all"].integer());
    spinsLeft_ = std::max(0, restore["counter"].integer());
}

bool ChosenKindFeature::hasWildReel() const {
    return variant_ == rules_.bonusIdWithExtWild;
}

// True until the wild is shown, then false for the rest of the run: `showWildReel` sets `shown_`
// and `endRun` clears it.
bool ChosenKindFeature::wildIsDue() const {
    return shared().IsFreeRotating && hasWildReel() && !shown_;
}

int ChosenKindFeature::ProcessMessage(const Envelope& msg) {
    if (const int* variant = msg.as(*rules_.setSpecialBonusId)) {
        variant_ = *variant;
    } else if (msg.is(MessagesVO::IS_WIN_PAUSED)) {
        return rules_.holdsWins && wildIsDue() ? 1 : 0;
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        // The run is paused at the reply, before the reels stop, so that no further spin starts
        // under the clip. `onLoopEnd` lifts the pause.
        if (wildIsDue())
            SendMessageExclude(FreeSpins::PAUSE);
        else if (rules_.holdsWins && shown_ && shared().IsFreeRotating)
            WildReelCover::leaveOutOfWins(std::span(&WILD_REEL, 1));
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        if (wildIsDue())
            showWildReel();
    } else if (msg.is(FreeSpins::INITIATED)) {
        // A run resumed after its first step shows its wild at once, without waiting for a reel
        // stop.
        if (wildIsDue() && serverInterface().lastStep > 0)
            showWildReel();
        // The text is worked out here but kept hidden until the next spin starts.
        if (rules_.showsMultiplierText && serverInterface().lastStep > 1) {
            setFeatureText();
            setText(text_ ? text_->text() : "", false);
        }
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        if (rules_.showsMultiplierText && shared().IsFreeRotating)
            setFeatureText();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        endRun();
    } else {
        return 0;
    }
    return 1;
}

void ChosenKindFeature::showWildReel() {
    SendMessageExclude(SlotSoundsMessages::SET_REELS_NO_SOUND, WILD_REEL);
    // Set before the clip plays, so that a message arriving during the intro no longer finds the
    // wild due.
    shown_ = true;
    Clip& wild = art_->child<Clip>(MC_EXTWILD);
    // The stop and its callback are set before the clip plays, so that the label can't pass
    // unwatched.
    watch_ = make<LabelWatch>(wild);
    watch_->scope().nestIn(*this);
    watch_->holdAt(std::string(LABEL_STOP));
    watch_->then(this, [this] { onIntroEnd(); });
    wild.gotoAndPlay(std::string(LABEL_INTRO));
    if (rules_.restartsInnerClips)
        restart(ART.find<Clip>(wild, MC_ANI_INTRO));
    wild.setVisible(true);
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_FEATURE);
}

// Wins that were held back may start now that the intro is over.
void ChosenKindFeature::onIntroEnd() {
    if (rules_.holdsWins)
        SendMessageExclude(CWinAnimationMessages::START_INIT);
    loops_ = 0;
    Clip& wild = watch_->clip();
    // A clip that loops for good jumps back by itself; the other is held at each loop end until
    // `onLoopEnd` sends it back.
    if (rules_.loopsForGood) {
        watch_->jumpAt(std::string(LABEL_LOOP_END), std::string(LABEL_LOOP_START));
        wild.gotoAndPlay(std::string(LABEL_LOOP_START));
        if (rules_.restartsInnerClips)
            restart(ART.find<Clip>(wild, MC_ANI_LOOP));
    } else {
        // It plays on from the intro's end into its loop.
        watch_->holdAt(std::string(LABEL_LOOP_END));
        wild.play();
    }
    watch_->then(this, [this] { onLoopEnd(); });
}

void ChosenKindFeature::onLoopEnd() {
    // The callback is set again for each round. If the limit were 2, the first loop end would wait
    // for another round and the second would let the run go on.
    if (++loops_ < RUN_FS_AFTER_LOOPS) {
        if (!rules_.loopsForGood)
            watch_->clip().gotoAndPlay(std::string(LABEL_LOOP_START));
        watch_->then(this, [this] { onLoopEnd(); });
        return;
    }
    loops_ = 0;
    SendMessageExclude(FreeSpins::UNPAUSE);
    if (serverInterface().lastStep == 0)
        SendMessageExclude(FreeSpins::READY_TO_SPIN);
}

void ChosenKindFeature::hideWildReel() {
    // The watch is closed before the clip is moved, so that no late loop end resumes a run that is
    // over.
    if (watch_)
        watch_->scope().close();
    watch_ = {};
    Clip& wild = art_->child<Clip>(MC_EXTWILD);
    wild.setVisible(false);
    wild.gotoAndStop(std::string(LABEL_STOP));
}

void ChosenKindFeature::setFeatureText() {
    if (!text_)
        return;
    ToTop();
    if (variant_ == BONUS_ID_RISING_MULTIPLIER) {
        if (spinsGranted_ == 0)
            spinsGranted_ = MOST_MULTIPLIER;
        // In a resumed run with 10 spins granted and 7 left this gives 3, capped at
        // `MOST_MULTIPLIER`. Later spins add 1 each up to the same cap.
        if (FreeSpins::state().Count == 0)
            multiplier_ = std::min(spinsGranted_ - spinsLeft_, MOST_MULTIPLIER);
        else if (multiplier_ < MOST_MULTIPLIER)
            ++multiplier_;
        setText(concat(TEXT_FOR_FEATURE, multiplier_), true);
    } else if (variant_ == BONUS_ID_FIXED_MULTIPLIER) {
        multiplier_ = FIXED_MULTIPLIER;
        setText(concat(TEXT_FOR_FEATURE, multiplier_), true);
    } else {
        setText("", true);
    }
}

void ChosenKindFeature::setText(const std::string& text, bool shown) {
    if (!text_)
        return;
    text_->setText(text);
    text_->setVisible(shown);
}

void ChosenKindFeature::endRun() {
    if (shown_)
        hideWildReel();
    shown_ = false;
    variant_ = 0;
    spinsGranted_ = spinsLeft_ = multiplier_ = 0;
    setText("", false);
}

} // namespace solvenna::engine
