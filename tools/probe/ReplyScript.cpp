/*
 * Answers requests from a queue of scripted replies and falls back on the server's handler when
 * none matches. `take` picks a reply and uses it up; `answer` then decides whether the server
 * still runs, and lays the patch over whichever body results.
 */
#include "probe/ReplyScript.h"

#include <algorithm>

namespace solvenna::sim {

namespace {

Value merged(Value base, const Value& patch) {
    if (!patch.isObject())
        return patch;
    // Members need an object to go into, so any other base gives way to an empty one: 5 patched
    // with {"a":1} becomes {"a":1}.
    if (!base.isObject())
        base = Value::object();
    for (const auto& [key, change] : patch.members()) {
        if (change.isNull())
            base.remove(key);
        else
            base.set(key, merged(base[key], change));
    }
    return base;
}

} // namespace

SimulatedReply ReplyScript::answer(const HttpRequest& request, const SimulatedNetwork::Handler& server) {
    const auto scripted = queue_.empty() ? std::nullopt : take(describe(request));
    if (!scripted)
        return server(request);
    SimulatedReply reply = scripted->reply;
    if (scripted->reachesServer) {
        const SimulatedReply own = server(request);
        reply.status = own.status;
        reply.body = own.body;
    }
    if (scripted->patch.exists())
        reply.body = merged(Value::tryParse(reply.body).value_or(Value{}), scripted->patch).toJson();
    return reply;
}

std::optional<ScriptedReply> ReplyScript::take(const std::string& request) {
    std::optional<ScriptedReply> found;
    for (auto next = queue_.begin(); next != queue_.end(); ++next) {
        if (!next->pattern.matches(request))
            continue;
        // A standing match is held while the search goes on, so a later match replaces it. The
        // copy is made before the count drops, since `erase` destroys the entry.
        found = *next;
        if (next->times) {
            if (--*next->times == 0)
                queue_.erase(next);
            break;
        }
    }
    return found;
}

const ScriptedReply* ReplyScript::firstUnused() const {
    const auto found = std::ranges::find_if(queue_, [](const ScriptedReply& reply) { return reply.times.has_value(); });
    return found == queue_.end() ? nullptr : &*found;
}

} // namespace solvenna::sim
