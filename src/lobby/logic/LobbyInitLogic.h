// Starts the login, probes the network, and completes the lobby's start on the first account reply.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

class NetworkChecker;
class WindowsClientManager;

class LobbyInitLogic : public Module {
public:
    void init() override;
    void remove() override;

    void checkConnection();

private:
    void onMessage(const Envelope& msg);
    void start();
    void onUnreachable();
    void dropNetworkCheck();
    void onFirstAccountReply();
    void queueFirstWindows() const;
    void complete(bool showBuyCoins);

    Weak<WindowsClientManager> windows_;
    Ref<NetworkChecker> networkChecker_;
    bool inited_ = false;
    bool coinsReady_ = false;
};

} // namespace solvenna::lobby
