/*
 * Carries the fireball from slot messages through one server step into a chain of clip callbacks.
 * testTrigger() or restore() records the eruption row and makes the feature active, and
 * sendRequest() asks the server once the spin's end or the bonus start comes in. onReply() works
 * out the changed cells and the target symbol, then the meteor, the eruption and the pieces each
 * start the next stage. The chain has to arrive at end(), since that is where the active state is
 * cleared, the sound volumes return and the HUD or the free spins move on.
 */
#include "engine/games/features/single/epsworth/EpsworthFireballFeature.h"

#include "engine/Tweens.h"
#include "engine/basecore/sound/CSoundManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/single/epsworth/EpsworthUtils.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/win/simple/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <map>
#include <set>

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

constexpr std::string_view MC_SMALL_BALL = "mcSmallBall";
constexpr std::string_view MC_METEOR = "mcMeteor_";
constexpr std::string_view MC_ERUPTION = "mcEpsworth";
constexpr std::string_view MC_TARGET_SYMBOLS = "mcTargetSymbols";
constexpr std::string_view MC_TARGET_SYMBOL = "mcTargetSymbol_";
constexpr std::string_view MC_PIECES = "mcPieces";
constexpr std::string_view LABEL_LOOP = "loop";
constexpr std::string_view LABEL_ERUPTION = "eruption";
constexpr std::string_view LABEL_INIT_TARGET_SYMBOLS = "initTargetSymbols";
constexpr std::string_view LABEL_SHOW_FLYING_PIECES = "showFlyingPieces";
constexpr std::string_view LABEL_SET_TARGET_SYMBOL = "setTargetSymbol";
constexpr std::string_view LABEL_CHANGE_SYMBOL = "changeSymbol";
constexpr int REEL_COUNT = 5;

int bonusIdOf(const std::string& text) {
    return toInt(toNumber(text));
}

/// What the server kept of an unfinished fireball inside free spins.
bool isRestoredInFreeSpins() {
    const Value hash = slotServer().LastSpin["bonus"]["restore"]["data"]["bonus"]["hash"];
    return hash.exists() && bonusIdOf(hash.text()) == EpsworthFireballFeature::FEATURE_ON_FREE_SPINS_ID;
}

void warnMissing(std::string_view clip) {
    logLine(concat(EpsworthFireballFeature::FEATURE_CLASS_NAME, ": the art lacks ", clip));
}

} // namespace

EpsworthFireballFeature::EpsworthFireballFeature(const FeatureContext& context)
    : cellPositions_(context.reelsView.symbolsPositions()) {
    animationLayer_ = add<Container>();
}

void EpsworthFireballFeature::init() {
    if (!shared().isWeb())
        loadSounds();
    reset();
    restore();
}

void EpsworthFireballFeature::loadSounds() {
    FeatureSoundsLoader::load(
        this, {std::string(SOUND_ACTIVATION), std::string(SOUND_SELECT_SYMBOL), std::string(SOUND_BOILING)});
}

void EpsworthFireballFeature::reset() {
    // The changed cells and the target symbol are kept, so their accessors still give the last
    // fireball's result until the next reply.
    bonusKey_.clear();
    state_ = STATE_NONE;
    _tweeningObjects.clear();
    _featureSymbolPositionOnReel = -1;
    // Zero stands for "no volume stored", and end() then leaves that sound group as it is.
    mainBgVolume_ = ambientVolume_ = 0;
}

// Messages

int EpsworthFireballFeature::answer(const Envelope& msg) const {
    if (msg.is(FreeSpins::MANUAL_SHOW_MORE_SPINS))
        return 1;
    // This question is answered with a hold code rather than a plain 1, while the delay question
    // below gets 1 or 0 for active or idle.
    if (msg.is(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE))
        return isActive() ? CCollectFeaturePopupHandlerMessages::HOLD_FOR_ANIMATION : 0;
    return isActive();
}

int EpsworthFireballFeature::ProcessMessage(const Envelope& msg) {
    // The refused step sees every message before any branch can return, as it has to notice when
    // the money alert ends.
    refused_.process(msg);
    // For these messages the return value is the answer itself; for the others it only tells
    // whether the message was handled.
    if (msg.isAnyOf(FreeSpins::MANUAL_SHOW_MORE_SPINS, CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE,
                    AnimationController::NEED_ADD_DELAY_AFTER_ALL_LINES_ANIMATION_STEP))
        return answer(msg);
    return takeMessage(msg) ? 1 : 0;
}

bool EpsworthFireballFeature::takeMessage(const Envelope& msg) {
    if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD)) {
        loadSounds();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        if (bonusIdOf(slotServer().GetBonusId()) == FEATURE_ON_FREE_SPINS_ID || isRestoredInFreeSpins())
            FreeSpins::state().doNotShowPopupOnInitialization = true;
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        testTrigger();
    } else if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        // The row must be known by now, so this relies on GOT_SPIN having run testTrigger() before
        // the feature reel stops.
        if (isActive() && *reel == FEATURE_REEL)
            showSmallBall();
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        if (isActive() && !shared().IsFreeRotating)
            SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
        // Only a spin without a win asks here; after a win the request is left to
        // BonusGameHolderMessages::START.
        if (isActive() && slotServer().GetWin() == 0)
            sendRequest();
    } else if (msg.is(MessagesVO::CREATING_ANIMATION)) {
        // Collecting stays off until end() sends the same message with false.
        if (isActive())
            SendMessageExclude(SlotStatsMessages::DO_NOT_COLLECT_WINS, true);
        if (bonusIdOf(slotServer().GetBonusId()) == FREE_ROTATION_BONUS_ID)
            SendMessageExclude(FreeSpins::MANUAL_SHOW_MORE_SPINS);
    } else if (msg.is(BonusGameHolderMessages::START)) {
        if (isActive()) {
            SendMessageExclude(CWinAnimationMessages::DESTROY);
            SendMessageExclude(CLinesMessages::HIDE_LINES);
            SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
            sendRequest();
        }
    } else {
        return false;
    }
    return true;
}

// The trigger

bool EpsworthFireballFeature::hasFeatureBonus() {
    const int id = bonusIdOf(slotServer().GetBonusId());
    return id == FEATURE_ON_REGULAR_SPINS_ID || id == FEATURE_ON_FREE_SPINS_ID || isRestoredInFreeSpins();
}

int EpsworthFireballFeature::eruptionRowIn(const std::vector<int>& wheel) {
    // The wheel lists its cells reel by reel. With a height of 3 the feature reel begins at cell
    // 9, so an eruption symbol in cell 10 gives row 1. A wheel that is too short gives -1 instead
    // of a read past its end.
    const int first = FEATURE_REEL * CSlots::Height();
    for (int row = 0; row < FEATURE_HEIGHT; ++row)
        if (first + row < static_cast<int>(wheel.size()) && wheel[first + row] == ERUPTION_SYMBOL)
            return row;
    return -1;
}

void EpsworthFireballFeature::testTrigger() {
    if (!hasFeatureBonus())
        return;
    slotServer().SetBonusPosition({});
    _featureSymbolPositionOnReel = eruptionRowIn(slotServer().GetWheel());
    // The bonus alone is not enough: without the symbol in a searched row the feature stays idle.
    if (_featureSymbolPositionOnReel < 0)
        return;
    state_ = STATE_FEATURE_ACTIVE;
    shared().isFeatureActive = true;
    bonusKey_ = slotServer().GetBonusKey();
    // The free spins stay paused for the whole fireball, until end() sends UNPAUSE.
    if (shared().IsFreeRotating)
        SendMessageExclude(FreeSpins::PAUSE);
}

/// A fireball that was left unfinished is asked for again at once, on the reels that it was left on.
void EpsworthFireballFeature::restore() {
    CSlotGameServerInterface& server = slotServer();
    if (!server.LastSpin.exists() || !hasFeatureBonus())
        return;
    _featureSymbolPositionOnReel = eruptionRowIn(server.GetWheel());
    if (_featureSymbolPositionOnReel < 0)
        return;
    state_ = STATE_FEATURE_ACTIVE;
    bonusKey_ = server.GetBonusKey();
    SendMessageExclude(CLinesMessages::VISIBLE, true);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    sendRequest();
}

void EpsworthFireballFeature::showSmallBall() {
    // A child on the layer means that a ball is already there, so a repeated stop of the reel adds
    // no second one.
    if (_featureSymbolPositionOnReel < 0 || animationLayer_->numChildren() > 0)
        return;
    Clip* ball = findAsset(MC_SMALL_BALL);
    if (ball == nullptr)
        return;
    ball->setPosition(cellPosition(FEATURE_REEL * CSlots::Height() + _featureSymbolPositionOnReel));
    animationLayer_->addChild(*ball);
    // After one full pass the ball repeats from "loop" to its last frame, until startMeteor()
    // empties the layer.
    ball->playFromTo(1, ball->totalFrames(), this, [ball] { ball->loop(LABEL_LOOP, ball->totalFrames()); });
}

// The request and its reply

void EpsworthFireballFeature::sendRequest() {
    // A go signal while the money alert is up leaves the refused step to the alert's end.
    if (refused_.isWaiting())
        return;
    // In free spins the step comes from the shared counter, which moves on by one: a RequestStep
    // of 4 sends version 4 and leaves 5. Elsewhere it is fixed.
    int version = FEATURE_STEP;
    if (shared().IsFreeRotating)
        version = FreeSpins::state().RequestStep++;
    sendStep(version);
}

/// Refused for want of money, the same step goes out again once the lobby's alert has gone.
void EpsworthFireballFeature::sendStep(int version) {
    // The retry captures the version and enters here rather than in sendRequest(), so a refused
    // step keeps its number and the free spin counter does not advance twice.
    slotServer().sendBonusRequest(
        bonusKey_, version, 0, this, [this](const Value& reply) { onReply(reply); },
        refused_.askAgainLater([this, version] { sendStep(version); }));
}

void EpsworthFireballFeature::onReply(const Value& reply) {
    CSlotGameServerInterface& server = slotServer();
    // This has to be a copy, because ParseSpinNode() brings in the new wheel and the two are
    // compared below.
    const std::vector<int> before = server.GetWheel();
    server.ParseSpinNode(reply["data"]);
    // A reply without a balance falls back on the current one, and a reply without a win counts as
    // 0.
    server.SetBalance(server.newerThanBonusStep(reply.numberAt("balance", server.GetBalance())));
    server.SetWin(reply.numberAt("win", 0));
    if (shared().IsFreeRotating) {
        // The symbols of all five reels are ignored just while the free spins parse the reply, and
        // the empty message lifts this again. The visible cells change later, as the pieces reach
        // them.
        SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {std::nullopt, std::vector<bool>(REEL_COUNT, true)});
        SendMessageExclude(FreeSpins::PARSE_SPIN, reply);
        SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {});
    }
    const std::vector<int>& after = server.GetWheel();
    _targetSymbolsIdx.clear();
    // Wheels of 5, 3, 7 before and 5, 8, 8 after give cells 1 and 2. Cells beyond the end of the
    // old wheel count as changed.
    for (int cell = 0; cell < static_cast<int>(after.size()); ++cell)
        if (cell >= static_cast<int>(before.size()) || before[cell] != after[cell])
            _targetSymbolsIdx.push_back(cell);
    _targetSymbolId = chooseTargetSymbol(_targetSymbolsIdx, after);
    startMeteor();
}

int EpsworthFireballFeature::chooseTargetSymbol(const std::vector<int>& changedCells, const std::vector<int>& wheel) {
    std::map<int, int> counts;
    int target = 0;
    int highest = 0;
    for (const int cell : changedCells) {
        const int symbol = wheel.at(cell);
        // The comparison lets a later symbol take over on a tie. New symbols 6, 8, 8, 6 make the
        // target 6, then 8, then 8 again, and finally 6, as its second count equals the highest.
        // The count goes up even when the symbol does not lead.
        if (++counts[symbol] >= highest) {
            target = symbol;
            highest = counts[symbol];
        }
    }
    return target;
}

// The eruption

void EpsworthFireballFeature::startMeteor() {
    // Takes the small ball off before the meteor appears in the same cell.
    animationLayer_->removeAllChildren();
    // The art has a meteor for each row: row 1 asks for "mcMeteor_1".
    Clip* meteor = findAsset(concat(MC_METEOR, _featureSymbolPositionOnReel));
    if (meteor == nullptr) {
        warnMissing(concat(MC_METEOR, _featureSymbolPositionOnReel));
        // No sound has been faded at this point, so end() finds both volumes at 0 and leaves the
        // groups alone.
        return end();
    }
    meteor->setPosition(cellPosition(FEATURE_REEL * CSlots::Height() + _featureSymbolPositionOnReel));
    animationLayer_->addChild(*meteor);
    meteor->gotoAndPlay(1);
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, SOUND_ACTIVATION);
    // Both volumes are read before the fade starts; read later, they would give end() a muted
    // value to return to.
    mainBgVolume_ = sounds().GetGroup(CSoundsList::GROUP_MAIN_BG).Volume();
    ambientVolume_ = sounds().GetGroup(CSoundsList::GROUP_FREE_SPIN_AMBIENT).Volume();
    for (const int group : {CSoundsList::GROUP_MAIN_BG, CSoundsList::GROUP_FREE_SPIN_AMBIENT})
        sounds().fadeGroupVolume(group, DEFAULT_FADE_GROUP_VOLUME_DURATION, SOUND_BG_MUTED);
    // The eruption starts from a label inside the meteor clip, not from its end, so the two may
    // overlap. The meteor therefore takes only itself off the layer.
    meteor->onFrame(LABEL_ERUPTION, this, [this] { startEruption(); });
    meteor->onLastFrame(this, [meteor] {
        meteor->stop();
        meteor->removeFromParent();
    });
}

void EpsworthFireballFeature::startEruption() {
    Clip* eruption = findAsset(MC_ERUPTION);
    if (eruption == nullptr) {
        warnMissing(MC_ERUPTION);
        return end();
    }
    eruption_ = eruption;
    // The eruption is placed on the first cell whatever row set it off, unlike the ball and the
    // meteor.
    eruption->setPosition(cellPosition(0));
    animationLayer_->addChild(*eruption);
    eruption->gotoAndPlay(1);
    eruption->onFrame(LABEL_INIT_TARGET_SYMBOLS, this, [this] {
        if (Clip* targets = eruption_->find<Clip>(MC_TARGET_SYMBOLS))
            showTargetSymbol(*targets);
        else
            warnMissing(MC_TARGET_SYMBOLS);
        // The choice sounds even when the art cannot show it.
        sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, SOUND_SELECT_SYMBOL);
    });
    eruption->onFrame(LABEL_SHOW_FLYING_PIECES, this, [this] { showFlyingPieces(); });
}

void EpsworthFireballFeature::showTargetSymbol(Clip& targets) {
    targets.onFrame(LABEL_SET_TARGET_SYMBOL, this, [this, &targets] {
        // A target of 6 leaves only "mcTargetSymbol_6" visible. Without a child of that name all
        // of them are hidden, and the eruption still goes on.
        const std::string shown = concat(MC_TARGET_SYMBOL, _targetSymbolId);
        for (int index = 0; index < targets.numChildren(); ++index) {
            DisplayObject& child = targets.childAt(index);
            child.setVisible(child.name() == shown);
            if (auto* clip = child.as<Clip>(); clip && child.name() == shown)
                clip->playToEnd();
        }
    });
    targets.playToEnd();
}

void EpsworthFireballFeature::showFlyingPieces() {
    // The eruption halts here until finishEruption() plays the rest, however long the pieces take.
    eruption_->stop();
    Clip* pieces = eruption_->find<Clip>(MC_PIECES);
    if (pieces == nullptr) {
        warnMissing(MC_PIECES);
        return end();
    }
    pieces->stop();
    const std::set<int> changed(_targetSymbolsIdx.begin(), _targetSymbolsIdx.end());
    // Each piece is looked at once: art with two pieces for one cell would otherwise keep the walk going for good.
    for (int looked = pieces->numChildren(); looked > 0 && pieces->numChildren() > countOf(changed); --looked) {
        // Adding a child again moves it to the back of the list, so the front one is the next to
        // be looked at. With changed cells 2 and 5 and pieces 1, 2 and 5, piece 1 is removed and
        // the walk stops, as two are left.
        DisplayObject& piece = pieces->childAt(0);
        if (changed.contains(EpsworthUtils::getIntPostfixFromName(piece.name()))) {
            pieces->addChild(piece);
        } else {
            piece.setVisible(false);
            piece.removeFromParent();
        }
    }
    std::vector<Ref<Clip>> kept;
    for (int index = 0; index < pieces->numChildren(); ++index)
        if (auto* piece = pieces->childAt(index).as<Clip>())
            kept.emplace_back(piece);
    // The walk above may have shuffled the pieces, so they are sorted by cell number to fly in
    // cell order.
    std::ranges::stable_sort(
        kept, {}, [](const Ref<Clip>& piece) { return EpsworthUtils::getIntPostfixFromName(piece->name()); });
    // The list of pieces in flight must be complete before the first one starts, because
    // onPieceDone() takes an empty list for the end. The loop below walks the local copy, as the
    // member shrinks with each piece that is done.
    _tweeningObjects = kept;
    // With nothing to fly no onPieceDone() would come, so the eruption is finished directly.
    if (kept.empty())
        return finishEruption();
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, SOUND_BOILING, true);
    for (int order = 0; order < static_cast<int>(kept.size()); ++order)
        flyPiece(*kept[order], order);
}

void EpsworthFireballFeature::flyPiece(Clip& piece, int order) {
    piece.gotoAndStop(1);
    // Adding it again brings the piece to the top, so pieces with a later turn lie over earlier
    // ones.
    piece.parent()->addChild(piece);
    const int cell = EpsworthUtils::getIntPostfixFromName(piece.name());
    // A piece that the art lacks for a changed cell leaves one of another cell flying, which changes nothing: the
    // server did not change that cell.
    if (std::ranges::count(_targetSymbolsIdx, cell) > 0)
        piece.onFrame(LABEL_CHANGE_SYMBOL, this, [this, cell] {
            SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, _targetSymbolId});
        });
    const auto fly = [this, &piece] {
        piece.playFromTo(1, piece.totalFrames(), this, [this, &piece] { onPieceDone(piece); });
    };
    // Pieces start nine frames apart: orders 0, 1 and 2 wait for 0, 9 and 18 frames.
    if (order == 0)
        fly();
    else
        delayedCall(this, Frames{static_cast<double>(FRAMES_DELAY_BETWEEN_PIECES_SHOTS * order)}, fly);
}

void EpsworthFireballFeature::onPieceDone(Clip& piece) {
    // Pieces are matched by address, since two of them may carry the same cell number.
    std::erase_if(_tweeningObjects, [&piece](const Ref<Clip>& flying) { return flying.get() == &piece; });
    if (_tweeningObjects.empty())
        finishEruption();
}

void EpsworthFireballFeature::finishEruption() {
    sounds().StopGroup(CSoundsList::GROUP_FEATURE);
    eruption_->playToEnd(this, [this] {
        eruption_->removeFromParent();
        end();
    });
}

void EpsworthFireballFeature::end() {
    if (mainBgVolume_ > 0)
        sounds().SetGroupVolume(CSoundsList::GROUP_MAIN_BG, mainBgVolume_);
    if (ambientVolume_ > 0)
        sounds().SetGroupVolume(CSoundsList::GROUP_FREE_SPIN_AMBIENT, ambientVolume_);
    // The state is cleared before the messages go out, so a handler that asks during them finds
    // the feature idle and is not held back.
    reset();
    eruption_ = {};
    shared().isFeatureActive = false;
    SendMessageExclude(MessagesVO::END_SLOTS);
    SendMessageExclude(MessagesVO::LAST_REEL_STOPED, false);
    SendMessageExclude(SlotStatsMessages::DO_NOT_COLLECT_WINS, false);
    if (!shared().IsFreeRotating) {
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_REGULAR_SPIN);
        return;
    }
    SendMessageExclude(FreeSpins::UNPAUSE);
    // READY_TO_SPIN is sent only when the reply won nothing; after a win the next spin is not
    // called for here.
    if (slotServer().GetWin() == 0)
        SendMessageExclude(FreeSpins::READY_TO_SPIN);
}

Point EpsworthFireballFeature::cellPosition(int cell) const {
    // Cells count as in the wheel, reel times height plus row, and a cell without a position
    // throws.
    return cellPositions_.at(cell);
}

} // namespace solvenna::engine
