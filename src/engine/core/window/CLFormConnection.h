// The link of an engine that a host has started. It offers its name once a second until the host answers; the lobby
// never does, and uses only the login.
#pragma once

#include "engine/core/window/CAutoLocalConnection.h"
#include "engine/core/window/ILConnection.h"
#include "platform/core/Connection.h"

namespace solvenna::engine {

class CLFormConnection final : public ILConnection {
public:
    CLFormConnection();

    void Quit() override;
    void FastQuit() override;
    void Start(const std::string& gameId) override;
    /// Says nothing, once, when the balance came from the host itself.
    void SubmitBalance() override;
    void SetKey() override;
    void SetOptions() override;
    void DebugOut(const std::string& text) override;
    void Login(Callback onLogged) override;

private:
    void send(const std::vector<Value>& message) const;
    void receive(const Value& arguments);
    void onEstablished();

    Ref<CAutoLocalConnection> connection_;
    Connection offers_;
    bool balanceLocked_ = false;
    bool hostWaits_ = true;
};

} // namespace solvenna::engine
