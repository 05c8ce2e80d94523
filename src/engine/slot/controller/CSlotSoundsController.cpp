/*
 * Turns the messages of the spin cycle into sounds, each placed in a group that is stopped or set
 * in volume as a whole. init registers the controller in the game state, where the static calls
 * find it until dispose. Win sounds wait in a queue from which one is played. onSpinStart clears
 * the flag that processBigWins sets, and the hold which that call puts on the win display makes a
 * later checkWinTypeSound play the big-win sound. Free spins change which reel stops are heard,
 * and onFreeSpinsEnd undoes that.
 */
#include "engine/slot/controller/CSlotSoundsController.h"

#include "engine/basecore/CFader.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/EngineCore.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/tween/Tween.h"

namespace solvenna::engine {

namespace {

using Sounds = CSoundsList;

constexpr double NORMAL_VOLUME = 0.5;
constexpr double SMALLEST_WIN = 0.001;

// Weak, so that this state does not keep the controller alive; current() gives null once it has
// gone.
struct CurrentController {
    Weak<CSlotSoundsController> controller;
};

using BigWinSender = void (*)(double win, const Coupon& coupon, bool canDouble);

// Null for a type that has no lobby call here. HasBigWin tests for that, so processBigWins has a
// sender to pass on.
BigWinSender senderFor(std::string_view type) {
    if (type == CSlotServerResponseDefine::WIN_TYPE_BIG_WIN)
        return LobbyDataSender::sendUpBigWin;
    if (type == CSlotServerResponseDefine::WIN_TYPE_MEGA_BIG_WIN)
        return LobbyDataSender::sendUpMegaBigWin;
    if (type == CSlotServerResponseDefine::WIN_TYPE_EXTRA_BIG_WIN)
        return LobbyDataSender::sendUpExtraBigWin;
    return nullptr;
}

// A first win of 10 followed by cascade steps of 5 and 2.5 gives 17.5. Without a first win the
// server's plain win is the amount and the steps are not read.
double bigWinAmount(CSlotGameServerInterface& server) {
    if (!(server.getFirstWin() > 0))
        return server.GetWin();
    double total = server.getFirstWin();
    for (const CascadeStep& step : server.GetRecursionWin())
        total += step.win;
    return total;
}

std::string freeSpinSound(std::string_view name) {
    return concat(name, Sounds::state().useFreeSpinSoundPostfix ? Sounds::FREE_SPIN_ALT_POSFIX : "");
}

} // namespace

CSlotSoundsController* CSlotSoundsController::current() {
    const CurrentController* state = findGameState<CurrentController>();
    return state ? state->controller.get() : nullptr;
}

void CSlotSoundsController::addWinSound(double priority, int group, const std::string& name) {
    if (CSlotSoundsController* controller = current())
        controller->winSounds_.push_back({priority, group, name});
}

ISoundChannel* CSlotSoundsController::playWinSoundWithCallBack() {
    CSlotSoundsController* controller = current();
    if (!controller || controller->winSounds_.empty())
        return nullptr;
    const auto queue = std::exchange(controller->winSounds_, {});
    // min_element returns the first of equal minima: of the priorities 5, 3, 3 the second entry
    // plays.
    const auto winner = std::min_element(queue.begin(), queue.end(),
                                         [](const auto& a, const auto& b) { return a.priority < b.priority; });
    return sounds().PlayInGroup2(winner->group, winner->name);
}

void CSlotSoundsController::checkWinTypeSound() {
    if (!current())
        return;
    if (serverInterface().GetWin() > SMALLEST_WIN) {
        std::string name = Sounds::SMALL_WIN;
        if (params().hasSmallWinSoundsPool)
            appendText(name, runtime().random().below(Sounds::state().smallWinPool));
        addWinSound(SMALL_WIN_PRIORITY, Sounds::GROUP_WIN, name);
    }
    // processBigWins sets this hold, so it has to run before this call for a new big win to be
    // heard.
    if (shared().isWinPaused)
        sounds().PlayInGroup(Sounds::GROUP_WIN, Sounds::BIG_WIN);
}

bool CSlotSoundsController::HasBigWin(bool isJackpot) {
    if (!current() || shared().isCantStartBigWin || shared().IsFreeRotating || isJackpot ||
        EngineCore::state().testLaunch)
        return false;
    const CSlotGameServerInterface& server = serverInterface();
    return !server.GlobalLevelChanged && server.coupon.IsCoupon() && server.HasBigWin() &&
           senderFor(server.GetBigWinType()) != nullptr;
}

bool CSlotSoundsController::processBigWins(bool isJackpot) {
    // The order matters: HasBigWin is false without a controller, which keeps a null current()
    // from being dereferenced, and a spin that does not qualify leaves the flag unset.
    if (!HasBigWin(isJackpot) || std::exchange(current()->bigWinSent_, true))
        return false;
    CSlotGameServerInterface& server = serverInterface();
    // Before the event, from inside which the lobby may end the hold.
    shared().isWinPaused = true;
    LobbyDataSender::from(*current(), senderFor(server.GetBigWinType()), bigWinAmount(server), server.coupon,
                          server.GetBigWinDouble());
    return true;
}

void CSlotSoundsController::resetBGSound() {
    if (!current())
        return;
    sounds().StopGroup(Sounds::GROUP_BG);
    sounds().PlayInGroup(Sounds::GROUP_BG, Sounds::BG, true);
}

void CSlotSoundsController::init() {
    gameState<CurrentController>().controller = this;
}

void CSlotSoundsController::dispose() {
    // A controller that has been replaced must not unregister its successor.
    if (current() == this)
        gameState<CurrentController>().controller.reset();
    CSlotBaseController::dispose();
}

// The result tells whether the message was taken, not whether a sound played: a reel stop that
// stays silent still gives 1.
int CSlotSoundsController::ProcessMessage(const Envelope& msg) {
    if (msg.is(START_SOUNDS_ON_LOAD))
        fadeIn();
    else if (msg.is(MessagesVO::START_SLOTS))
        onSpinStart();
    else if (msg.is(MessagesVO::END_SLOTS))
        onSpinEnd();
    else if (const int* reel = msg.as(SlotMoverMessages::START_STOPPING))
        playReelStop(*reel);
    else if (const SilentReels* reels = msg.as(SET_REELS_NO_SOUND))
        setSilentReels(*reels);
    else if (msg.is(MessagesVO::START_FREE_ROTAION))
        onFreeSpinsStart();
    else if (msg.is(START_FREE_ROTAION_SOUND))
        playFreeSpinIntro();
    else if (msg.is(MessagesVO::END_FREE_ROTATION))
        onFreeSpinsEnd();
    else if (msg.is(MessagesVO::START_BONUS))
        sounds().StopGroup(Sounds::GROUP_MAIN_BG);
    else if (msg.is(MessagesVO::END_BONUS))
        playMainAmbient();
    else
        return 0;
    return 1;
}

void CSlotSoundsController::fadeIn() {
    // Two volumes are at work: the background group's, raised again here only in an ordinary start
    // with no paytable open, and the overall one, which climbs from 0 to 0.5 in every case. If a
    // paytable was open, CTablePage::back raises the group later.
    sounds().SetGroupVolume(Sounds::GROUP_BG, 0);
    if (shared().IsFreeRotating) {
        playFreeSpinIntro();
    } else if (!shared().IsBonus && SendMessageExclude(CTablePageMessages::IS_LIVE) == 0) {
        sounds().SetGroupVolume(Sounds::GROUP_BG, NORMAL_VOLUME);
        playMainAmbient();
    }
    updater().add<CFader>(
        START_SOUNDS_FADE, [](double volume) { sounds().setVolume(volume); }, 0, NORMAL_VOLUME, FADE_TIME);
}

void CSlotSoundsController::playMainAmbient() {
    // A bonus that ends inside another may have started it already.
    sounds().StopGroup(Sounds::GROUP_MAIN_BG);
    sounds().PlayInGroup(Sounds::GROUP_MAIN_BG, Sounds::MAIN_AMBIENT_SOUND, true);
}

void CSlotSoundsController::onSpinStart() {
    bigWinSent_ = false;
    // A tween still running on the group would go on altering the volume that playSpinSound sets.
    killTweensOf(sounds().GetGroup(Sounds::GROUP_SPIN));
    if (shared().IsAutoStart)
        autoMode_ = true;
    else if (!shared().IsFreeRotating)
        playSpinSound();
}

void CSlotSoundsController::playSpinSound() {
    sounds().StopGroup(Sounds::GROUP_SPIN);
    sounds().SetGroupVolume(Sounds::GROUP_SPIN, NORMAL_VOLUME);
    const BonusGameVO* bonus = Generator::generateBonusGame();
    if (bonus && bonus->Type == BonusGameTypes::RESPIN && sounds().HasSound(Sounds::RESPIN_BG)) {
        sounds().PlayInGroup(Sounds::GROUP_SPIN, Sounds::RESPIN_BG);
    } else if (SendMessageExclude(SlotReelsMessages::IS_TURBO) == 0) {
        std::string name = Sounds::SPIN_BG_PREFIX;
        if (params().hasSpinBgSoundsPool)
            appendText(name, Sounds::getSpinBgId());
        sounds().PlayInGroup(Sounds::GROUP_SPIN, name);
    }
}

void CSlotSoundsController::onSpinEnd() {
    // The flag is taken only once autoplay is off, so the autospin background lasts through the
    // series and stops at the first spin end after it.
    if (!shared().IsAutoStart && std::exchange(autoMode_, false))
        sounds().StopGroup(Sounds::GROUP_AUTOSPIN_BG);
}

void CSlotSoundsController::playReelStop(int reel) {
    const auto& reels = game().ReelSounds;
    if (ArrayUtils::contains(silentReels_, reel) || !hasIndex(reels, reel) || reels[reel].empty())
        return;
    // The first entry whose symbol landed as a scatter rule asks decides the matter: it returns
    // even in turbo, where it stays silent, so the plain stop is not played in its place.
    for (const ReelSoundVO& sound : reels[reel]) {
        if (sound.Src.empty() || !symbolStopSounds_ || sound.Symbol == -1 || !isScatterStop(reel, sound.Symbol))
            continue;
        if (SendMessageExclude(SlotReelsMessages::IS_TURBO) == 0)
            sounds().PlayInGroup(Sounds::GROUP_REEL_STOP, sound.Src);
        return;
    }
    // The last entry serves as the plain stop, even when it names a symbol.
    if (const std::string& plain = reels[reel].back().Src; !plain.empty() && isPlainStopHeard(reel))
        sounds().PlayInGroup(Sounds::GROUP_REEL_STOP, plain);
}

/// Reels that stop together sound as one, and a symbol highlight may sound in a reel's place.
bool CSlotSoundsController::isPlainStopHeard(int reel) {
    // In a joint turbo stop the middle reel speaks for all, reel 2 of 5, and a stop animation
    // anywhere silences it. Otherwise only an animation on the same reel does.
    if (shared().isTurbo && SendMessageExclude(SlotReelsMessages::IS_JOINT_REELS_STOP) != 0)
        return reel == CSlots::Width() / 2 &&
               SendMessageExclude(SymbolHighlightMessages::THERE_ARE_STOP_ANIMATIONS) == 0;
    return SendMessageExclude(SymbolHighlightMessages::THERE_IS_STOP_ANIMATION_ON_REEL, reel) == 0;
}

// Counts in the window of this reel alone, so a rule with Count 2 needs the symbol twice on one
// reel.
bool CSlotSoundsController::isScatterStop(int reel, int symbol) const {
    const std::vector<int> window = CSlots::windowOf(serverInterface().GetWheel(), reel);
    const auto shown = std::count(window.begin(), window.end(), symbol);
    const auto& rules = game().ScatterStop;
    return std::any_of(rules.begin(), rules.end(), [&](const FireRuleVO& rule) {
        return ArrayUtils::contains(rule.Symbols, symbol) && rule.Count <= shown &&
               ArrayUtils::contains(rule.Reels, reel);
    });
}

// Nothing clears the list, a single reel is added to it, and a list replaces it. With reel 1
// silent, sending 3 silences 1 and 3, and then sending the list {0} leaves just 0.
void CSlotSoundsController::setSilentReels(const SilentReels& reels) {
    if (!reels)
        silentReels_.clear();
    else if (const int* reel = std::get_if<int>(&*reels))
        silentReels_.push_back(*reel);
    else
        silentReels_ = std::get<std::vector<int>>(*reels);
}

bool CSlotSoundsController::areFreeSpinsAlternative() const {
    const std::string id = serverInterface().GetBonusId();
    return !id.empty() && ArrayUtils::contains(params().FreespinAlternativeIDs, toNumber(id));
}

void CSlotSoundsController::onFreeSpinsStart() {
    sounds().StopGroup(Sounds::GROUP_MAIN_BG);
    // playReelStop then passes over the symbol entries and falls back on the plain stop.
    if (areFreeSpinsAlternative())
        symbolStopSounds_ = false;
    if (const BonusGameVO* bonus = Generator::generateBonusGame(); bonus && !bonus->ReelsNoSound.empty())
        silentReels_ = bonus->ReelsNoSound;
}

void CSlotSoundsController::onFreeSpinsEnd() {
    playMainAmbient();
    silentReels_.clear();
    symbolStopSounds_ = true;
}

void CSlotSoundsController::playFreeSpinIntro() {
    constexpr int GROUP = Sounds::GROUP_FREE_SPIN_AMBIENT;
    // Set before the first freeSpinSound call and read again when the ambient starts, so that both
    // use the same variant.
    Sounds::state().useFreeSpinSoundPostfix = areFreeSpinsAlternative();
    sounds().SetGroupVolume(Sounds::GROUP_BG, 0);
    const int askedVolume = SendMessageExclude(GET_GROUP_VOLUME, GROUP);
    sounds().SetGroupVolume(GROUP, askedVolume != 0 ? askedVolume : NORMAL_VOLUME);
    if (ISoundChannel* intro = sounds().PlayInGroup2(GROUP, freeSpinSound(Sounds::FREE_SPIN_INTRO)))
        intro->AddOnEndFunc(this, [this] { playFreeSpinAmbient(); });
    else
        playFreeSpinAmbient();
}

void CSlotSoundsController::playFreeSpinAmbient() {
    constexpr int GROUP = Sounds::GROUP_FREE_SPIN_AMBIENT;
    // Cleared before the group is stopped, so that stopping the intro cannot lead back here
    // through its end function.
    sounds().GetGroup(GROUP).ClearCallbacks();
    std::string id = serverInterface().GetBonusId();
    if (id.empty() && (shared().IsGiftFreeRotatingFromLobby || shared().IsFreeRotatingFromLobby))
        id = GIFT_BONUS_ID;
    // Bonus id 7 looks for the ambient name followed by 7, as a sound or in the game's mapping.
    // The alternative postfix applies only to the shared sound it falls back on.
    const std::string own = Sounds::FREE_SPIN_AMBIENT + id;
    const bool hasOwn = !id.empty() && (sounds().HasSound(own) || game().SoundsMapping.contains(own));
    sounds().StopGroup(GROUP);
    sounds().PlayInGroup(GROUP, hasOwn ? own : freeSpinSound(Sounds::FREE_SPIN_AMBIENT), true);
}

} // namespace solvenna::engine
