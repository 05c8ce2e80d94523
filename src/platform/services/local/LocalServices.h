// Every service as a local stand-in. They tell the log what they were asked, and `behaviour()` steers their answers.
#pragma once

#include "platform/services/Services.h"
#include "platform/services/local/LocalAttribution.h"
#include "platform/services/local/LocalBilling.h"
#include "platform/services/local/LocalDevice.h"
#include "platform/services/local/LocalPushService.h"
#include "platform/services/local/LocalSocialNetwork.h"
#include "platform/services/local/LocalWebViews.h"

namespace solvenna {

class LocalServices final : public Services {
public:
    explicit LocalServices(const Files& files) : context_(files) {}

    ServiceBehaviour& behaviour() { return context_.behaviour; }
    /// Makes the services' ids from this seed rather than the system's secure source.
    void seedIds(std::uint64_t seed) { context_.seedIds(seed); }

    LocalAttribution& attribution() override { return attribution_; }
    LocalBilling& billing() override { return billing_; }
    LocalDevice& device() override { return device_; }
    LocalPushService& push() override { return push_; }
    LocalSocialNetwork& social() override { return social_; }
    LocalWebViews& webViews() override { return webViews_; }

private:
    StandInContext context_;
    LocalAttribution attribution_{context_};
    LocalBilling billing_{context_};
    LocalDevice device_{context_};
    LocalPushService push_{context_};
    LocalSocialNetwork social_{context_};
    LocalWebViews webViews_;
};

} // namespace solvenna
