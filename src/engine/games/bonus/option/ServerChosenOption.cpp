/*
 * Gets the option from a request or a saved reply, bounds it, and releases the callbacks that
 * waited for it. Both ways build the scene first, so what setUp passes to whenChosen is queued or
 * run at once, depending on whether the option is in.
 */
#include "engine/games/bonus/option/ServerChosenOption.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr int FIRST_OPTION = 1;
constexpr int INIT_STEP = 0;

} // namespace

void ServerChosenOption::onInit() {
    step = INIT_STEP;
    setUpOrLog();
    host().GetBonusData(FIRST_OPTION, step, this, [this](const Value& reply) { choose(reply); });
    startSounds();
}

void ServerChosenOption::Restore(const Value& document) {
    setUpOrLog();
    choose(document["bonus"]["restore"]);
    startSounds();
}

void ServerChosenOption::setUpOrLog() {
    // A scene that lacks some of its art still shows what it has, and the player can still reach the prize.
    try {
        setUp();
    } catch (const Error& error) {
        logLine(concat("The bonus scene is incomplete: ", error.what()));
    }
}

void ServerChosenOption::startSounds() const {
    host().SoundSetGroupVolume(CSoundsList::GROUP_BG, MUSIC_VOLUME);
    playMusicThenLoop(INTRO_SOUND, LOOP_SOUND);
}

void ServerChosenOption::choose(const Value& reply) {
    option_ = reply["data"][rules_.key].integer();
    // With a count of 6, options 0 to 5 pass. The flag stays set even when the fallback replaces
    // the option.
    outOfRange_ = option_ < 0 || option_ >= rules_.count;
    if (outOfRange_) {
        logLine(OUT_OF_RANGE);
        option_ = rules_.fallback.value_or(option_);
    }
    chosen_ = true;
    onChosen(reply);
    // Moved out before the calls, so the loop runs over a list that no callback can change.
    auto waiting = std::move(waiting_);
    for (Callback& callback : waiting)
        callback();
}

void ServerChosenOption::whenChosen(Callback callback) {
    if (chosen_)
        return callback();
    waiting_.push_back(std::move(callback));
}

} // namespace solvenna::engine
