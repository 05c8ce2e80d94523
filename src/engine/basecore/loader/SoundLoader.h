// Loads one sound file. Closing the owner's scope, or cancelling the connection, abandons the load.
#pragma once

#include "platform/audio/Sound.h"

namespace solvenna::engine {

class SoundLoader {
public:
    /// Calls back once, with null (after a log line) when the file is missing or is no sound.
    static Connection load(Owner owner, const std::string& url, std::function<void(Sound* sound)> onDone);
};

} // namespace solvenna::engine
