/*
 * Counts frame time until it exceeds the configured limit, then starts the idle sound and stops
 * counting. Only a FREEZE message with true rearms the count, and one with false then lets it run.
 */
#include "engine/core/components/CIdleSoundStarter.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/config/CCasinoConfig.h"

namespace solvenna::engine {

CIdleSoundStarter::CIdleSoundStarter() : maxSeconds_(shared().CasinoConfig->IdleTime) {}

void CIdleSoundStarter::Update() {
    if (frozen_ || !waiting_)
        return;
    seconds_ += CModuleManager::dt();
    if (seconds_ > maxSeconds_) {
        waiting_ = false;
        sounds().PlayInGroup(CSoundsList::GROUP_IDLE, CSoundsList::IDLE, true);
    }
}

int CIdleSoundStarter::ProcessMessage(const Envelope& msg) {
    const bool* freeze = msg.as(FREEZE);
    // A null pointer means another message; a FREEZE that carries false still gets past this test.
    if (!freeze)
        return 0;
    frozen_ = *freeze;
    if (frozen_) {
        waiting_ = true;
        seconds_ = 0;
        sounds().StopGroup(CSoundsList::GROUP_IDLE);
    }
    return 1;
}

} // namespace solvenna::engine
