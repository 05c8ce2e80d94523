#include "sim/monkey/FaultyWire.h"

#include "devserver/Server.h"
#include "platform/core/Strings.h"

#include <cmath>

namespace solvenna::sim {

namespace {

constexpr double FAULT_CHANCE = 0.04;
constexpr int LONGEST_DELAY_SECONDS = 12;
constexpr double HALF_A_CENT = 0.005;

constexpr std::array JUNK{
    "", "null", "[]", "{}", "0", "\"text\"", "<html><body>Bad gateway</body></html>", "\xff\xfe\x01"};
constexpr std::array REFUSALS{R"({"cmd": "error", "code": 500})", R"({"cmd": "error", "code": 1003})",
                              R"({"result": {}, "error_description": "SESSION_ERROR"})",
                              R"({"result": {}, "error_description": "UNHEARD_OF_ERROR"})"};

std::optional<double> balanceIn(const Value& reply) {
    for (const Value& balance : {reply["balance"], reply["result"]["balance"], reply["data"]["balance"]})
        if (balance.exists())
            return balance.number();
    return std::nullopt;
}

} // namespace

SimulatedReply FaultyWire::carry(const HttpRequest& request, const SimulatedNetwork::Handler& ask,
                                 devserver::Server& server) {
    const Fault fault = drawFault();
    lastFault.reset();
    if (fault != Fault::None) {
        ++counts.faults;
        toldBalance_.reset();
        lastFault = nameOf(fault);
    }
    if (fault == Fault::Drop)
        return SimulatedReply::never();
    if (fault == Fault::Unreachable)
        return SimulatedReply::unreachable();
    if (fault == Fault::Refusal)
        return SimulatedReply::ok(random_.pick(REFUSALS));

    SimulatedReply reply = askAndCount(request, ask, server);
    if (fault != Fault::None)
        return spoil(std::move(reply), fault);
    if (const auto balance = balanceIn(Value::tryParse(reply.body).value_or(Value{})))
        toldBalance_ = balance;
    return reply;
}

bool FaultyWire::hasToldBalance(double balance) const {
    return toldBalance_ && std::abs(*toldBalance_ - balance) < HALF_A_CENT;
}

std::string_view FaultyWire::nameOf(Fault fault) {
    switch (fault) {
    case Fault::Delay: return "delayed";
    case Fault::Drop: return "request lost";
    case Fault::Unreachable: return "unreachable";
    case Fault::Lose: return "reply lost";
    case Fault::Cut: return "cut";
    case Fault::Status: return "status 503";
    case Fault::Refusal: return "refused";
    case Fault::Junk: return "junk";
    case Fault::HalfBody: return "half a body";
    default: return "none";
    }
}

FaultyWire::Fault FaultyWire::drawFault() {
    if (!spoils || random_.unit() >= FAULT_CHANCE)
        return Fault::None;
    return static_cast<Fault>(random_.between(static_cast<int>(Fault::Delay), static_cast<int>(Fault::HalfBody)));
}

SimulatedReply FaultyWire::spoil(SimulatedReply reply, Fault fault) {
    switch (fault) {
    case Fault::Lose: return SimulatedReply::never();
    case Fault::Cut: return SimulatedReply::cut(reply.body);
    case Fault::Status: return SimulatedReply::withStatus(503);
    case Fault::Junk: return SimulatedReply::ok(random_.pick(JUNK));
    case Fault::HalfBody: return SimulatedReply::ok(reply.body.substr(0, reply.body.size() / 2));
    default: reply.latency = Seconds{random_.unit() * LONGEST_DELAY_SECONDS}; return reply;
    }
}

SimulatedReply FaultyWire::askAndCount(const HttpRequest& request, const SimulatedNetwork::Handler& ask,
                                       devserver::Server& server) {
    const int chargesBefore = server.chargeCount();
    const double wealthBefore = server.balance() + server.accountField("spins");
    SimulatedReply reply = ask(request);

    const UrlVariables variables = request.allVariables();
    if (server.chargeCount() > chargesBefore) {
        ++counts.spins;
        book("the spin " + variables["nocache"].text());
    }
    if (variables.has("purchaseToken") && server.balance() + server.accountField("spins") > wealthBefore) {
        ++counts.purchases;
        book("the purchase " + variables["purchaseToken"].text());
    }
    if (variables.has("guid")) {
        ++counts.bonusSteps;
        counts.bonuses += bonusesMet_.insert(variables["guid"].text()).second;
        counts.freeSpins += Value::tryParse(reply.body).value_or(Value{}).has("counter");
    }
    return reply;
}

void FaultyWire::book(const std::string& what) {
    if (!booked_.insert(what).second)
        doubleBooking = what;
}

} // namespace solvenna::sim
