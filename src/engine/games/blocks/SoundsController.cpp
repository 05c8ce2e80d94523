/*
 * Plays sounds by name in the mixer's groups and remembers each group it touches, so that dispose
 * can silence just those. Both ways of playing go through start, and every access to a group goes
 * through groupOf, which does the remembering. Fades and end callbacks belong to scope_, so
 * closing it ends them together.
 */
#include "engine/games/blocks/SoundsController.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoSounds.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <array>

namespace solvenna::engine {

namespace {

std::string nameOfGroup(int group) {
    static constexpr std::array NAMES{"SPIN",       "REEL_STOP",         "ANIMATIONS", "BG",   "MAIN_BG", "AUTOSPIN_BG",
                                      "WIN",        "LINE_ENUM",         "FSES",       "HUD",  "COLLECT", "SLOT_FIRE",
                                      "BONUS_GAME", "FREE_SPIN_AMBIENT", "FREE_SPIN",  "IDLE", "FEATURE", "FEATURE_BG",
                                      "RESPIN"};
    // The names must stand in the order of the group constants, counted from GROUP_SPIN. The
    // assertion catches a missing name, but not two that are swapped.
    static_assert(NAMES.size() == CSoundsList::GROUP_RESPIN - CSoundsList::GROUP_SPIN + 1);
    const int index = group - CSoundsList::GROUP_SPIN;
    return hasIndex(NAMES, index) ? concat("CSoundsList.GROUP_", NAMES[index]) : concat(group);
}

} // namespace

// Without an owner end_ has nothing to wait for, and the destructor does not call dispose, so the
// holder has to.
SoundsController::SoundsController(std::string logTag) : logTag_(std::move(logTag)) {}

SoundsController::SoundsController(Owner owner, std::string logTag)
    : logTag_(std::move(logTag)), end_(undoWith(owner, [this] { dispose(); })) {}

// An owner that outlives its member lets go of it.
SoundsController::~SoundsController() {
    end_.cancel();
}

CSoundManager& SoundsController::groupOf(int id) {
    return *groups_.try_emplace(id, sounds().GetGroup(id)).first->second;
}

CSoundChannel* SoundsController::start(int group, std::string_view name, bool looped) {
    CSoundManager& manager = groupOf(group);
    // A name that the mixer does not know is no error: nothing plays or is logged, and the caller
    // gets null.
    const auto record = std::ranges::find(sounds().sounds, name, &CCasinoSounds::SoundRecord::Name);
    if (record == sounds().sounds.end())
        return nullptr;
    CSoundChannel& channel = manager.Play(*record->Sound, {.looped = looped, .volume = manager.Volume()});
    logLine(concat(logTag_, " group: ", nameOfGroup(group), "\tvolume: ", manager.Volume(), " name: ", name));
    return &channel;
}

void SoundsController::play(int group, std::string_view name, bool looped) {
    start(group, name, looped);
}

bool SoundsController::playWithCallback(int group, std::string_view name, bool looped, Callback onEnd) {
    CSoundChannel* channel = start(group, name, looped);
    // The channel may have stopped by the time start returns; then no callback is attached.
    if (!channel || channel->isStopped())
        return false;
    channel->AddOnEndFunc(scope_, std::move(onEnd));
    return true;
}

void SoundsController::stopGroups(std::initializer_list<int> groups) {
    for (const int group : groups)
        groupOf(group).Reset();
}

void SoundsController::setGroupVolume(double volume, std::initializer_list<int> groups) {
    for (const int group : groups)
        groupOf(group).setVolume(volume);
}

void SoundsController::groupFadeIn(int group) {
    CSoundManager& manager = groupOf(group);
    // The group's present volume is the target of the fade, so set it before the call.
    const double volume = manager.Volume();
    manager.setVolume(0);
    tween(scope_, manager, FADE_TIME).range(0, volume, [&manager](double value) { manager.setVolume(value); });
}

void SoundsController::groupFadeOut(int group) {
    CSoundManager& manager = groupOf(group);
    const double volume = manager.Volume();
    // A group at 0.8 sinks to 0, is stopped, and only then returns to 0.8, so the old sounds are
    // not heard rising again. A sound started during the fade takes the lowered volume and stops
    // with the rest.
    tween(scope_, manager, FADE_TIME)
        .range(volume, 0, [&manager](double value) { manager.setVolume(value); })
        .then([&manager, volume] {
            manager.Reset();
            manager.setVolume(volume);
        });
}

bool SoundsController::isChannelsPresentInThisGroup(int group) {
    return groupOf(group).isChannelsPresent();
}

void SoundsController::dispose() {
    // The scope closes first, so no fade or end callback of this object can run while the groups
    // are reset. The map is emptied as well, so a second call finds nothing to silence.
    scope_.close();
    for (const auto& [id, manager] : std::exchange(groups_, {})) {
        killTweensOf(*manager);
        manager->Reset(false);
    }
}

} // namespace solvenna::engine
