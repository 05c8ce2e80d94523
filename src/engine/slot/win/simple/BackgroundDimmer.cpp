/*
 * Lowers the background music while wins are shown and brings it back afterwards, with a separate
 * silence for a hidden display. dim and silence note the group volumes, and restore and resume
 * fade back towards them. The flags dimmed_ and silenced_ are independent, so resume can return to
 * the dimmed level.
 */
#include "engine/slot/win/simple/BackgroundDimmer.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/slot/vo/GameVO.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr int MUSIC_GROUPS[] = {CSoundsList::GROUP_AUTOSPIN_BG, CSoundsList::GROUP_FREE_SPIN_AMBIENT,
                                CSoundsList::GROUP_FEATURE_BG, CSoundsList::GROUP_MAIN_BG};
/// These fall silent while the display is hidden.
constexpr int SPIN_MUSIC_GROUPS[] = {CSoundsList::GROUP_AUTOSPIN_BG, CSoundsList::GROUP_FREE_SPIN_AMBIENT};

double dimmedVolume(int group) {
    const GameParams& params = gameParams();
    double configured = 0;
    // A configured value counts only in its own mode and above 0. With 0.3 for autospins, that
    // group goes to 0.3 during autoplay and to SOUND_BG_MUTED otherwise, as the main music does in
    // every case.
    if (group == CSoundsList::GROUP_AUTOSPIN_BG && shared().IsAutoStart)
        configured = params.mutedBackgroundSoundValueOnAutospins;
    else if (group == CSoundsList::GROUP_FREE_SPIN_AMBIENT && shared().IsFreeRotating)
        configured = params.mutedBackgroundSoundValueOnFreespins;
    else if (group == CSoundsList::GROUP_FEATURE_BG)
        configured = params.mutedBackgroundSoundValueOnFeature;
    return configured > 0 ? configured : BackgroundDimmer::SOUND_BG_MUTED;
}

} // namespace

void BackgroundDimmer::dim() {
    storeVolumes();
    dimmed_ = true;
    fadeDown();
}

void BackgroundDimmer::restore() {
    // Makes repeated calls harmless, which matters because the display calls this after each line
    // and again on disposal.
    if (!std::exchange(dimmed_, false))
        return;
    sounds().StopGroup(CSoundsList::GROUP_ANIMATIONS);
    for (const int group : MUSIC_GROUPS)
        fadeUp(group);
}

void BackgroundDimmer::silence() {
    if (volumes_.empty())
        storeVolumes();
    silenced_ = true;
    sounds().SetGroupVolume(CSoundsList::GROUP_ANIMATIONS, 0);
    for (const int group : SPIN_MUSIC_GROUPS)
        sounds().fadeGroupVolume(group, DEFAULT_FADE_OUT_GROUP_VOLUME_DURATION, 0);
}

void BackgroundDimmer::resume() {
    if (!std::exchange(silenced_, false))
        return;
    // dim notes the volumes before it sets dimmed_, so the lookup cannot fail here.
    sounds().SetGroupVolume(CSoundsList::GROUP_ANIMATIONS, dimmed_ ? volumes_.at(CSoundsList::GROUP_ANIMATIONS) : 1);
    if (dimmed_) {
        fadeDown();
        return;
    }
    for (const int group : SPIN_MUSIC_GROUPS)
        fadeUp(group);
}

/// What was noted before a silence stays: the volumes of that time are not the true ones.
void BackgroundDimmer::storeVolumes() {
    // try_emplace keeps the first value noted for each group, so a later call cannot replace it
    // with a lowered one.
    volumes_.try_emplace(CSoundsList::GROUP_ANIMATIONS, sounds().GetGroup(CSoundsList::GROUP_ANIMATIONS).Volume());
    for (const int group : MUSIC_GROUPS)
        volumes_.try_emplace(group, sounds().GetGroup(group).Volume());
}

void BackgroundDimmer::fadeDown() {
    for (const int group : MUSIC_GROUPS)
        sounds().fadeGroupVolume(group, DEFAULT_FADE_OUT_GROUP_VOLUME_DURATION, dimmedVolume(group));
}

void BackgroundDimmer::fadeUp(int group) const {
    // Takes the louder of the noted and current volumes, so a fade up never lowers a group: noted
    // 0.5 and current 0.8 give 0.8.
    const double volume = std::max(volumes_.at(group), sounds().GetGroup(group).Volume());
    sounds().fadeGroupVolume(group, DEFAULT_FADE_IN_GROUP_VOLUME_DURATION, volume);
}

} // namespace solvenna::engine
