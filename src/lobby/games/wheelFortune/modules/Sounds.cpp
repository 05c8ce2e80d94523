/*
 * Plays, mutes and stops the sounds of the layer that the running root holds, which each operation
 * looks up anew. Effects and background share the code, and a member pointer picks the group. A
 * group keeps its volume for sounds still to come, and its channels so that later changes reach
 * those already playing.
 */
#include "lobby/games/wheelFortune/modules/Sounds.h"

#include "lobby/games/wheelFortune/GLB.h"
#include "lobby/games/wheelFortune/WheelOfFortuneMain.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/movie/Movie.h"

namespace solvenna::lobby::wheel {

namespace {

Sounds* runningLayer() {
    const auto& root = GLB::get().engine;
    return root ? root->soundLayer() : nullptr;
}

} // namespace

Ref<SoundChannel> Sounds::play(std::string_view name, bool looped) {
    return playIn(&Sounds::effects_, name, looped);
}

Ref<SoundChannel> Sounds::playBg(std::string_view name, bool looped) {
    return playIn(&Sounds::background_, name, looped);
}

Ref<SoundChannel> Sounds::playIn(Group Sounds::*group, std::string_view name, bool looped) {
    Sounds* layer = runningLayer();
    if (!layer || !layer->movie_->hasSound(name))
        return {};

    auto& [volume, channels] = layer->*group;
    // Ended channels are cleared out here, so the list does not grow with each click.
    std::erase_if(channels, [](const auto& channel) { return !channel->isPlaying(); });
    Ref<SoundChannel> channel = runtime().audio().play(
        *layer->movie_->sound(name), {.repeats = looped ? PlayOptions::FOREVER : 0, .transform = {.volume = volume}});
    if (channel)
        channels.push_back(channel);
    return channel;
}

void Sounds::setVolume(Group Sounds::*group, double volume) {
    Sounds* layer = runningLayer();
    if (!layer)
        return;
    (layer->*group).volume = volume;
    for (const auto& channel : (layer->*group).channels)
        channel->setVolume(volume);
}

void Sounds::removeAll() {
    Sounds* layer = runningLayer();
    if (!layer)
        return;
    // The volumes stay, so a muted group is still muted for what plays next.
    for (Group* group : {&layer->effects_, &layer->background_})
        for (const auto& channel : std::exchange(group->channels, {}))
            channel->stop();
}

} // namespace solvenna::lobby::wheel
