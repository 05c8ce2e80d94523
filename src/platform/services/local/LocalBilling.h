// A store that takes no money. Like a real one, it remembers a paid purchase until it is consumed, also across runs.
#pragma once

#include "platform/services/Billing.h"
#include "platform/services/local/StandIn.h"

namespace solvenna {

class LocalBilling final : public Billing {
public:
    explicit LocalBilling(StandInContext& context) : context_(context) {}

    bool isAvailable() const override;
    void start(const std::string& publicKey) override;
    bool isRunning() const override { return state_ != State::Stopped; }
    void stop() override;
    void purchase(const std::string& productId) override;
    void consume(const std::string& itemId) override;

    /// Pays for products outside the application. They come in one report: now, or else after the next `ready`.
    void payElsewhere(const std::vector<std::string>& productIds);

    std::vector<Purchase> unconsumed() const;

private:
    enum class State { Stopped, Starting, Ready };

    void finishStart();
    Purchase pay(const std::string& productId);
    void report(const std::vector<Purchase>& purchases) const;
    void keep(const std::vector<Purchase>& purchases);

    StandInContext& context_;
    State state_ = State::Stopped;
    /// The reports on their way, which `stop` drops.
    Scope reports_;
};

} // namespace solvenna
