/*
 * Finds sounds by name and plays them in numbered groups, each with a `CSoundManager` of its own.
 * A request to play is refused if the group is blocked; otherwise the group is fetched or made,
 * the name goes through `soundsMap`, and the result is looked up among the registered records.
 * Groups appear on first use and take their mute state from one of two switches, background or
 * general. Stops, fades and mutes act on groups, not on names.
 */
#include "engine/core/CCasinoSounds.h"

#include "engine/Tweens.h"
#include "engine/basecore/utils/CMisc.h"
#include "engine/core/CCasinoShared.h"
#include "platform/core/Strings.h"
#include "platform/core/Undo.h"
#include "platform/movie/Clip.h"

#include <memory>

namespace solvenna::engine {

namespace {

bool isBackground(int group) {
    const auto& groups = CCasinoSounds::BG_GROUPS;
    return std::find(std::begin(groups), std::end(groups), group) != std::end(groups);
}

} // namespace

CCasinoSounds& sounds() {
    return *shared().CasinoSounds;
}

bool CCasinoSounds::PushSound(const Ref<Sound>& sound, std::string_view name, std::string_view extension,
                              std::vector<SampleFrame> decoded) {
    if (!sound || findSound(name))
        return false;
    const auto resource = make<CSound>(extension, std::move(decoded));
    resource->InitSound(*sound);
    // Inside the class, `sounds` is this list of records and hides the free function of the same
    // name.
    sounds.push_back({std::string(name), resource});
    return true;
}

// Takes a single step: with "a" to "b" and "b" to "c", asking for "a" plays "b". An empty target
// counts as no entry. The view points into the map or the caller's text, so it must be used before
// either changes.
std::string_view CCasinoSounds::renamed(std::string_view name) const {
    const auto entry = soundsMap.find(name);
    return entry == soundsMap.end() || entry->second.empty() ? name : entry->second;
}

CSound* CCasinoSounds::findSound(std::string_view name) const {
    const SoundRecord* record = CMisc::FindObjectInArray(sounds, &SoundRecord::Name, name);
    return record ? record->Sound.get() : nullptr;
}

Milliseconds CCasinoSounds::GetSoundTime(std::string_view name) const {
    const CSound* sound = findSound(renamed(name));
    return sound && sound->Snd() ? sound->Snd()->length() : Milliseconds::zero();
}

CSoundChannel* CCasinoSounds::PlayInGroup2(int group, std::string_view name, bool looped) {
    // Tested before `GetGroup`, so a refused request makes no group. An unknown name is noticed
    // only after the group has been made.
    if (blocked_.contains(group))
        return nullptr;
    CSoundManager& manager = GetGroup(group);
    CSound* sound = findSound(renamed(name));
    return sound ? &manager.Play(*sound, {.looped = looped}) : nullptr;
}

bool CCasinoSounds::PlayInGroup(Owner owner, int group, std::string_view name, bool looped) {
    return !owner.scope().isClosed() && PlayInGroup(group, name, looped);
}

CSoundChannel* CCasinoSounds::PlayInGroup2(Owner owner, int group, std::string_view name, bool looped) {
    // The stop is registered before the sound starts: an owner that has ended keeps no undo, and so hears nothing.
    const auto playing = std::make_shared<Weak<CSoundChannel>>();
    // The channel does not exist yet, so the undo reaches it through a shared slot that is filled
    // further down. The slot is weak because the channel may be gone by the time the owner ends.
    const Undo stop = undoWith(owner, [playing] {
        if (*playing)
            (*playing)->Stop(false);
    });
    if (!stop.isActive())
        return nullptr;
    CSoundChannel* channel = PlayInGroup2(group, name, looped);
    // A channel can come back already stopped. Nothing is then left for the owner's end to stop,
    // so the undo is dropped.
    if (!channel || channel->isStopped()) {
        stop.cancel();
        return channel;
    }
    *playing = Weak<CSoundChannel>(channel);
    // A sound that ends first lets its owner go: the channel's scope closes when it stops.
    undoWith(*channel, [stop] { stop.cancel(); });
    return channel;
}

Connection CCasinoSounds::playThen(int group, std::string_view name, Owner owner, Callback onEnd) {
    // A blocked group and an unknown sound both give null and take the path below, so a caller
    // that waits for the end is not left hanging.
    if (CSoundChannel* channel = PlayInGroup2(group, name))
        return channel->AddOnEndFunc(owner, std::move(onEnd));
    return skipWait(concat("the sound \"", name, "\""), owner, std::move(onEnd));
}

CSoundManager* CCasinoSounds::findGroup(int group) const {
    const GroupEntry* entry = CMisc::FindObjectInArray(groups_, &GroupEntry::Idx, group);
    return entry ? entry->SoundManager.get() : nullptr;
}

CSoundManager& CCasinoSounds::GetGroup(int group) {
    if (CSoundManager* known = findGroup(group))
        return *known;
    const auto manager = make<CSoundManager>();
    // Without this, a group first used after a mute would be heard.
    manager->setMute(isBackground(group) ? muteBg_ : mute_);
    groups_.push_back({group, manager});
    return *manager;
}

bool CCasinoSounds::isChannelsPresentInThisGroup(int group) const {
    const CSoundManager* manager = findGroup(group);
    return manager && manager->isChannelsPresent();
}

bool CCasinoSounds::SetGroupVolume(int group, double volume, bool isMaxPossibleValue) {
    if (blocked_.contains(group))
        return false;
    // Asked before `GetGroup`, which would make the group and hide that it was new. The volume is
    // set in either case.
    const bool existed = findGroup(group) != nullptr;
    CSoundManager& manager = GetGroup(group);
    // With the flag, 0.5 becomes both the maximum and the volume, so the group plays at 0.25.
    if (isMaxPossibleValue)
        manager.setMaxVolume(volume);
    manager.setVolume(volume);
    return existed;
}

// A group made later does not take on this volume, as it would a mute.
void CCasinoSounds::setVolume(double volume) {
    for (const GroupEntry& entry : groups_)
        entry.SoundManager->setVolume(volume);
}

template <class Length>
void CCasinoSounds::fade(int group, Length duration, double toValue) {
    CSoundManager* manager = findGroup(group);
    if (!manager || blocked_.contains(group))
        return;
    // Two tweens of one manager would both write its volume, so the old one ends first. The new
    // one sets out from the volume reached so far.
    killTweensOf(manager);
    tween(this, manager, duration)
        .property(
            "volume", [manager] { return manager->Volume(); }, [manager](double volume) { manager->setVolume(volume); },
            toValue);
}

void CCasinoSounds::fadeGroupVolume(int group, Seconds duration, double toValue) {
    fade(group, duration, toValue);
}

void CCasinoSounds::fadeGroupVolume(int group, Frames duration, double toValue) {
    fade(group, duration, toValue);
}

bool CCasinoSounds::StopGroup(int group, bool skipCallbacks) {
    CSoundManager* manager = findGroup(group);
    // `Reset` is told whether to run the callbacks, the opposite of `skipCallbacks`, hence the
    // negation.
    if (manager)
        manager->Reset(!skipCallbacks);
    return manager != nullptr;
}

void CCasinoSounds::StopGroups(std::initializer_list<int> groups) {
    for (const int group : groups)
        StopGroup(group, false);
}

void CCasinoSounds::StopBgGroups() {
    for (const int group : BG_GROUPS)
        StopGroup(group);
}

// The loop runs over a copy, whose references also keep the managers alive if a callback disposes
// the mixer. Groups that the callbacks make are not stopped, yet they count for the result.
bool CCasinoSounds::StopAll() {
    // End callbacks may make further groups.
    for (const GroupEntry& entry : std::vector(groups_))
        entry.SoundManager->Reset();
    return !groups_.empty();
}

// The switch is stored as well as applied: groups that exist change now, and `GetGroup` reads it
// for later ones.
void CCasinoSounds::Mute(bool mute) {
    mute_ = mute;
    muteGroups(false, mute);
}

void CCasinoSounds::MuteBg(bool mute) {
    muteBg_ = mute;
    muteGroups(true, mute);
}

void CCasinoSounds::muteGroups(bool background, bool mute) {
    for (const GroupEntry& entry : groups_)
        if (isBackground(entry.Idx) == background)
            entry.SoundManager->setMute(mute);
}

void CCasinoSounds::dispose() {
    // The fades hold plain pointers to the managers, so they must end before clearing the groups
    // can destroy what they point to.
    for (const GroupEntry& entry : groups_)
        killTweensOf(entry.SoundManager);
    groups_.clear();
    sounds.clear();
}

} // namespace solvenna::engine
