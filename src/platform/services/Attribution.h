// The attribution-analytics service. Nothing answers: where it is not available, events are dropped.
#pragma once

#include <cstdint>
#include <string>

namespace solvenna {

class Attribution {
public:
    struct Settings {
        std::string appToken;
        std::string environment;
        std::string logLevel;
        bool eventBuffering = false;
    };

    virtual ~Attribution() = default;

    virtual void start(const Settings& settings) = 0;
    virtual void trackEvent(const std::string& eventToken) = 0;
    virtual void trackRevenue(std::int64_t cents, const std::string& eventToken) = 0;
};

} // namespace solvenna
