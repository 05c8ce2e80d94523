/*
 * Plays a clip over the reels when the leading ones are full of the symbol at the wheel's first
 * place, or when a scatter win is announced. The last reel's stop or the closing of the big-win
 * window leads to scanReels, ADD_SCATTER to showScatter, and both end in play. While running_ is
 * set no other clip starts, and pause checks are answered with 1. The end of a clip hands the game
 * on: to the meter or the HUD after full reels, to the bonus after a scatter.
 */
#include "engine/games/features/common/ExtendedSymbol.h"

#include "engine/Tweens.h"
#include "engine/basecore/loader/CLoadManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/EngineCore.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/AutoCodedClassLoader.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/ConstantsVO.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view CLIP_PREFIX = "ExtAni_";
constexpr std::string_view SCATTER_CLIP = "ExtAni_1";
/// The only free spins in which symbols expand.
constexpr std::string_view EXPANDING_FREE_SPINS_ID = "4";
constexpr double SCATTER_VOLUME = 0.75;
constexpr double MONEY_TOLERANCE = 0.001;

bool isBigWin() {
    // The tolerance takes in a win that rounding has left just short: with a bet of 0.3 and a rate
    // of 10, 2.9999 passes for 3. A test launch has no big wins.
    return !EngineCore::state().testLaunch &&
           slotServer().GetWin() + MONEY_TOLERANCE >= slotServer().GetFullBet() * gameParams().BigWinRate;
}

/// How many reels from the first are full of the symbol; 0 when the reel after them shows it too.
int runLength(const std::vector<int>& wheel, int symbol) {
    // With three rows and symbol 7, reels of 7 7 7, 7 7 7 and 4 5 6 give 2. Were the third 4 7 6,
    // its count of 1 would give 0. A first reel that is not full gives 0 as well.
    for (int reel = 0; reel < CSlots::Width(); ++reel) {
        const auto count = std::ranges::count(CSlots::windowOf(wheel, reel), symbol);
        if (count < CSlots::Height())
            return count == 0 ? reel : 0;
    }
    return CSlots::Width();
}

} // namespace

ExtendedSymbol::ExtendedSymbol(CSlots& reelsView, Container& layer) : reelsView_(reelsView), layer_(layer) {}

Ref<AutoCodedClassLoader> loadExtraLibrary(CModule& owner, const std::string& name) {
    if (name.empty())
        return nullptr;
    const auto report = [](const std::string& file) { EngineCore::debugOut("file " + file + " unable to load"); };
    const CCasinoConfig& config = *shared().CasinoConfig;
    // The lookup uses the name in lower case, the report the name as given. An empty name has
    // already gone back as null without a report.
    if (const std::optional<std::string> url = config.tryContentUrl(toLower(name)))
        return make<AutoCodedClassLoader>(&owner, *make<CLoadManager>(&owner, config.MaxLoad, Callback{}), *url,
                                          report);
    report(name);
    return nullptr;
}

void ExtendedSymbol::init() {
    classes_ = loadExtraLibrary(*this, params().ExtraSrc);
}

int ExtendedSymbol::ProcessMessage(const Envelope& msg) {
    if (msg.is(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE))
        return running_;
    if (msg.is(ADD_SCATTER))
        return running_ || showScatter();

    if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        // A big win's turn comes when the lobby has closed its window.
        if ((!shared().IsFreeRotating || serverInterface().GetBonusId() == EXPANDING_FREE_SPINS_ID) && !isBigWin())
            scanReels();
    } else if (const auto* window = msg.as(MessagesVO::FROM_CLIENT_UNLOCK_SPACE)) {
        if (*window == ConstantsVO::SPECIAL_WIN)
            scanReels();
    } else if (msg.isAnyOf(DESTROY, CWinAnimationMessages::DESTROY, MessagesVO::START_SLOTS)) {
        clear();
    } else {
        return msg.is(ExtendedSymbolMessages::IS_LIVE);
    }
    return 1;
}

void ExtendedSymbol::scanReels() {
    const std::vector<int>& wheel = serverInterface().GetWheel();
    if (running_ || wheel.empty() || wheel.front() <= 0)
        return;
    const int symbol = wheel.front();
    const int reels = runLength(wheel, symbol);
    // For symbol 7, postfix B and two reels the clip is ExtAni_7B_2, while the meter is told 7_2,
    // without the postfix. The art decides which runs count: without a clip of that name the HUD
    // is left as it is.
    const Ref<Clip> clip =
        reels > 0 ? findClip(concat(CLIP_PREFIX, symbol, shared().symbolPostfix, "_", reels)) : nullptr;
    if (!clip)
        return;
    // From here on the HUD depends on the clip's end, where either the meter or RESTORE_STATE
    // gives it back.
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    play(*clip, [this, arrow = concat(symbol, "_", reels)] {
        // It is the meter that gives the HUD back, in a game that has one.
        if (SendMessageExclude(CollectEbbenhallFeatureMessages::HIGHLIGHT, arrow) == 0)
            SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    });
}

/// False without the art: the win display then shows the scatters as usual.
bool ExtendedSymbol::showScatter() {
    const Ref<Clip> clip = findClip(SCATTER_CLIP);
    if (!clip)
        return false;
    // The bonus is asked for only when the clip has ended, and whatever is left of the win sound
    // is cut off then.
    play(*clip, [this] {
        SendMessageExclude(BonusGameHolderMessages::START);
        sounds().StopGroup(CSoundsList::GROUP_WIN);
    });
    sounds().SetGroupVolume(CSoundsList::GROUP_WIN, SCATTER_VOLUME);
    sounds().PlayInGroup(CSoundsList::GROUP_WIN, CSoundsList::SCATTER_WIN);
    return true;
}

Ref<Clip> ExtendedSymbol::findClip(std::string_view name) const {
    return ResourcesManager::getRes(name, classes_);
}

void ExtendedSymbol::play(Clip& clip, Callback onEnd) {
    running_ = true;
    clip.setPosition(reelsView_->getReelPos(1));
    // This reference keeps the clip alive after clear has emptied the layer, so the callback below
    // can still use it.
    followed_.emplace_back(place(this, *layer_, clip));
    clip.playOnce(this, [this, &clip, onEnd] {
        std::erase_if(followed_, [&](const Ref<Clip>& each) { return each.get() == &clip; });
        // Reset before onEnd, whose messages may bring a pause check back here while the clip is
        // already over.
        running_ = false;
        onEnd();
    });
}

void ExtendedSymbol::clear() {
    running_ = false;
    killTweensWithin(layer_);
    layer_->removeAllChildren();
}

} // namespace solvenna::engine
