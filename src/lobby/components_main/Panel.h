// The base of the lobby's bars: a module with one piece of art.
#pragma once

#include "lobby/Framework.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class ServerConnManager;
class UserInfo;
class WindowsClientManager;

class Panel : public Module {
public:
    /// A subclass sets `graphicMC` first.
    void init() override;
    Clip& getGraphic() const { return *graphicMC; }

protected:
    /// The panels are added before the window manager, so they call it again when the start-up is complete.
    void initLinks();
    void playSound(std::string_view name) const;

    Ref<Clip> graphicMC;
    Weak<UserInfo> userInfo;
    Weak<WindowsClientManager> windowsManager;
    Weak<ServerConnManager> connectionManager;
};

} // namespace solvenna::lobby
