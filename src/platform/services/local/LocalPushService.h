// A push service that hands out the device's token and never has anything to say.
#pragma once

#include "platform/services/PushService.h"
#include "platform/services/local/StandIn.h"

namespace solvenna {

class LocalPushService final : public PushService {
public:
    explicit LocalPushService(StandInContext& context) : context_(context) {}

    bool isSupported() const override;
    Ref<PushRegistration> startRegistration(const std::string& senderNumber, bool showInForeground) override;

private:
    std::string token();

    StandInContext& context_;
};

} // namespace solvenna
