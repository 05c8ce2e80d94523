// Registers the device for push notifications and keeps the lobby server told of its token.
#pragma once

#include "lobby/Framework.h"

namespace solvenna {
class PushRegistration;
}

namespace solvenna::lobby {

class PushNotificationsManager : public Module {
public:
    void init() override;
    void enable() override;
    void disable() override;

private:
    void takeToken(const std::string& token);
    std::string storedToken() const;

    Ref<PushRegistration> registration_;
    Connection tokenListener_;
    bool tokenWasSend_ = false;
};

} // namespace solvenna::lobby
