/*
 * Shows colour symbols that change whole reels, moved along by slot messages and by the ends of
 * clips. The bonus start plays an intro, whose labels change scatters, and is then sent on to the
 * other modules. In the run GOT_SPIN gathers the colour cells of the last reel in pending_; when
 * that reel stops, animateTransformation() takes one cell, plays its clip, turns a reel and comes
 * round again until the list is empty. featureStarted_ tells the run from the time before it, and
 * the pause answers read both.
 */
#include "engine/games/features/single/kastiloo2/KastilooWild2Feature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;
using Pause = CCollectFeaturePopupHandlerMessages;

// The intro and the background may be missing; so may the clips of the colours, each of which is then passed over.
constexpr std::string_view OPTIONAL_ART[] = {KastilooWild2Feature::MC_FEATURE_INTRO_ANIMATION,
                                             KastilooWild2Feature::MC_FEATURE_BACKGROUND, "mcTransform0",
                                             "mcTransform1", "mcTransform2"};
constexpr OptionalArt ART{OPTIONAL_ART};

void playFeatureSound(CModule& feature, std::string_view name) {
    sounds().PlayInGroup(&feature, CSoundsList::GROUP_FEATURE, name);
}

Container& parentOf(const CSlots& reels) {
    // The background layer goes in beside the reels, so they must already have a parent when the
    // feature is constructed.
    if (reels.parent() == nullptr)
        throw Error("the reels lie in no container");
    return *reels.parent();
}

} // namespace

KastilooWild2Feature::KastilooWild2Feature(const FeatureContext& context)
    : cellPositions_(context.reelsView.symbolsPositions()),
      animationLayer_(make<Container>()),
      backgroundLayer_(make<Container>()) {
    // Neither layer takes input, so a clip on it cannot catch a click meant for something beneath.
    for (Container* layer : {animationLayer_.get(), backgroundLayer_.get()})
        layer->setInputEnabled(false);
    place(this, *context.layer, animationLayer_);
    Container& reelsParent = parentOf(context.reelsView);
    // Put in at the reels' own index, the layer moves them one place up and so lies behind them.
    placeAt(this, reelsParent, backgroundLayer_, reelsParent.indexOf(context.reelsView));
}

std::optional<int> KastilooWild2Feature::colourOf(int symbol) {
    // Symbol 14 gives colour 1, which owns reel 2, and so does symbol 27. With five reels, 0 to 4,
    // colour 4 is refused, as it would own reel 5.
    const int colour = symbol % FIRST_FEATURE_SYMBOL_IDX;
    // A colour past the last reel would turn cells that the slot does not have.
    if (symbol < FIRST_FEATURE_SYMBOL_IDX || colour + 1 >= CSlots::Width())
        return std::nullopt;
    return colour;
}

bool KastilooWild2Feature::isOwnBonus() {
    // The id is compared as a number, so the text "2" matches.
    return toInt(toNumber(slotServer().GetBonusId())) == BONUS_ID;
}

// Messages

std::optional<int> KastilooWild2Feature::answer(const Envelope& msg) const {
    if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return hasPending() ? 1 : 0;
    if (msg.is(Pause::UPDATE_AND_CHECK_PAUSE)) {
        // The first case covers the time before the own bonus has begun its intro, the second a
        // free spin with colour cells still waiting.
        const bool holds = (isOwnBonus() && !featureStarted_) || (featureStarted_ && hasPending());
        return holds ? Pause::HOLD_FOR_ANIMATION : 0;
    }
    if (msg.is(FreeSpins::MANUAL_SHOW_MORE_SPINS))
        return 1;
    return std::nullopt;
}

int KastilooWild2Feature::ProcessMessage(const Envelope& msg) {
    // Questions are settled first, by answer(), which changes no state; only a message that it
    // leaves open reaches the chain below.
    if (const std::optional<int> answered = answer(msg))
        return *answered;
    if (msg.is(MessagesVO::START_SLOTS)) {
        if (animationLayer_->numChildren() > 0)
            clearLayers();
        // The list has to exist before GOT_SPIN, since checkFeatureSymbols() adds to it directly.
        // A new one also drops what the last spin left.
        if (featureStarted_)
            pending_.emplace();
        pause_.release();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        if (featureStarted_)
            checkFeatureSymbols();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        showBackground();
        pending_.emplace();
        // Set here too, for a run that begins without the intro.
        featureStarted_ = true;
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        removeBackground();
        pending_.emplace();
        featureStarted_ = false;
        pause_.forget();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        if (featureStarted_ && hasPending()) {
            // The pause answers end as the last reel starts to turn; the next free spin waits for it all the same.
            pause_.hold();
            animateTransformation();
        } else if (featureStarted_)
            SendMessageExclude(FreeSpins::MANUAL_SHOW_MORE_SPINS);
    } else if (msg.is(BonusGameHolderMessages::START)) {
        // featureStarted_ is raised as the intro begins, so a further bonus start does not play it
        // again.
        if (isOwnBonus() && !featureStarted_)
            showIntroAnimation();
    } else {
        return 0;
    }
    return 1;
}

// The intro, at the end of the spin that wins the free spins

void KastilooWild2Feature::showIntroAnimation() {
    // The win display and the lines go, and the winnings are collected, before the intro takes the
    // screen.
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
    if (!shared().IsFreeRotating)
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    // From here on answer() no longer holds the pause for the own bonus.
    featureStarted_ = true;
    sounds().StopGroup(CSoundsList::GROUP_AUTOSPIN_BG);

    const Ref<Clip> intro = ART.asset(MC_FEATURE_INTRO_ANIMATION);
    if (!intro) {
        // Without the clip the end must still be reached, or the bonus start would not be sent on.
        skipWait(concat("asset ", MC_FEATURE_INTRO_ANIMATION), this, [this] { onIntroAnimationEnd(); });
        return;
    }
    place(this, *backgroundLayer_, intro);
    intro->gotoAndPlay(1);
    // The labels "transform0" to "transform2" set the moment at which each colour's reel changes
    // its scatter.
    for (int colour = 0; colour < COLOR_COUNT; ++colour)
        intro->onFrame(concat(LABEL_TRANSFORM_PREFIX, colour), this,
                       [this, colour] { showSymbolTransformationOnReel(colour); });
    // The intro leaves its layer before onIntroAnimationEnd() puts the background on the same one.
    intro->onLastFrame(this, [this, &clip = *intro] {
        clip.stop();
        clip.removeFromParent();
        onIntroAnimationEnd();
    });
}

void KastilooWild2Feature::showSymbolTransformationOnReel(int colour) {
    const std::vector<int>& wheel = slotServer().GetWheel();
    // Colour 1 owns reel 2: with a height of 3, its cells are 6 to 8.
    const int first = (colour + 1) * CSlots::Height();
    int target = -1;
    // The search stops at the first scatter from the top, or where the wheel ends; without a
    // scatter target stays -1.
    for (int cell = first; cell < first + CSlots::Height() && cell < countOf(wheel) && target < 0; ++cell)
        if (wheel[cell] == SYMBOL_SCATTER_ID)
            target = cell;
    const Ref<Clip> clip = ART.asset(concat(MC_FEATURE_SYMBOLS_TRANSFORM_PREFIX, colour));
    // A reel without a scatter, or a colour without a clip, is passed over while the intro plays
    // on.
    if (target < 0 || !clip)
        return;
    clip->setPosition(cellPosition(target));
    place(this, *animationLayer_, clip);
    playFeatureSound(*this, SOUND_INTRO_TRANSFORM);
    clip->playOnce(this, [this, &shown = *clip, target, colour] {
        // The reel changes while the clip still covers the cell, so the scatter does not show
        // again in between.
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {target, FIRST_FEATURE_SYMBOL_IDX + colour});
        shown.removeFromParent();
    });
}

void KastilooWild2Feature::onIntroAnimationEnd() {
    showBackground();
    SendMessageExclude(BonusGameHolderMessages::START);
    SendMessageExclude(SlotHudMessages::RESTORE_STATE);
}

void KastilooWild2Feature::showBackground() {
    // The clip is fetched once and kept, so a later run puts the same one back. If the art is
    // missing, nothing is placed.
    if (!background_)
        background_ = ART.asset(MC_FEATURE_BACKGROUND);
    // Both the intro's end and START_FREE_ROTAION come here; the check of the parent keeps the
    // second call from placing the clip again.
    if (background_ && background_->parent() != backgroundLayer_.get())
        place(this, *backgroundLayer_, background_);
}

void KastilooWild2Feature::removeBackground() {
    if (background_)
        background_->removeFromParent();
}

// The colours in free spins

void KastilooWild2Feature::checkFeatureSymbols() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    // With five reels of three rows, the last reel is cells 12 to 14.
    const int first = (CSlots::Width() - 1) * CSlots::Height();
    for (int cell = first; cell < first + CSlots::Height() && cell < countOf(wheel); ++cell)
        if (wheel[cell] >= FIRST_FEATURE_SYMBOL_IDX)
            pending_->push_back(cell);
}

void KastilooWild2Feature::animateTransformation() {
    if (!hasPending())
        return endTransformations();
    // The cell leaves the list before its clip starts, so the call that comes back from turnReel()
    // finds the next one.
    const int cell = pending_->front();
    pending_->erase(pending_->begin());
    const std::optional<int> colour = colourOf(slotServer().GetWheel().at(cell));
    // A symbol whose colour owns no reel is left as it is.
    if (!colour)
        return animateTransformation();

    // The two digits are the colour and the row: colour 1 in row 2 asks for "mcFeatureSymbol_12".
    const std::string name = concat(MC_FEATURE_SYMBOLS_PREFIX, *colour, cell % CSlots::Height());
    Clip* clip = findSpareAsset(name);
    if (clip == nullptr) {
        // Missing art costs only the animation; the reel turns all the same.
        skipWait(concat("asset ", name), this, [this, colour] { turnReel(*colour); });
        return;
    }
    clip->setPosition(cellPosition(cell));
    place(this, *animationLayer_, *clip);
    playFeatureSound(*this, SOUND_FEATURE_ANIM);
    if (clip->hasLabel(LABEL_SOUND))
        clip->onFrame(LABEL_SOUND, this, [this] { playFeatureSound(*this, SOUND_FEATURE_ANIM_ADDITIONAL); });
    clip->playOnce(this, [this, clip, colour] {
        clip->removeFromParent();
        turnReel(*colour);
    });
}

void KastilooWild2Feature::turnReel(int colour) {
    const int reel = colour + 1;
    // The rows get the first symbol of the colour even if a higher one landed: 27 turns reel 2
    // into 14.
    for (int row = 0; row < CSlots::Height(); ++row)
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL,
                           {reel * CSlots::Height() + row, FIRST_FEATURE_SYMBOL_IDX + colour});
    // Takes the next cell, or ends the show when the list has run out.
    animateTransformation();
}

void KastilooWild2Feature::endTransformations() {
    pause_.release();
    SendMessageExclude(FreeSpins::MANUAL_SHOW_MORE_SPINS);
    // An answer other than 0 means that a win display was started. In free spins the slot's end is
    // then left to others; without a display, or outside free spins, END_SLOTS goes out at once.
    const bool hasWinDisplay = SendMessageExclude(CWinAnimationMessages::START_INIT) != 0;
    if (!hasWinDisplay || !shared().IsFreeRotating)
        SendMessageExclude(MessagesVO::END_SLOTS);
}

// Callbacks are cancelled before the clips go, so a clip that was cut short cannot turn a reel in
// a later spin.
void KastilooWild2Feature::clearLayers() {
    for (Container* layer : {animationLayer_.get(), backgroundLayer_.get()}) {
        for (int index = 0; index < layer->numChildren(); ++index)
            if (Clip* clip = layer->childAt(index).as<Clip>())
                clip->cancelCallbacks(this);
        layer->removeAllChildren();
    }
}

Point KastilooWild2Feature::cellPosition(int cell) const {
    return at(cellPositions_, cell, "the cells of the reels");
}

} // namespace solvenna::engine
