// Registration for push notifications. The device's own system shows them.
#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace solvenna {

/// One registration and its events. Keep a Ref to it.
class PushRegistration : public Object {
public:
    virtual void unregister() = 0;

    /// The token as the service writes it: in angle brackets, with blanks between groups of digits.
    Signal<const std::string&> tokenRegistered;
    Signal<const std::string&> registrationFailed;
    Signal<const std::string&> foregroundNotification;
    Signal<const std::string&> resumedFromNotification;
    Signal<> alertDismissed;
};

class PushService {
public:
    virtual ~PushService() = default;

    virtual bool isSupported() const = 0;

    /// Throws an `Error` when the service refuses to start. `showInForeground` asks the system to show notifications
    /// even while the application is in front.
    virtual Ref<PushRegistration> startRegistration(const std::string& senderNumber, bool showInForeground) = 0;
};

} // namespace solvenna
