/*
 * Chooses and plays what is heard while wins are on show. `chooseWinSound` must run before
 * `playWinSound`, which plays the name it stored. A line of the first pass goes through
 * `playLineSound`, which tries the symbol's own sound and falls back to a plain one, both by way
 * of the queue in `CSlotSoundsController`. The win sound and the ticks skip that queue and carry
 * the display as their owner. All of them depend on group volumes, so a change to one group's
 * volume affects whatever plays in it next.
 */
#include "engine/slot/win/winanimation/WinDisplaySounds.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/winanimation/CWinAnimation.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr double QUIET_VOLUME = 0.125;
/// In these games the win sounds stay loud throughout.
constexpr std::string_view LOUD_GAMES[] = {"ruskabel", "blenhook", "dravoline", "thornquay"};

// The order of the names is the order of preference. An empty result means that the game has none
// of them, and callers take it as "no such sound".
std::string firstPresent(std::initializer_list<std::string> names) {
    for (const std::string& name : names)
        if (sounds().HasSound(name))
            return name;
    return {};
}

// The first case that applies decides, even when it finds nothing: in a free rotation without
// either sound the bonus is not looked at, and the empty result leaves the small win sound in
// place.
std::string specialWinSound(bool hasScatterWin) {
    if (shared().IsFreeRotationActive)
        return firstPresent({CSoundsList::FREESPIN_WIN_SOUND, CSoundsList::AUTOSPIN_WIN_SOUND});
    if (const BonusGameVO* bonus = Generator::generateBonusGame(); bonus && hasScatterWin)
        return bonusWinSound(*bonus);
    if (shared().IsAutoStart || gameParams().hasInroWinAnis)
        return firstPresent({CSoundsList::AUTOSPIN_WIN_SOUND});
    return {};
}

/// `symbol` is what follows "Symbol" in the sound's name.
double priorityOf(std::string_view symbol) {
    if (ArrayUtils::contains(gameParams().Wild, toInt(symbol)))
        return CSlotSoundsController::WILD_SYMBOL_PRIORITY;
    if (ArrayUtils::contains(gameParams().Scatter, toInt(symbol)))
        return CSlotSoundsController::SCATTER_SYMBOL_PRIORITY;
    // Matches one character followed by "_time": "7_time" does, while "12_time" leaves "2_time"
    // and counts as regular. The test for empty comes first because `substr(1)` throws on an empty
    // view.
    if (!symbol.empty() && symbol.substr(1) == "_time")
        return CSlotSoundsController::FEATURE_SYMBOL_PRIORITY;
    return CSlotSoundsController::REGULAR_SYMBOL_PRIORITY;
}

ISoundChannel* playThroughQueue(double priority, const std::string& name) {
    CSlotSoundsController::addWinSound(priority, CSoundsList::GROUP_WIN, name);
    return CSlotSoundsController::playWinSoundWithCallBack();
}

} // namespace

std::string bonusWinSound(const BonusGameVO& bonus) {
    if (bonus.Type == BonusGameTypes::FREESPIN || bonus.Type == BonusGameTypes::CLICK_ME)
        return firstPresent({CSoundsList::SCATTER_WIN});
    return firstPresent({CSoundsList::BONUS_WIN + bonus.Id, CSoundsList::BONUS_WIN});
}

void WinDisplaySounds::chooseWinSound(bool hasScatterWin) {
    winSound_ = CSoundsList::SMALL_WIN;
    if (gameParams().hasSmallWinSoundsPool)
        appendText(winSound_, CSoundsList::getSmallWinId());
    if (std::string special = specialWinSound(hasScatterWin); !special.empty())
        winSound_ = std::move(special);
}

void WinDisplaySounds::playWinSound() const {
    if (gameParams().playSmallWinInFreeSpins || !shared().IsFreeRotating)
        sounds().PlayInGroup(display_, CSoundsList::GROUP_WIN, winSound_);
}

bool WinDisplaySounds::playLineSound(const std::vector<std::string>& names) {
    // An earlier line's sound may have left the group at 0.125 when it ended, so the volume goes
    // back to 0.75 before anything new starts.
    raiseWinVolume();
    return (!names.empty() && playSymbolSound(names.front())) || playPlainLineSound();
}

bool WinDisplaySounds::playSymbolSound(const std::string& name) {
    constexpr std::string_view PREFIX = CSoundsList::SYMBOL_PREFIX;
    // A name that holds no symbol only releases what the queue holds.
    const std::size_t at = name.find(PREFIX);
    // Text ahead of the prefix is dropped, since the name to play is rebuilt from the prefix and
    // what follows it: "Symbol7" gives "7", whose priority is then looked up.
    const std::string symbol = at == std::string::npos ? "" : name.substr(at + PREFIX.size());
    ISoundChannel* channel = at != std::string::npos ? playThroughQueue(priorityOf(symbol), concat(PREFIX, symbol))
                                                     : CSlotSoundsController::playWinSoundWithCallBack();
    // Without a channel there is no end to wait for. The flag is captured as a shared pointer and
    // read when the sound ends, so a spin that starts in between still counts.
    if (channel && gameParams().isPlyingSmallWinOnce && !ArrayUtils::contains(LOUD_GAMES, shared().Game->game_id))
        // Held by the mixer: a display removed before the next spin still quiets the wins once the sound ends.
        channel->AddOnEndFunc(&sounds(), [started = spinStarted_] {
            if (!*started)
                sounds().SetGroupVolume(CSoundsList::GROUP_WIN, QUIET_VOLUME);
        });
    return channel != nullptr;
}

bool WinDisplaySounds::playPlainLineSound() {
    // The HUD group is silenced even when the cases below choose to play nothing.
    sounds().StopGroup(CSoundsList::GROUP_HUD);
    if (toInt(slotServer().GetBonusId()) > 1 || gameParams().isCascading())
        return false;
    if (!gameParams().isPlyingSmallWinOnce)
        return playThroughQueue(CSlotSoundsController::SMALL_WIN_PRIORITY, CSoundsList::SMALL_WIN);
    // The test comes first so that a game showing its wins once per spin doesn't even queue the
    // sound.
    return !gameParams().WinShowOneTimeInSpin &&
           playThroughQueue(CSlotSoundsController::LOWEST_PRIORITY, CSoundsList::LINE_WIN_ENUM);
}

void WinDisplaySounds::playLineTick() const {
    sounds().SetGroupVolume(CSoundsList::GROUP_LINE_ENUM, QUIET_VOLUME);
    sounds().PlayInGroup(display_, CSoundsList::GROUP_LINE_ENUM, CSoundsList::LINE_WIN_ENUM);
}

void WinDisplaySounds::playExpansionSounds() {
    // These are started without an owner, unlike the win sound and the ticks, so they aren't tied
    // to the display.
    for (const ExtSymbolVO& entry : ArrayUtils::concatSafe(shared().Game->ExtSymbols, shared().Game->StackSymbols))
        sounds().PlayInGroup(CSoundsList::GROUP_ANIMATIONS, entry.Snd);
}

void WinDisplaySounds::raiseWinVolume() {
    sounds().SetGroupVolume(CSoundsList::GROUP_WIN, CWinAnimation::GROUP_WIN_DEFAULT_VOLUME);
}

} // namespace solvenna::engine
