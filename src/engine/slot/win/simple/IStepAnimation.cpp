/*
 * Starts a named sound in the animations group and hooks the callback to its end. On false the
 * callback is dropped, so the caller must carry on itself.
 */
#include "engine/slot/win/simple/IStepAnimation.h"

#include "engine/core/CCasinoSounds.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

bool playStepSound(const std::string& name, Owner owner, Callback onEnd) {
    CSoundChannel* channel = sounds().PlayInGroup2(CSoundsList::GROUP_ANIMATIONS, name);
    if (channel)
        channel->AddOnEndFunc(owner, std::move(onEnd));
    else
        logLine(concat("[ERROR]: Sound with name = ", name, " is null"));
    return channel != nullptr;
}

} // namespace solvenna::engine
