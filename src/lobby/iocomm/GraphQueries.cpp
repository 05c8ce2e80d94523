#include "lobby/iocomm/GraphQueries.h"

#include "lobby/Brand.h"
#include "lobby/components/RetryingFetcher.h"
#include "lobby/def/MsgDef.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"

namespace solvenna::lobby {

namespace {

constexpr int ATTEMPTS_PER_LOADER = 12;

} // namespace

/// A pending query. Its scope owns its loaders, so the first outcome ends them all.
struct GraphQueries::OneCallback : Object, Query {
    explicit OneCallback(Query query) : Query(std::move(query)) {}

    int tryCount = 0;
};

void GraphQueries::send(Query query) {
    OneCallback* pending = findPending(query);
    if (!pending)
        pending = pending_.emplace_back(make<OneCallback>(std::move(query))).get();
    startLoader(*pending);
    if (!checkTimer_.isActive())
        checkTimer_ = callEvery(this, CHECK_DELAY, [this] { check(); });
}

void GraphQueries::cancel(const ReplyCallback& callback) {
    for (const auto& pending : std::vector(pending_))
        if (pending->callback == callback)
            drop(*pending);
}

void GraphQueries::remove() {
    while (!pending_.empty())
        drop(*pending_.back());
    BaseObject::remove();
}

GraphQueries::OneCallback* GraphQueries::findPending(const Query& query) const {
    for (const auto& pending : pending_)
        if (pending->callback == query.callback && pending->url == query.url)
            return pending.get();
    return nullptr;
}

void GraphQueries::startLoader(OneCallback& pending) {
    HttpRequest request{.url = Brand::current().graphAddress + pending.url,
                        .variables = {{"access_token", getModule<NetInfo>().accesstoken}},
                        .method = pending.urlRequestMethod,
                        .maxReplyBytes = pending.replyBound};
    for (const auto& [name, value] : pending.params.pairs())
        request.variables.set(name, value);

    // A refused address is this platform's security error.
    const auto refused = std::make_shared<bool>(false);
    const auto gaveUp = [this, &pending, refused](const LoadProgress&, int) {
        fail(pending, *refused ? "securityErrorHandler" : "ioErrorHandler");
    };
    RetryingFetcher::start(
        pending, request, {.tries = ATTEMPTS_PER_LOADER, .pause = CALL_DELAY},
        {.loaded = [this, &pending](const Bytes& text) { complete(pending, text); },
         .gaveUp = gaveUp,
         // It would come again just as large, and no query is worth the connection alert for it: the caller hears of
         // it as of an empty reply.
         .oversized = [this, &pending] { fail(pending, "reply over its bound", false); },
         .failed = [refused](const LoadResult& result) { *refused = result.failure == LoadFailure::BadAddress; }});
}

void GraphQueries::check() {
    if (pending_.empty())
        checkTimer_.cancel();
    for (const auto& pending : std::vector(pending_)) {
        if (pending->scope().isClosed())
            continue;
        if (!pending->callback.isActive())
            drop(*pending);
        else if (++pending->tryCount > TRY_COUNT)
            fail(*pending, "graph query timeout");
        else
            startLoader(*pending);
    }
}

void GraphQueries::complete(OneCallback& pending, const std::string& text) {
    drop(pending);
    Value reply;
    try {
        reply = Value::parse(text);
    } catch (const Error& error) {
        // The caller goes on as with an empty reply: nothing else would end its wait.
        dispatch(MsgDef::LOG_ERROR, concat(text, "\n JSON.decode ", error.what()));
    }
    if (pending.wantsList)
        reply = reply["data"].isArray() ? reply["data"] : Value();
    pending.callback(reply);
}

void GraphQueries::fail(OneCallback& pending, std::string_view cause, bool alerts) {
    drop(pending);
    if (pending.priority == MINOR_WITH_CALLBACK) {
        pending.callback({});
    } else if (pending.priority == CRITICAL && pending.callback.isActive()) {
        if (alerts)
            getModule<WindowsClientManager>().showAlert(WindowsClientManager::ALERT_CONNECTION_LOST);
        dispatch(MsgDef::LOG_ERROR, concat("Facebook manager: ", cause, " ", pending.url));
        // Without the alert nothing else would end the caller's wait: it goes on as with an empty reply.
        if (!alerts)
            pending.callback({});
    }
}

void GraphQueries::drop(OneCallback& pending) {
    pending.scope().close();
    std::erase(pending_, &pending);
}

} // namespace solvenna::lobby
