/*
 * Moves multiplier figures along a track that is kept for each bet apart. A reply updates stored_
 * at once, while after init shown_ catches up only when the figures move, so a difference between
 * the two marks a move still to be drawn. A spin passes through onSpinStart, onReply and
 * onReelsStopped: if a figure stands at the last place when the reply comes, the move waits for
 * the next spin start, otherwise it is drawn as the reels stop. Gift spins set a flag that
 * suspends the moves and transformations.
 */
#include "engine/games/features/collect/chests/blenhook/BlenhookFeature.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/collect/FeatureFields.h"
#include "engine/shared/MessagesVO.h"
#include "engine/shared/StartupParams.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/vo/BonusGameVO.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

const std::vector<std::string> SOUNDS{"featureMultiplier", "featureMove", "featureSymbol", "featureWin"};
// Used for a bet without an entry, so that its track is drawn with no figures.
constexpr std::string_view EMPTY_TRACK = "0;0;0;0;0;0";

void playSound(std::string_view name) {
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, name);
}

} // namespace

void BlenhookFeature::init() {
    // The win clip lies over the reels and must not catch their taps.
    setPointerEnabled(false);
    track_ = &asset(FEATURE_CLASS_NAME);
    place(this, *layer_, track_);
    feature_ = &track_->child<Clip>("mcFeature");
    notActive_ = &feature_->child<Clip>("mcNotActive");
    substrate_ = &feature_->child<Clip>("mcSubstrate");
    plus_ = &feature_->child<Clip>("mcPlus");
    boom_ = &feature_->child<Clip>("mcBoom");
    ramaFin_ = &feature_->child<Clip>("mcRamaFin");
    container_ = &feature_->child<Clip>("mcContainer");
    for (const Ref<Clip>& clip : {plus_, boom_, ramaFin_})
        clip->gotoAndStop(1);
    notActive_->setVisible(false);
    container_->on(
        Symbol::EVENT_TRANSFORM, this, [this](const Event&) { onTransform(); }, EventPhase::Capture);
    winClip_ = &addChild(asset(FEATURE_WIN_ANIMATION));
    win_ = &winClip_->child<Clip>("mcWin");
    win_->gotoAndStop("stop");

    // Only a filled list is taken; a start without one leaves the store empty and avoids its log
    // line about missing data.
    if (const Value data = serverInterface().GetFeatureData(); data.isArray() && !data.empty())
        stored_.store(data, serverInterface().GetCurrentBet(), FEATURE_CLASS_NAME);
    // Both copies and the remembered bet must be set before initFeatureSymbols reads them; being
    // equal here, they leave no move pending for the first drawing.
    shown_ = stored_;
    rememberedBet_ = PerBetStore::keyOf(serverInterface().GetCurrentBet());
    initFeatureSymbols();
    isGiftrotationsActive_ = isGiftSpins();
    container_->setVisible(!isGiftrotationsActive_);
    substrate_->gotoAndStop(isGiftrotationsActive_ ? FRAME_SUBSTRATE_GIFT_ROTATIONS : FRAME_SUBSTRATE_REGULAR);
    if (!shared().isWeb())
        FeatureSoundsLoader::load(this, SOUNDS);
}

int BlenhookFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD)) {
        FeatureSoundsLoader::load(this, SOUNDS);
    } else if (msg.is(CExtraFreeRotationMessages::INITIATED)) {
        // The figures stay in symbols_ even when hidden, so hidden ones are brought up to date
        // too.
        for (const Ref<Symbol>& symbol : symbols_)
            symbol->setMultiplier(shared().IsFreeRotating);
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        onRunStart();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        onRunEnd();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        onSpinStart();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        onReply();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        onReelsStopped();
    } else if (msg.is(CTablePageMessages::UPDATE_TABLE_WIN)) {
        serverInterface().SetTableWin({});
        win_->gotoAndStop("stop");
        ramaFin_->gotoAndStop(1);
        initFeatureSymbols();
    } else if (msg.is(DESTROY)) {
        RemoveSelf();
    } else {
        return 0;
    }
    return 1;
}

// A negative field becomes 0, which stands for an empty place. The fields run from the far end of
// the track: callers turn an index into the place POSITIONS - index. With six places,
// "0;0;0;0;3;2" puts a 2 at place 1 and a 3 at place 2.
BlenhookFeature::Items BlenhookFeature::itemsOf(const std::string& text) {
    const FeatureFields fields(text);
    Items items{};
    for (int index = 0; index < POSITIONS; ++index)
        items[static_cast<std::size_t>(index)] = std::max(0, fields.integer(index));
    return items;
}

BlenhookFeature::Items BlenhookFeature::shownItems() const {
    return itemsOf(shown_.entry(serverInterface().GetCurrentBet(), EMPTY_TRACK));
}

BlenhookFeature::Items BlenhookFeature::storedItems() const {
    return itemsOf(stored_.entry(serverInterface().GetCurrentBet(), EMPTY_TRACK));
}

// Any one sign is enough: the current bonus id, either lobby flag, or a pending bonus game, which
// may be null and is tested first.
bool BlenhookFeature::isGiftSpins() const {
    const BonusGameVO* pending = Generator::generateBonusGame();
    return serverInterface().GetBonusId() == BONUS_GIFT_SPINS_ID || shared().IsGiftFreeRotatingFromLobby ||
           shared().IsFreeRotatingFromLobby || (pending && pending->Id == BONUS_GIFT_SPINS_ID);
}

/// A hidden figure of the multiplier is used again; otherwise each figure has a clip of its own.
BlenhookFeature::Symbol& BlenhookFeature::symbolFor(int multiplier) {
    // Only hidden figures are taken, so two equal multipliers on the track get two separate
    // figures. The one returned is visible and still has to be placed or moved by the caller.
    for (const Ref<Symbol>& symbol : symbols_) {
        if (symbol->isHidden() && symbol->multiplier() == multiplier) {
            symbol->setMultiplier(shared().IsFreeRotating);
            symbol->setPosition(0);
            symbol->setHidden(false);
            return *symbol;
        }
    }
    const std::string name = concat(FEATURE_SYMBOL_PREFIX, multiplier);
    // An instance that no other figure shows; the plain lookup only serves to throw, naming the art it lacks.
    Clip* fresh = findNewAsset(name);
    Clip& clip = container_->addChild(fresh ? *fresh : asset(name));
    clip.setName(name);
    playSound("featureSymbol");
    Symbol& symbol = *symbols_.emplace_back(make<Symbol>(clip, multiplier));
    symbol.setMultiplier(shared().IsFreeRotating);
    return symbol;
}

BlenhookFeature::Symbol* BlenhookFeature::firstAt(int position, int multiplier) const {
    for (const Ref<Symbol>& symbol : symbols_) {
        if (!symbol->isHidden() && symbol->position() == position &&
            (multiplier == 0 || symbol->multiplier() == multiplier))
            return symbol.get();
    }
    return nullptr;
}

void BlenhookFeature::moveFeatureSymbols() {
    // From here the track counts as up to date, so a later redraw finds no pending move.
    shown_ = stored_;
    for (const Ref<Symbol>& symbol : symbols_) {
        if (!symbol->isHidden() && symbol->position() == Symbol::MAX_POSITION)
            symbol->hideAnimation();
    }
    ramaFin_->gotoAndStop(1);
    const Items items = storedItems();
    // The places are served from the last down to the first, so each figure is looked for in the
    // place before its target before anything is moved into that place. For equal multipliers at
    // places 2 and 3, the figure at 2 leaves before the one at 1 is sent on.
    for (int index = 0; index < POSITIONS; ++index) {
        const int multiplier = items[static_cast<std::size_t>(index)];
        if (multiplier == 0)
            continue;
        // Place 1 has no place before it, so its figure comes from symbolFor; for other places a
        // missing figure is skipped.
        const int target = POSITIONS - index;
        // Each place takes the figure of its own multiplier from the place before it.
        if (target == 1)
            symbolFor(multiplier).move();
        else if (Symbol* symbol = firstAt(target - 1, multiplier))
            symbol->move();
    }
    playSound("featureMove");
}

// Plays only if some visible figure has reached place 2 or beyond; a lone figure at place 1 does
// not trigger it.
void BlenhookFeature::showPlusAnimation() {
    const bool advanced = std::ranges::any_of(
        symbols_, [](const Ref<Symbol>& symbol) { return !symbol->isHidden() && symbol->position() >= 2; });
    if (advanced)
        playOnceBack(*plus_);
}

// The callback holds the clip by reference, so the clip must outlive the playback; the callers
// pass clips that the feature keeps as members.
void BlenhookFeature::playOnceBack(Clip& clip) {
    clip.playOnce(this, [&clip] { clip.gotoAndStop(1); });
}

void BlenhookFeature::onTransform() {
    if (isGiftrotationsActive_)
        return;
    playOnceBack(*boom_);
    ramaFin_->gotoAndPlay(1);
    playSound("featureMultiplier");
}

// Rebuilds the track without movement: all figures are hidden first, which makes them available to
// symbolFor, and then those of the current bet are placed. It draws shown_ rather than stored_, so
// a result whose move has not been played is not revealed early.
void BlenhookFeature::initFeatureSymbols() {
    for (const Ref<Symbol>& symbol : symbols_) {
        symbol->setHidden(true);
        symbol->setPosition(0);
    }
    const Items items = shownItems();
    for (int index = 0; index < POSITIONS; ++index) {
        if (const int multiplier = items[static_cast<std::size_t>(index)]; multiplier > 0)
            symbolFor(multiplier).setPosition(POSITIONS - index);
    }
    // The bet must be the one last spun, since the win tested below belongs to that spin and says
    // nothing about another bet's track.
    const bool movePending =
        PerBetStore::keyOf(serverInterface().GetCurrentBet()) == rememberedBet_ && shownItems() != storedItems();
    Symbol* last = firstAt(Symbol::MAX_POSITION);
    if (!movePending || !last)
        return;
    // The figure at the last place has already served its spin: with a win it returns in its
    // transformed state beside the looping win clip, without one it is gone.
    if (serverInterface().GetWin() > 0) {
        win_->gotoAndStop("loop");
        last->setTransformed();
    } else {
        last->setHidden(true);
    }
}

void BlenhookFeature::hideLastPlace() {
    if (Symbol* last = firstAt(Symbol::MAX_POSITION))
        last->hideAnimation();
    ramaFin_->gotoAndStop(1);
}

// Unlike hideLastPlace, this spares a figure that has not been transformed, so one still waiting
// for its spin survives the start or end of a run.
void BlenhookFeature::hideTransformedAtLastPlace() {
    for (const Ref<Symbol>& symbol : symbols_) {
        if (!symbol->isHidden() && symbol->position() == Symbol::MAX_POSITION && symbol->isTransformed()) {
            symbol->hideAnimation();
            ramaFin_->gotoAndStop(1);
            return;
        }
    }
}

// On frame 1 there is nothing to hide; otherwise the clip plays out and is then parked at "stop".
void BlenhookFeature::hideWinIfShown() {
    if (win_->currentFrame() > 1)
        win_->playFromTo("hide", win_->totalFrames(), this, [this] { win_->gotoAndStop("stop"); });
}

void BlenhookFeature::onSpinStart() {
    if (isGiftrotationsActive_)
        return;
    needPauseBeforeWinAnimation_ = false;
    const int bet = PerBetStore::keyOf(serverInterface().GetCurrentBet());
    // Catches up on a move that onReelsStopped put off for a figure at the last place. After a
    // change of bet it is not played, because it belongs to the other bet's track.
    if (featureChanged_ && bet == rememberedBet_) {
        featureChanged_ = false;
        moveFeatureSymbols();
        showPlusAnimation();
        hideWinIfShown();
    }
    rememberedBet_ = bet;
    // Searched after the move, so the track is examined as it stands for this spin; at most one
    // figure is transformed.
    for (const Ref<Symbol>& symbol : symbols_) {
        if (!symbol->isHidden() && symbol->position() == Symbol::MAX_POSITION && symbol->canTransform()) {
            symbol->transform();
            break;
        }
    }
}

void BlenhookFeature::onReply() {
    // Recorded before the new items are stored, from the figures on screen, because onReelsStopped
    // decides by it whether the move must wait.
    needPauseBeforeWinAnimation_ = firstAt(Symbol::MAX_POSITION) != nullptr;
    const int bet = PerBetStore::keyOf(serverInterface().GetCurrentBet());
    for (const Value& record : serverInterface().GetFeatureData()) {
        if (!record.isObject() || record["bet"].integer() != bet)
            continue;
        const std::string items = record["items"].text();
        const std::string before = stored_.entry(serverInterface().GetCurrentBet(), "");
        // A bet without an entry counts as changed even if its items are all zero. Otherwise the
        // parsed fields are compared, not the raw strings. Without a record for this bet, both the
        // entry and the flag stay as they were.
        featureChanged_ = before.empty() || itemsOf(before) != itemsOf(items);
        stored_.replace(serverInterface().GetCurrentBet(), items);
        return;
    }
}

void BlenhookFeature::onReelsStopped() {
    if (isGiftrotationsActive_)
        return;
    if (!needPauseBeforeWinAnimation_) {
        // The flag is cleared as it is read, so the next spin start does not play the same move
        // again. The two branches below leave it set for exactly that spin start.
        if (std::exchange(featureChanged_, false)) {
            moveFeatureSymbols();
            showPlusAnimation();
        }
    } else if (serverInterface().GetWin() > 0) {
        win_->playFromTo("start", "loop");
        playSound("featureWin");
    } else {
        hideLastPlace();
    }
}

// The flag is renewed first because the last step depends on it. The container is invisible only
// if init found gift spins, and in that case the inactive picture fades in over the track.
void BlenhookFeature::onRunStart() {
    isGiftrotationsActive_ = isGiftSpins();
    hideWinIfShown();
    if (!container_->visible()) {
        notActive_->setVisible(true);
        notActive_->setAlpha(0);
        tween(this, *notActive_, DELAY_FOR_SHOWING_NA).alpha(1);
    }
    if (!isGiftrotationsActive_)
        hideTransformedAtLastPlace();
    ToTop();
}

// Clearing the flag lets spins move the track again. If the track was hidden, it fades in while
// the inactive picture fades out, and that picture is made invisible only once its fade is done.
void BlenhookFeature::onRunEnd() {
    isGiftrotationsActive_ = false;
    hideWinIfShown();
    if (!container_->visible()) {
        tween(this, *notActive_, DELAY_FOR_SHOWING_NA).alpha(0).then([this] { notActive_->setVisible(false); });
        container_->setVisible(true);
        container_->setAlpha(0);
        tween(this, *container_, DELAY_FOR_SHOWING_NA).alpha(1);
        substrate_->gotoAndStop(FRAME_SUBSTRATE_REGULAR);
    }
    hideTransformedAtLastPlace();
    for (const Ref<Symbol>& symbol : symbols_)
        symbol->setMultiplier(shared().IsFreeRotating);
}

} // namespace solvenna::engine
