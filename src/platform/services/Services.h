// The services of the device and of third parties, each behind a small interface. They live as long as the runtime, so
// a social session or a paid purchase outlasts a lobby. None of them reports from inside the call that asked.
// The implementations that need no phone and no account are in local/.
#pragma once

namespace solvenna {

class Attribution;
class Billing;
class Device;
class PushService;
class SocialNetwork;
class WebViews;

class Services {
public:
    virtual ~Services() = default;

    virtual Attribution& attribution() = 0;
    virtual Billing& billing() = 0;
    virtual Device& device() = 0;
    virtual PushService& push() = 0;
    virtual SocialNetwork& social() = 0;
    virtual WebViews& webViews() = 0;
};

} // namespace solvenna
