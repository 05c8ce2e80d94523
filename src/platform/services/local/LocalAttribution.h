// Attribution that goes no further than the log.
#pragma once

#include "platform/services/Attribution.h"
#include "platform/services/local/StandIn.h"

namespace solvenna {

// Events pass through one private writer that is silent until a start finds the service present in
// the context's behaviour. The context is held by reference and must outlive this object.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(const StandInContext& context) : context_(context) {}

    void start(const Settings& settings) override;
    void trackEvent(const std::string& eventToken) override;
    void trackRevenue(std::int64_t cents, const std::string& eventToken) override;

private:
    void note(const std::string& text) const;

    const StandInContext& context_;
    bool started_ = false;
};

} // namespace solvenna
