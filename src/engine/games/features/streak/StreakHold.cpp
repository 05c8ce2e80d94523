/*
 * Runs a streak of respins in which winning symbols, and scatters when there are enough, stay on
 * the reels. A reply puts new cells into toHold_; when the reels stop, holdSymbols moves them into
 * symbols_ and plays their covers. Each finished hold lowers awaited_, and once nothing is left to
 * wait for, tryToSendRequest asks for the next spin. The first reply without a streak id sets
 * cleanupPending_, and the covers stay until the reels stop or the wins are shown. An unfinished
 * streak takes the same path through restore, with the covers at their last frame and the request
 * left to the continue step.
 */
#include "engine/games/features/streak/StreakHold.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/RespinsRestorePopup.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Placement.h"

#include <cmath>

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

/// In the place of a restore pop-up that the game lacks.
constexpr Seconds UNASKED_RESTORE_DELAY = 2s;

// A range whose end lies below its start sets no limit: 0 to -1 takes every symbol, while 7 to 11
// takes 7 but not 6.
bool inRange(int symbol, int from, int to) {
    return to < from || (symbol >= from && symbol <= to);
}

/// It leaves with the feature.
Ref<Container> underLayerOf(CModule& feature, CSlots& reelsView, bool inReelArt) {
    // If the container it belongs in is absent, the layer is returned without a parent, which hold
    // tests before it adds a background.
    const auto layer = make<Container>();
    if (inReelArt) {
        if (Container* art = reelsView.underSymbolsContainer())
            place(feature, *art, layer);
    } else if (Container* parent = reelsView.parent()) {
        placeAt(feature, *parent, layer, parent->indexOf(reelsView));
    }
    layer->setInputEnabled(false);
    return layer;
}

} // namespace

StreakHold::StreakHold(const FeatureContext& context, const StreakRules& rules)
    : rules_(rules), reelsView_(context.reelsView) {}

// Read afresh at each call, so the answer changes as soon as other server data is parsed, as
// happens within restore.
int StreakHold::bonusId() {
    return toInt(toNumber(slotServer().GetBonusId()));
}

void StreakHold::init() {
    FeaturePopupHandler::init();
    CSlots& reels = *reelsView_;
    over_ = placeNew<Container>(this, reels);
    over_->setInputEnabled(false);
    under_ = underLayerOf(*this, reels, rules_.holdsOverSymbols);
    // Built right after the layers and before anything else is added to them, so that the covers'
    // own layer is the bottom child, which removeAnimations counts on.
    held_.emplace(*this, reels, rules_.holdsOverSymbols ? *over_ : *under_);
    if (rules_.featureVolume < 1)
        sounds_.setGroupVolume(rules_.featureVolume, {CSoundsList::GROUP_FEATURE_BG, CSoundsList::GROUP_FEATURE});
    if (!shared().isWeb())
        initSounds();
    // Must come before restore, whose active_ and cells to hold it would otherwise wipe.
    resetFeatureParams();
    if (isStreakId(bonusId()))
        restore();
}

void StreakHold::dispose() {
    removeAnimations();
    FeaturePopupHandler::dispose();
}

void StreakHold::initSounds() {
    FeatureSoundsLoader::load(this, {SOUND_RESPINS_BG, SOUND_SYMBOLS_HOLDING, SOUND_RESPINS_ON_FREESPINS_BG}, [this] {
        // The id is looked at when loading ends, not when it begins. This starts the music of a
        // streak that was already under way when the sounds arrived.
        if (bonusId() != FEATURE_BONUS_ID)
            return;
        sounds_.stopGroups({CSoundsList::GROUP_MAIN_BG, CSoundsList::GROUP_FEATURE_BG});
        sounds_.play(CSoundsList::GROUP_FEATURE_BG, SOUND_RESPINS_BG, true);
    });
}

// steps_ sees each message first, whatever the chain below does with it. IS_WIN_PAUSED is answered
// with 1 for as long as the streak is active. MANUAL_SHOW_MORE_SPINS, which this feature sends
// itself, is taken here and does not reach the base class.
int StreakHold::ProcessMessage(const Envelope& msg) {
    steps_.process(msg);
    if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD))
        initSounds();
    else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        if (bonusId() == FEATURE_IN_FREESPINS_BONUS_ID)
            FreeSpins::state().doNotShowPopupOnInitialization = true;
    } else if (msg.is(MessagesVO::END_FREE_ROTATION))
        resetFeatureParams();
    else if (msg.is(FreeSpins::INITIATED))
        onFreeSpinsInitiated();
    else if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return active_ ? 1 : 0;
    else if (msg.is(MessagesVO::GOT_SPIN))
        onSpin();
    else if (msg.is(MessagesVO::LAST_REEL_STOPED))
        onReelsStopped();
    else if (msg.is(MessagesVO::CREATING_ANIMATION))
        onWinDisplay();
    else if (const int* reel = msg.as(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL))
        return canShowAnimationOnReel(*reel);
    else if (const int* cell = msg.as(MessagesVO::CAN_SHOW_ANIMATION_ON_THIS_POSITION))
        return canShowAnimationOnPosition(*cell);
    else if (!msg.is(FreeSpins::MANUAL_SHOW_MORE_SPINS))
        return FeaturePopupHandler::ProcessMessage(msg);
    return 1;
}

// One spin of a streak.

void StreakHold::onSpin() {
    const int id = bonusId();
    if (isStreakId(id)) {
        active_ = true;
        steps_.follow();
        parseFeature();
    } else if (active_) {
        endStreak();
    }
    // Done for every reply, since one without free spins has to clear the positions of an earlier
    // one.
    setBonusPositions();
}

void StreakHold::endStreak() {
    active_ = false;
    // The covers are still needed while the reels turn, so they are only marked for removal here.
    cleanupPending_ = true;
    if (shared().IsFreeRotating) {
        steps_.resumeFreeSpins();
    } else if (bonusId() == FREE_ROTATION_BONUS_ID) {
        // Free spins won by the streak go on from its step. The step is kept here until they are
        // initiated.
        freeSpinsFromStreak_ = true;
        freeSpinsStep_ = steps_.step();
    }
    // The restore pop-up left the HUD disabled for the whole of the resumed streak.
    if (std::exchange(hudDisabledByRestore_, false) && !shared().IsFreeRotating)
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_REGULAR_SPIN);
}

void StreakHold::parseFeature() {
    const std::vector<int>& wheel = serverInterface().GetWheel();
    const auto take = [&](int cell) {
        // A cell already held is not taken again, and one that is part of two wins enters the map
        // once.
        if (hasIndex(wheel, cell) && !held_->holds(cell))
            toHold_.emplace(cell, wheel[cell]);
    };
    // Rows count from 1 and 0 means none. With a height of 3, row 2 on reel 1 is cell 1 * 3 + 2 -
    // 1 = 4.
    for (const WinEntry& win : serverInterface().GetWinPosition())
        for (int reel = 0; reel < countOf(win.Positions); ++reel)
            if (const int row = win.Positions[reel]; row > 0)
                take(reel * CSlots::Height() + row - 1);
    // Scatters are held wherever they lie, but only once the whole wheel has enough of them.
    if (std::ranges::count(wheel, SYMBOL_SCATTER_ID) >= SCATTERS_COUNT_TO_HOLD_THEM)
        for (int cell = 0; cell < countOf(wheel); ++cell)
            if (wheel[cell] == SYMBOL_SCATTER_ID)
                take(cell);
    // The free spins wait while the streak makes its own spins.
    if (shared().IsFreeRotating)
        SendMessageExclude(FreeSpins::PAUSE);
}

void StreakHold::setBonusPositions() const {
    if (bonusId() != FREE_ROTATION_BONUS_ID) {
        serverInterface().SetBonusPosition({});
        return;
    }
    const std::vector<int>& wheel = serverInterface().GetWheel();
    WinEntries positions;
    // An entry has room for one row on each reel, so scatters above one another need an entry for
    // each row. On five reels, scatters in the second row of the first and third give 2, 0, 2, 0,
    // 0. A row without any adds no entry.
    for (int row = 0; row < CSlots::Height(); ++row) {
        WinEntry entry{.Line = 0, .Win = 0, .Positions = {}};
        bool hasScatter = false;
        for (int reel = 0; reel < CSlots::Width(); ++reel) {
            const int cell = reel * CSlots::Height() + row;
            const bool scatter = hasIndex(wheel, cell) && wheel[cell] == SYMBOL_SCATTER_ID;
            entry.Positions.push_back(scatter ? row + 1 : 0);
            hasScatter |= scatter;
        }
        if (hasScatter)
            positions.push_back(std::move(entry));
    }
    serverInterface().SetBonusPosition(std::move(positions));
}

void StreakHold::fillIgnoreSymbolsArrays() const {
    std::vector<int> cells;
    for (const auto& [cell, symbol] : toHold_)
        cells.push_back(cell);
    held_->tellMovers(cells, HeldCells::Reels::WithHeldCells);
}

void StreakHold::holdSymbols(bool restoring) {
    // Set before any hold, because a restored hold ends within the loop below and must not send a
    // request.
    restoring_ = restoring;
    holdingSound_ = false;
    visibleCells_.clear();
    // The list goes out by pointer for the reels to fill. endHold takes the symbols it copies from
    // it.
    SendMessageExclude(SlotReelsMessages::FILL_ITEMS, &visibleCells_);
    std::map<int, std::pair<int, Clip*>> covered;
    // toHold_ is emptied here, so whoever needs the new cells has to read them first. Symbol 0,
    // symbols without a clip name and covers that could not be made are left out of the count.
    for (const auto& [cell, symbol] : std::exchange(toHold_, {}))
        if (symbol != 0 && !rules_.holdClipOf(symbol).empty())
            if (Clip* clip = held_->cover(cell, rules_.holdClipOf(symbol), rules_.logsMissingHoldClip))
                covered.emplace(cell, std::pair(symbol, clip));
    // The count is complete before the first hold may end.
    awaited_ = countOf(covered);
    for (const auto& [cell, cover] : covered)
        hold(cell, cover.first, *cover.second, restoring);
    if (restoring)
        return;
    if (covered.empty())
        // Nothing new would end a hold: the streak goes on at once.
        return tryToSendRequest();
    playHoldingSounds();
}

void StreakHold::hold(int cell, int symbol, Clip& clip, bool restoring) {
    Ref<Clip> background;
    if (!rules_.background.empty() && under_->parent() != nullptr &&
        inRange(symbol, rules_.backgroundFrom, rules_.backgroundTo))
        if (Clip* art = findSpareAsset(rules_.background)) {
            background = *art;
            under_->addChild(*art).setPosition(reelsView_->symbolsPositions().at(cell));
        }
    // Stored before the hold can end, since endHold looks the cell up, and for a restored cell it
    // does so at once.
    symbols_[cell] = {symbol, clip, background};
    std::vector<Clip*> clips{&clip};
    if (background)
        clips.push_back(background.get());
    // A restored cell shows its last frame straight away and needs no tween.
    if (restoring) {
        for (Clip* each : clips)
            each->gotoAndStop(each->totalFrames());
        return endHold(cell);
    }
    for (Clip* each : clips) {
        // At its last frame the clip jumps back to the label, so it keeps moving until the hold
        // ends.
        if (!rules_.loopLabel.empty())
            each->setFrameAction(each->totalFrames(), this,
                                 [each, label = rules_.loopLabel] { each->gotoAndPlay(label); });
        each->gotoAndPlay(1);
    }
    // With a loop label, a clip of 30 frames is waited for 29 frames, so that the hold ends before
    // the last frame sends it back. Without one it is waited for all 30.
    const int frames = clip.totalFrames() - (rules_.loopLabel.empty() ? 0 : 1);
    tween(this, clip, Frames{static_cast<double>(frames)}).frame(clip.totalFrames()).linear().then([this, cell] {
        endHold(cell);
    });
}

void StreakHold::endHold(int cell) {
    const HeldSymbol& held = symbols_.at(cell);
    Clip& clip = *held.clip;
    Ref<Bitmap> copy;
    // With a height of 3, cell 7 is row 1 of reel 2, both counted from 0.
    const int reel = cell / CSlots::Height();
    const int row = cell % CSlots::Height();
    // The copy is skipped when the reels gave no symbol for this place, and the hold still ends as
    // usual.
    if (inRange(held.symbol, rules_.copyFrom, rules_.copyTo) && hasIndex(visibleCells_, reel) &&
        hasIndex(visibleCells_[reel], row) && visibleCells_[reel][row]) {
        const Clip& symbol = *visibleCells_[reel][row];
        const Rect area = symbol.boundsIn(symbol);
        // Sizes are rounded up so that no edge is cut off, and are at least 1 even for an empty
        // symbol: a width of 84.2 gives 85.
        const auto image =
            make<Image>(std::max(1, toInt(std::ceil(area.width))), std::max(1, toInt(std::ceil(area.height))));
        // The symbol's bounds need not start at its origin. The shift brings their corner to the
        // image's corner, and the position below undoes it by way of global coordinates.
        image->draw(symbol, Matrix::translation(-area.x, -area.y));
        copy = make<Bitmap>(image);
        copy->setPosition(over_->globalToLocal(symbol.localToGlobal({area.x, area.y})));
    }
    if (held.background) {
        // The loop action has to go first, or the last frame would send the background back to its
        // label.
        held.background->clearFrameAction(held.background->totalFrames());
        held.background->gotoAndStop(held.background->totalFrames());
        over_->addChild(held.background);
    }
    // Later children lie on top. Over the symbols, the frame covers the copy; otherwise the copy
    // covers the clip. The background was added before both and lies beneath them.
    if (rules_.holdsOverSymbols) {
        if (copy)
            over_->addChild(copy);
        over_->addChild(clip);
    } else {
        over_->addChild(clip);
        if (copy)
            over_->addChild(copy);
    }
    --awaited_;
    tryToSendRequest();
}

void StreakHold::playHoldingSounds() {
    // The music is started only if none of its group is playing, so it runs on from step to step.
    // During free spins sendRequest chooses it instead.
    if (!shared().IsFreeRotating && !sounds_.isChannelsPresentInThisGroup(CSoundsList::GROUP_FEATURE_BG)) {
        sounds_.stopGroups({CSoundsList::GROUP_FEATURE_BG, CSoundsList::GROUP_MAIN_BG});
        sounds_.play(CSoundsList::GROUP_FEATURE_BG, SOUND_RESPINS_BG, true);
    }
    playHoldingSound();
}

void StreakHold::playHoldingSound() {
    sounds_.play(CSoundsList::GROUP_FEATURE, SOUND_SYMBOLS_HOLDING);
}

void StreakHold::playHoldingSoundAndWait() {
    // The flag takes the result of the call, so if that is false the streak does not wait for a
    // callback.
    holdingSound_ = sounds_.playWithCallback(CSoundsList::GROUP_FEATURE, SOUND_SYMBOLS_HOLDING, false, [this] {
        holdingSound_ = false;
        tryToSendRequest();
    });
}

// Called by each hold that ends, by the end of a sound that is waited for, and by holdSymbols when
// nothing was covered. Whichever comes last finds the other conditions met and sends the request.
void StreakHold::tryToSendRequest() {
    if (awaited_ == 0 && !restoring_ && !holdingSound_ && active_)
        sendRequest();
}

void StreakHold::sendRequest() {
    steps_.spin([this](const Value& reply) { responseRecieved(reply); });
    if (shared().IsFreeRotating) {
        sounds_.stopGroups({CSoundsList::GROUP_FEATURE_BG});
        sounds_.play(CSoundsList::GROUP_FEATURE_BG, SOUND_RESPINS_ON_FREESPINS_BG);
    }
}

void StreakHold::responseRecieved(Value reply) {
    // Free spins won during free spins add to their number. The reply must carry the count before
    // it is announced.
    if (shared().IsFreeRotating && bonusId() == FREE_ROTATION_BONUS_ID)
        reply.set("increaseCount", toInt(toNumber(serverInterface().GetBonusOptions())));
    steps_.announce(reply);
}

// The end of a streak.

void StreakHold::onReelsStopped() {
    if (active_) {
        // Comes before holdSymbols, which empties the list of cells that the movers are told
        // about.
        fillIgnoreSymbolsArrays();
        holdSymbols(false);
        return;
    }
    if (!cleanupPending_)
        return;
    sounds_.stopGroups({CSoundsList::GROUP_MAIN_BG, CSoundsList::GROUP_FEATURE_BG});
    // With free spins won, cleanupPending_ stays set and the covers remain until onWinDisplay
    // removes them.
    if (bonusId() == FREE_ROTATION_BONUS_ID)
        return;
    if (!shared().IsFreeRotating)
        sounds_.play(CSoundsList::GROUP_MAIN_BG, CSoundsList::MAIN_AMBIENT_SOUND, true);
    // On mobile the covers go at once. Elsewhere they fade, but under fadesOnlyWithoutWin a spin
    // that won something keeps them for onWinDisplay.
    if (shared().isMobile())
        cleanUp(false);
    else if (!rules_.fadesOnlyWithoutWin || serverInterface().GetWin() == 0)
        cleanUp(true);
}

void StreakHold::onWinDisplay() {
    // The reels get the held symbols before the covers go, so that the wins are shown on what the
    // player saw held.
    putHeldSymbolsOnReels();
    if (cleanupPending_) {
        sounds_.stopGroups({CSoundsList::GROUP_MAIN_BG, CSoundsList::GROUP_FEATURE_BG});
        if (!shared().IsFreeRotating)
            sounds_.play(CSoundsList::GROUP_MAIN_BG, CSoundsList::MAIN_AMBIENT_SOUND, true);
        cleanUp(false);
    }
    if (bonusId() == FREE_ROTATION_BONUS_ID)
        SendMessageExclude(FreeSpins::MANUAL_SHOW_MORE_SPINS);
}

void StreakHold::putHeldSymbolsOnReels() {
    for (const auto& [cell, held] : symbols_)
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, held.symbol});
}

void StreakHold::cleanUp(bool withFade) {
    Ref<Bitmap> fade;
    // The picture has to be drawn while the covers are still there. They are then removed at once,
    // and only the picture fades.
    if (withFade)
        fade = drawFadeOutImage();
    removeAnimations();
    resetFeatureParams();
    if (!fade)
        return;
    (rules_.holdsOverSymbols ? over_ : under_)->addChild(fade);
    tween(this, *fade, FADE_OUT_TIME).alpha(0).then([fade] { fade->removeFromParent(); });
}

Ref<Bitmap> StreakHold::drawFadeOutImage() {
    const Rect area = reelsView_->getSize();
    const auto image =
        make<Image>(std::max(1, toInt(std::ceil(area.width))), std::max(1, toInt(std::ceil(area.height))));
    // Shifted so that the corner of the reels' area falls on the corner of the image.
    image->draw(*over_, Matrix::translation(over_->position().x - area.x, over_->position().y - area.y));
    const auto picture = make<Bitmap>(image);
    picture->setPosition(over_->position().x + area.x, over_->position().y + area.y);
    return picture;
}

void StreakHold::removeAnimations() {
    // The map is emptied before the loop, so no removed clip stays reachable through it. awaited_
    // is not touched; the next holdSymbols counts anew.
    for (const auto& [cell, held] : std::exchange(symbols_, {})) {
        // A hold still running ends here, and with it its wait.
        killTweensOf(*held.clip);
        if (held.background)
            held.background->removeFromParent();
        // Puts the held symbol on the reel in place of the cover that is about to go.
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, held.symbol});
    }
    for (const int cell : held_->cells())
        held_->uncover(cell);
    // What is left in the layers may still be tweened, such as a picture fading out, so its tweens
    // end before it is removed.
    for (const Ref<DisplayObject>& child : over_->children())
        killTweensOf(*child);
    for (const Ref<DisplayObject>& child : under_->children())
        killTweensOf(*child);
    // The layer of the covers stays, at the bottom of its own.
    while (over_->numChildren() > (rules_.holdsOverSymbols ? 1 : 0))
        over_->removeChildAt(over_->numChildren() - 1);
    // Mirrors the choice made in init: the layer that the covers' own layer was placed in keeps
    // one child, and the other is emptied.
    while (under_->numChildren() > (rules_.holdsOverSymbols ? 0 : 1))
        under_->removeChildAt(under_->numChildren() - 1);
}

void StreakHold::resetFeatureParams() {
    steps_.reset();
    active_ = false;
    cleanupPending_ = false;
    toHold_.clear();
    // An empty list takes back the cells that fillIgnoreSymbolsArrays told the movers to ignore.
    SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {});
}

void StreakHold::onFreeSpinsInitiated() {
    // The step is handed over once; later free spins that no streak has won leave RequestStep
    // alone.
    if (std::exchange(freeSpinsFromStreak_, false)) {
        FreeSpins::state().RequestStep = freeSpinsStep_;
        freeSpinsStep_ = BonusSteps::FIRST_STEP;
    }
    if (isStreakId(bonusId()))
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
}

// A streak that was left unfinished.

void StreakHold::restore() {
    // With a pop-up or without, the streak goes on through onContinueButton; the delay merely
    // stands in for the player's press.
    if (auto* popup = addPopup<RespinsRestorePopup>()) {
        popup->registerButtonHandler(RespinsRestorePopup::BUTTON_CONTINUE, [this] { onContinueButton(); });
        SendMessageExclude(CWinAnimationMessages::DESTROY);
        SendMessageExclude(CLinesMessages::HIDE_LINES);
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
        hudDisabledByRestore_ = true;
    } else {
        delayedCall(this, UNASKED_RESTORE_DELAY, [this] { onContinueButton(); });
    }
    active_ = true;
    // Keeps the restored holds from sending a request before onContinueButton.
    restoring_ = true;
    steps_.restore();
    CSlotGameServerInterface& server = serverInterface();
    const Value record = server.LastSpin["bonus"]["restore"];
    if (!record.isObject()) {
        // Nothing to hold: the streak goes on from the pending bonus's step.
        logLine("[WARNING] something wrong with restore data");
        return;
    }
    // Parsing the record replaces the server's current data, so the pending bonus is kept aside
    // here.
    const Value lastSpin = server.LastSpin;
    const std::string id = server.GetBonusId();
    const std::string key = server.GetBonusKey();
    const int version = lastSpin["bonus"]["version"].integer();
    server.ParseSpinNode(record["data"].isObject() ? record["data"] : record);
    // This is now the id of the record just parsed, whose wheel and wins give the cells to hold.
    if (bonusId() > 0) {
        parseFeature();
        fillIgnoreSymbolsArrays();
        holdSymbols(true);
    }
    // Puts the pending bonus back, so that the next request is made for its step and key and not
    // for those of the record. Without a version the parsed data stays.
    if (version > 0) {
        server.LastSpin = lastSpin;
        server.lastStep = version;
        server.SetBonusId(id);
        server.SetBonusKey(key);
    }
}

void StreakHold::onContinueButton() {
    removePopup();
    if (bonusId() == FEATURE_IN_FREESPINS_BONUS_ID)
        SendMessageExclude(FreeSpins::PAUSE);
    restoring_ = false;
    // Sent directly, since restored holds have already ended and the request must go out even if
    // the record gave nothing to hold.
    sendRequest();
}

// The answers to the reels' questions.

int StreakHold::canShowAnimationOnReel(int reel) const {
    const auto onReel = [reel](int cell) { return cell / CSlots::Height() == reel; };
    for (const auto& [cell, symbol] : toHold_)
        if (onReel(cell))
            return 0;
    for (const auto& [cell, held] : symbols_)
        if (onReel(cell) && isStreakId(bonusId()))
            return 1;
    return toHold_.empty() ? 0 : 1;
}

// Gives 1 for a held cell and, under vetoesCellsToHold, also for one whose hold has yet to start.
int StreakHold::canShowAnimationOnPosition(int cell) const {
    return symbols_.contains(cell) || (rules_.vetoesCellsToHold && toHold_.contains(cell)) ? 1 : 0;
}

} // namespace solvenna::engine
