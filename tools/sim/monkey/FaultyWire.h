// Lies between the application and the stand-in server. It counts what passes, notices what the server books twice,
// and spoils some exchanges when asked to.
#pragma once

#include "platform/core/Random.h"
#include "platform/simulated/SimulatedNetwork.h"

#include <set>

namespace solvenna::devserver {
class Server;
}

namespace solvenna::sim {

class FaultyWire {
public:
    struct Counts {
        int spins = 0;
        int freeSpins = 0;
        int bonuses = 0;
        int bonusSteps = 0;
        int purchases = 0;
        int faults = 0;
    };

    explicit FaultyWire(std::uint64_t seed) : random_(seed) {}

    SimulatedReply carry(const HttpRequest& request, const SimulatedNetwork::Handler& ask, devserver::Server& server);

    /// Whether the last exchange that could move the balance told it to the application, and it has not moved since.
    bool hasToldBalance(double balance) const;

    bool spoils = false;
    /// Damages the content of some replies to spins and bonus steps, or refuses them.
    bool mutates = false;
    /// Damages one number in some replies of the lobby's and the games' servers.
    bool damagesNumbers = false;
    Counts counts;
    /// What the last exchange suffered, if anything, for a verbose run to print.
    std::optional<std::string> lastFault;
    /// What was booked twice, if anything.
    std::optional<std::string> doubleBooking;

private:
    enum class Fault { None, Delay, Drop, Unreachable, Lose, Cut, Status, Refusal, Junk, HalfBody };

    static std::string_view nameOf(Fault fault);
    Fault drawFault();
    SimulatedReply spoil(SimulatedReply reply, Fault fault);
    void damageANumber(SimulatedReply& reply);
    std::optional<SimulatedReply> mutate(const HttpRequest& request, const SimulatedNetwork::Handler& ask,
                                         devserver::Server& server);
    SimulatedReply askAndCount(const HttpRequest& request, const SimulatedNetwork::Handler& ask,
                               devserver::Server& server);
    void book(const std::string& what);

    Random random_;
    std::set<std::string> booked_;
    std::set<std::string> bonusesMet_;
    std::optional<double> toldBalance_;
    /// A damaged reply to a spin or step may leave the game's shown balance wrong until its next play is answered.
    bool isPlayDamaged_ = false;
};

} // namespace solvenna::sim
