// What the local services share: how they are told to behave, and what they remember between runs.
#pragma once

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/Stores.h"

#include <optional>
#include <string>

namespace solvenna {

/// It may be changed at any time; each request reads it when it is made.
struct ServiceBehaviour {
    enum class Outcome { Succeed, Cancel, Fail };
    /// `Refused` is a service that is there but will not start.
    enum class Support { Present, Refused, Absent };

    /// How long the imagined player spends in a dialog.
    Seconds dialogTime = 500ms;

    Support social = Support::Present;
    Outcome login = Outcome::Succeed;
    Outcome dialog = Outcome::Succeed;
    Outcome post = Outcome::Succeed;
    /// Whom the player picks in a request dialog that names no recipients.
    std::string chosenFriends = "2001,2002";

    Support billing = Support::Present;
    Outcome purchase = Outcome::Succeed;

    Support push = Support::Present;
    Outcome registration = Outcome::Succeed;

    Support attribution = Support::Present;

    Support identity = Support::Present;
    /// Empty makes a random one and keeps it.
    std::string deviceId;
    double dotsPerInch = 132;
    std::string languageCode = "en";
    std::string applicationVersion = "1.0.0";
    std::string runtimeVersion = "LNX 32,0,0,0";
    bool debugBuild = false;
};

class StandInContext {
public:
    explicit StandInContext(const Files& files) : files_(files) {}

    /// What a phone would keep outside the application: its id, the social session, paid purchases. Encrypted.
    Store& memory();
    /// The services would not fail because the application's disk is full, so a failure to save is only logged.
    void remember(std::string_view key, const Value& value);

    /// A random hexadecimal text that is made once and then stays the same under that key.
    std::string lastingId(std::string_view key);
    /// 32 hexadecimal digits that never repeat: from the system's secure source, or from a generator of this seed, so
    /// that a simulated run with one seed makes the same purchases and sessions each time.
    std::string uniqueId();
    void seedIds(std::uint64_t seed) { ids_.emplace(seed); }

    ServiceBehaviour behaviour;

private:
    const Files& files_;
    std::optional<Store> memory_;
    std::optional<Random> ids_;
};

} // namespace solvenna
