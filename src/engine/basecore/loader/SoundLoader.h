// Loads one sound file. Closing the owner's scope, or cancelling the connection, abandons the load.
#pragma once

#include "platform/audio/Sound.h"

namespace solvenna::engine {

class SoundLoader {
public:
    /// Calls back once, with null (after a log line) when the file is missing or is no sound; in the latter case
    /// `onDamaged` is called first.
    static Connection load(Owner owner, const std::string& url, std::function<void(Sound* sound)> onDone,
                           std::function<void()> onDamaged = {});
};

} // namespace solvenna::engine
