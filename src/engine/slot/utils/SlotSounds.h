// Which sounds a slot game has, and how they get into its mixer: on the desktop from one movie, on a phone file by
// file.
#pragma once

#include "platform/core/Scope.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace solvenna::engine {

class AutoCodedClassLoader;

struct SoundFile {
    std::string name;
    std::string extension = "mp3";
};

/// Registers every sound of the movie that the engine or the game's configuration names, and counts the two pools.
void registerMovieSounds(const AutoCodedClassLoader& movie);

/// What a phone tries to load for a game without a sound list.
std::vector<SoundFile> defaultSoundFiles();

/// Where a file of the game's sound folder lies; nothing for a name that would lead out of the content folder.
std::optional<std::string> soundFileUrl(const SoundFile& file);

/// Loads a file of the game's sound folder and registers it. Calls back once, in a later frame.
void loadSoundFile(Owner owner, const SoundFile& file, std::function<void(bool loaded)> onDone);

} // namespace solvenna::engine
