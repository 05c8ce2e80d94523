/*
 * Runs the coin throw as a chain that follows the spin's messages. The server's reply fills the
 * list of coin cells, reads the prize and pauses the free spins; the stop of the last reel starts
 * the throw; the last landing shows the prize, and a delayed step hands control back. busy_ ties
 * the stages together and is also the answer to other modules that ask whether they must wait.
 * Apart from this, a game with a table of featured wilds has its plain wild replaced while the
 * free spins run.
 */
#include "engine/games/features/coins/CoinThrowsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/FlightPath.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;
using Reels = SlotReelsMessages;
constexpr int HOLD_FOR_ANIMATION = CCollectFeaturePopupHandlerMessages::HOLD_FOR_ANIMATION;

constexpr std::string_view FREE_SPIN_STRIPS = "free_spin";
// Lies below the ids that featuredWild accepts, so a change of strips after the free spins writes
// no replacement.
constexpr int AFTER_FREE_SPINS = -1;

} // namespace

CoinThrowsFeature::CoinThrowsFeature(const CoinThrowRules& rules, const FeatureContext& context)
    : rules_(rules), symbolPositions_(context.reelsView.symbolsPositions()) {
    animationsLayer_ = add<Container>();
}

void CoinThrowsFeature::init() {
    clearState();
    // On the web the sounds are not loaded here but when START_SOUNDS_ON_LOAD arrives.
    if (!shared().isWeb())
        loadSounds();
}

void CoinThrowsFeature::loadSounds() {
    FeatureSoundsLoader::load(this, {std::string(SOUND_FEATURE_TO_WILD)});
}

// The pause check expects a kind of hold, while the other queries get a plain 1 or 0.
int CoinThrowsFeature::answer(const Envelope& msg) const {
    if (msg.is(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE))
        return busy_ ? HOLD_FOR_ANIMATION : 0;
    return busy_;
}

// Returns 1 for a message it recognises even if the state then calls for no action. The messages
// about bonus ids and strips are recognised only when the game has a table of featured wilds.
int CoinThrowsFeature::ProcessMessage(const Envelope& msg) {
    if (msg.isAnyOf(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE,
                    CFreeSpinsInFreeSpinsFeatureMessages::START_SPIN_IF_READY, FreeSpins::MANUAL_SHOW_MORE_SPINS,
                    MessagesVO::IS_WIN_PAUSED))
        return answer(msg);

    if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD)) {
        loadSounds();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        reset();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        if (!rules_.featuredWildByBonusId.empty())
            freeSpinsId_ = AFTER_FREE_SPINS;
        reset();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        if (slotServer().GetFeatureData().exists())
            detectCoins();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        // The cells are known since the reply, but the throw waits until the reels stand still,
        // because the clips are laid over the cells.
        if (busy_)
            throwCoins();
    } else if (const std::string* bonusId = msg.as(MessagesVO::START_FREE_ROTAION);
               bonusId && !rules_.featuredWildByBonusId.empty()) {
        startFeaturedWild(*bonusId);
    } else if (const std::string* strips = msg.as(SlotMoverMessages::CHANGE_MOVER_TYPE);
               strips && !rules_.featuredWildByBonusId.empty()) {
        if (*strips == FREE_SPIN_STRIPS)
            writeFeaturedWild();
    } else {
        return 0;
    }
    return 1;
}

// Reset

void CoinThrowsFeature::reset() {
    removeAnimations();
    clearState();
}

/// Only the current step's feature string can start a throw.
void CoinThrowsFeature::clearState() {
    symbolsToAnimateIdx_.clear();
    busy_ = false;
    featureWin_.reset();
    slotServer().SetFeatureData(Value());
}

// Brings back the symbols that throwCoins hid and detaches the callbacks before the clips go, so
// that no throw or landing from an abandoned spin can call showPrize later.
void CoinThrowsFeature::removeAnimations() {
    SendMessageExclude(Reels::SHOW_SYMBOLS);
    for (const Ref<Clip>& symbol : std::exchange(animationSymbols_, {}))
        symbol->cancelCallbacks(this);
    for (const Ref<Clip>& coin : std::exchange(animationCoins_, {}))
        killTweensOf(*coin);
    animationsLayer_->removeAllChildren();
}

// The throw

std::optional<int> CoinThrowsFeature::leadingNumber(std::string_view text) {
    // Takes digits only, without sign or decimal point: "25x3" gives 25 and "2.5" gives 2, while
    // "x25", "-5" and an empty text give nothing.
    const auto digits = std::ranges::find_if_not(text, [](char c) { return c >= '0' && c <= '9'; }) - text.begin();
    if (digits == 0)
        return std::nullopt;
    return toInt(toNumber(text.substr(0, digits)));
}

// Must run before the reels stop, since throwCoins depends on the cells and on busy_ set here.
void CoinThrowsFeature::detectCoins() {
    if (!shared().IsFreeRotating)
        return;
    const std::vector<int>& wheel = slotServer().GetWheel();
    // The wheel is one flat list, reel after reel. With a height of 3, cells 0 to 2 belong to reel
    // 0 and cells 12 to 14 to reel 4.
    for (int cell = 0; cell < static_cast<int>(wheel.size()); ++cell)
        if (wheel[cell] == SYMBOL_WITH_COIN && ArrayUtils::contains(FEATURE_WHEELS, cell / CSlots::Height()))
            symbolsToAnimateIdx_.push_back(cell);
    busy_ = symbolsToAnimateIdx_.size() >= 2;
    if (!busy_)
        return;
    // The number is a multiple of the full bet: 5 at a full bet of 20 makes a prize of 100.
    // Without a number the prize stays empty, and showPrize then shows the whole win.
    if (const std::optional<int> prize = leadingNumber(slotServer().GetFeatureData().text()))
        featureWin_ = *prize * slotServer().GetFullBet();
    // Stays in force until handOver sends UNPAUSE, so every path from here has to end there.
    SendMessageExclude(FreeSpins::PAUSE);
}

void CoinThrowsFeature::throwCoins() {
    const int rows = CSlots::Height();
    // The list is emptied as it is taken, so a cell is thrown from once.
    for (const int cell : std::exchange(symbolsToAnimateIdx_, {})) {
        Clip* symbol = findSpareAsset(MC_SYMBOL_WITH_COIN);
        if (symbol == nullptr) {
            logLine(concat(rules_.className, " can not find resource: ", MC_SYMBOL_WITH_COIN));
            continue;
        }
        symbol->setPosition(symbolPositions_.at(cell));
        symbol->gotoAndPlay(1);
        animationsLayer_->addChild(*symbol);
        animationSymbols_.emplace_back(symbol);
        // The coin leaves at the labelled frame of the symbol's animation, not at its start.
        symbol->onFrame(LABEL_THROW, this, [this, symbol] { flyCoin(*symbol); });
        symbol->onLastFrame(this, [symbol] { symbol->stop(); });
        // The reel counts from 0 but the row from 1: with a height of 3, cell 13 becomes reel 4,
        // row 2.
        SendMessageExclude(Reels::HIDE_ALONE_SYMBOL, {cell / rows, cell % rows + 1});
    }
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, SOUND_FEATURE_TO_WILD);
    // Without a symbol to throw from, no coin can land: the prize is shown at once.
    if (animationSymbols_.empty())
        showPrize();
}

void CoinThrowsFeature::flyCoin(Clip& symbol) {
    Clip* coin = findSpareAsset(MC_FLYING_COIN);
    if (coin == nullptr) {
        logLine(concat(rules_.className, " can not find resource: ", MC_FLYING_COIN));
        // Shows the prize only if no other coin is in the air to do so by landing. busy_ keeps it
        // to one time: when two symbols both fail to get a coin, the first call clears it and the
        // second does nothing.
        if (animationCoins_.empty() && busy_)
            showPrize();
        return;
    }
    animationCoins_.emplace_back(coin);
    animationsLayer_->addChild(*coin);
    // The flight lasts as many frames as the coin's clip has, so the length of the art sets the
    // speed.
    FlightPath(symbol.position(), rules_.targetPoint)
        .fly(this, *coin, Frames{static_cast<double>(coin->totalFrames())}, [this, coin] { land(*coin); });
}

// The last coin to land shows the prize. This relies on the coins being in the air together, as
// the symbols start in one loop and share one throw label; a coin that landed before another left
// would end the wait early.
void CoinThrowsFeature::land(Clip& coin) {
    std::erase_if(animationCoins_, [&coin](const Ref<Clip>& flying) { return flying.get() == &coin; });
    coin.removeFromParent();
    if (animationCoins_.empty())
        showPrize();
}

/// The HUD's win texts show the coin prize alone, while the spin keeps its whole win for what follows.
void CoinThrowsFeature::showPrize() {
    // Queries are answered as free from here on, though the free spins stay paused until handOver.
    busy_ = false;
    CSlotGameServerInterface& server = slotServer();
    const double spinWin = server.GetWin();
    if (featureWin_ && spinWin > *featureWin_) {
        // The win is swapped only for the length of this message. With a win of 150 and a prize of
        // 100 the HUD gets 100, and handOver must find 150 again to see that more is to come.
        server.SetWin(*featureWin_);
        SendMessageExclude(SlotStatsMessages::SHOW_WININGS);
        server.SetWin(spinWin);
    } else {
        SendMessageExclude(SlotStatsMessages::SHOW_WININGS);
    }
    handOver_ = callLater(this, DELAY_AFTER_COINS, [this] { handOver(); });
}

// Lifts the pause first, then chooses what follows. With no prize, or no win beyond it, the next
// free spin may start.
void CoinThrowsFeature::handOver() {
    SendMessageExclude(FreeSpins::UNPAUSE);
    if (!(featureWin_ && slotServer().GetWin() > *featureWin_)) {
        SendMessageExclude(FreeSpins::READY_TO_SPIN);
        return;
    }
    // A non-zero reply means that a module took up the win animation; if none did, the spin is
    // ended here.
    if (SendMessageExclude(CWinAnimationMessages::START_INIT) != 0)
        SendMessageExclude(FreeSpins::MANUAL_SHOW_MORE_SPINS);
    else
        SendMessageExclude(MessagesVO::END_SLOTS);
}

// The featured wild of a free-spin variant

std::optional<int> CoinThrowsFeature::featuredWild() const {
    // The range is checked before the table is read. In a table {0, 0, 0, 14, 18, 22, 26, 30}, id
    // 5 gives 22, id 2 gives none because its entry is 0, and id 8 lies past the end.
    const std::span<const int> table = rules_.featuredWildByBonusId;
    if (freeSpinsId_ <= 0 || freeSpinsId_ >= static_cast<int>(table.size()) || table[freeSpinsId_] == 0)
        return std::nullopt;
    return table[freeSpinsId_];
}

void CoinThrowsFeature::startFeaturedWild(const std::string& bonusId) {
    // Kept even when the id has no wild of its own, because writeFeaturedWild looks it up again at
    // each change to the free-spin strips.
    freeSpinsId_ = toInt(toNumber(bonusId));
    const std::optional<int> wild = featuredWild();
    if (!wild)
        return;
    // A run that is resumed shows the wilds of its restored reels as the variant's.
    if (slotServer().LastSpin["bonus"]["restore"].exists()) {
        const std::vector<int>& wheel = slotServer().GetWheel();
        for (int cell = 0; cell < static_cast<int>(wheel.size()); ++cell)
            if (wheel[cell] == SYMBOL_WILD || ArrayUtils::contains(rules_.featuredWildByBonusId, wheel[cell]))
                SendMessageExclude(Reels::CHANGE_SYMBOL, {cell, *wild});
    }
    // The loop above changes only cells already on the reels; the strips need the replacement in a
    // new run and a resumed one alike.
    writeFeaturedWild();
}

/// A change of strips reloads them from the configuration, which drops the replacement.
void CoinThrowsFeature::writeFeaturedWild() {
    const std::optional<int> wild = featuredWild();
    if (!wild)
        return;
    SendMessageExclude(SlotMoverMessages::CHANGE_REEL_SYMBOLS, {SYMBOL_WILD, *wild});
    logLine(concat(rules_.className, ": the plain wild became ", *wild, ", sequences were changed"));
}

} // namespace solvenna::engine
