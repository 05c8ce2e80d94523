/*
 * Turns off the pointer on the panel's art and looks up the modules that its subclasses work with,
 * held as weak links.
 */
#include "lobby/components_main/Panel.h"

#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/WindowsClientManager.h"

namespace solvenna::lobby {

void Panel::init() {
    graphicMC->setPointerEnabled(false);
    initLinks();
}

// Links to modules not yet added stay empty until a later call.
void Panel::initLinks() {
    userInfo = findModule<UserInfo>();
    windowsManager = findModule<WindowsClientManager>();
    connectionManager = findModule<ServerConnManager>();
}

void Panel::playSound(std::string_view name) const {
    dispatch(MsgDef::PLAY_SOUND, name);
}

} // namespace solvenna::lobby
