// The desktop's sound card: the mixer, drained by the system's default output.
#pragma once

#include "platform/audio/SoundCard.h"

namespace solvenna {

/// Opens the default output. Without one it logs a line and gives a silent card.
std::unique_ptr<SoundCard> openSoundCard();

} // namespace solvenna
