/*
 * Connects the lobby's messages with the sound options, the mixer and the session. A sound message
 * first writes its field and then has both switches sent to the mixer, since ChangeOption reads
 * the held values. A new session key is stored before the server interface is told of it.
 */
#include "engine/core/CGlobalModule.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCurrentOptions.h"
#include "engine/core/server/IServerInterface.h"
#include "engine/shared/MessagesVO.h"

namespace solvenna::engine {

namespace {

void applySoundSwitches() {
    shared().Options->ChangeOption("IsSound");
    shared().Options->ChangeOption("IsSoundBg");
}

void startSession(const std::string& key) {
    // A game that is still loading logs in later, and then with this key.
    shared().CurrentGame.Key = key;
    // Without a server interface, storing the key is all that happens.
    if (shared().ServerInterface)
        shared().ServerInterface->InitByKey(key, {});
}

} // namespace

void CGlobalModule::init() {
    applySoundSwitches();
}

int CGlobalModule::ProcessMessage(const Envelope& msg) {
    CCurrentOptions& options = *shared().Options;
    if (msg.isAnyOf(MessagesVO::FROM_CLIENT_SOUNDS_MUTE, MessagesVO::FROM_CLIENT_SOUNDS_UNMUTE)) {
        // Mute gives false and unmute true, whatever the field held, so a repeated message leaves
        // it as it is.
        options.IsSound = msg.is(MessagesVO::FROM_CLIENT_SOUNDS_UNMUTE);
        applySoundSwitches();
    } else if (msg.isAnyOf(MessagesVO::FROM_CLIENT_SOUNDS_BG_MUTE, MessagesVO::FROM_CLIENT_SOUNDS_BG_UNMUTE)) {
        options.IsSoundBg = msg.is(MessagesVO::FROM_CLIENT_SOUNDS_BG_UNMUTE);
        applySoundSwitches();
    } else if (const std::string* key = msg.as(MessagesVO::FROM_CLIENT_NEW_SESSION)) {
        startSession(*key);
    } else if (msg.is(MessagesVO::FROM_CLIENT_START_CLICK)) {
        options.ClientStartClicked = true;
    } else {
        // Zero says that the message was none of these; one, that it was handled here.
        return 0;
    }
    return 1;
}

} // namespace solvenna::engine
