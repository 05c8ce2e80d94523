// Replies that a scenario has queued, in front of the stand-in server's own.
#pragma once

#include "platform/simulated/SimulatedNetwork.h"
#include "probe/RequestPattern.h"

namespace solvenna::sim {

struct ScriptedReply {
    RequestPattern pattern;
    /// Where it was written, for the complaint that it was never used.
    std::string place{};
    /// How many requests it answers; none means all.
    std::optional<int> times = 1;
    /// Whether the server handles the request. Its reply is then the one that is delayed, merged into or lost.
    bool reachesServer = true;
    /// Laid over the server's JSON: objects merge member by member, null deletes, and anything else replaces.
    Value patch{};
    /// With `reachesServer`, the body and the status are the server's.
    SimulatedReply reply{};
};

class ReplyScript {
public:
    void add(ScriptedReply reply) { queue_.push_back(std::move(reply)); }
    void clear() { queue_.clear(); }

    /// The oldest counted reply that matches, else the newest standing one, else the server's.
    SimulatedReply answer(const HttpRequest& request, const SimulatedNetwork::Handler& server);

    /// A counted reply that is still waiting for its request, or null.
    const ScriptedReply* firstUnused() const;

private:
    std::optional<ScriptedReply> take(const std::string& request);

    std::vector<ScriptedReply> queue_;
};

} // namespace solvenna::sim
