// The queries to the social network's graph service that have no outcome yet. Each is sent again and again until one
// of its tries ends it or its time is up.
#pragma once

#include "lobby/Framework.h"
#include "lobby/iocomm/ReplyCallback.h"
#include "platform/core/Time.h"
#include "platform/net/Http.h"

namespace solvenna::lobby {

class GraphQueries : public BaseObject {
public:
    /// What a failure leads to: the connection-lost alert, a call with an absent reply, or nothing.
    enum Priority { CRITICAL, MINOR_WITH_CALLBACK, MINOR_NO_CALLBACK };

    static constexpr int TRY_COUNT = 10;
    static constexpr Seconds CHECK_DELAY = 15s;
    static constexpr Seconds CALL_DELAY = 5s;

    struct Query {
        /// Below the graph service's address.
        std::string url;
        UrlVariables params;
        /// A callback that asks the same again while it waits is answered once.
        ReplyCallback callback;
        Priority priority = CRITICAL;
        /// The callback gets only the reply's `data` list.
        bool wantsList = false;
        HttpMethod urlRequestMethod = HttpMethod::Get;
        std::uint64_t replyBound = ReplyBound::MESSAGE;
    };

    void send(Query query);
    void cancel(const ReplyCallback& callback);
    void remove() override;

private:
    struct OneCallback;

    OneCallback* findPending(const Query& query) const;
    void startLoader(OneCallback& pending);
    void check();
    void complete(OneCallback& pending, const std::string& text);
    void fail(OneCallback& pending, std::string_view cause, bool alerts = true);
    void drop(OneCallback& pending);

    std::vector<Ref<OneCallback>> pending_;
    Connection checkTimer_;
};

} // namespace solvenna::lobby
