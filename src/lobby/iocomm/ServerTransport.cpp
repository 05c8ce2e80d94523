// ServerConnManager: how a request is put together and sent, and how its reply is tested.
#include "lobby/iocomm/ServerConnManager.h"

#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/ServerRequests.h"
#include "lobby/iocomm/URLLoaderAdvanced.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/crypto/Crypto.h"

namespace solvenna::lobby {

namespace {

constexpr int NO_CACHE_CHOICES = 10000;

struct NoCacheCount {
    int issued = 0;
};

// The clock stands still within a frame, so a count keeps that frame's values apart.
std::string getNoCacheString() {
    // The '-' keeps the random number and the count apart: without it, 1 with 23 and 12 with 3
    // would both read 123.
    return md5Hex(concat(runtime().calendarTime().count(), Milliseconds(now()).count(),
                         runtime().random().below(NO_CACHE_CHOICES), '-', ++runtime().state<NoCacheCount>().issued));
}

} // namespace

// `errorCallback` gets an empty word when there is no server or the load fails, and the reply's
// own word when the reply is an error. startLogin depends on this: it sends LOBBY_INIT_FAILED only
// for a word that is not empty.
void ServerConnManager::sendRequest(const ServerRequest& request, UrlVariables variables, ResultHandler handler,
                                    ErrorCallback errorCallback) {
    if (!requireServer())
        return errorCallback("");

    // Copies the two fields it needs instead of holding `request`, which may be a local that is
    // gone when the reply comes, as in requestAccount. `ignoreErrors` counts only with a handler;
    // without one, the reply is tested and reported as usual.
    const auto onReply = [this, untested = request.ignoreErrors && handler, readsResult = request.readsResult, handler,
                          errorCallback](const std::string& text) {
        const Value reply = decode(text);
        if (!untested && reportError(reply, readsResult))
            errorCallback(reply["error_description"].text());
        else if (handler)
            handler(reply["result"]);
    };
    const auto onFailure = [this, errorCallback](const std::string& cause) {
        dispatch(MsgDef::ERROR_CRITICAL, concat(ERROR_TEXT_IO_ERROR, '\n', cause));
        errorCallback("");
    };
    URLLoaderAdvanced::load(this, compose(request, variables), request.useTimeout, onReply, onFailure);
    // Counted after the hand-over to the loader, so a request that requireServer stops leaves
    // isFirstRequest as it was.
    ++requestsCount_;
}

bool ServerConnManager::requireServer() const {
    // Tested first, so that after removal nothing is dispatched and `netInfo_`, a weak reference,
    // is not read.
    if (isRemoved())
        return false;
    if (netInfo_->gameServerNew.empty())
        dispatch(MsgDef::ERROR_CRITICAL, std::string(ERROR_TEXT_SERVER_URL_NULL));
    return !netInfo_->gameServerNew.empty();
}

HttpRequest ServerConnManager::compose(const ServerRequest& request, UrlVariables variables) const {
    // The server's address usually ends in a slash already, and the server expects both.
    std::string url = concat(netInfo_->gameServerNew, requests::SERVER_LINK_SFX, request.path);
    // This part of the address is put together by hand, so the id must be encoded here. For
    // "wheel/mbuy" the address ends in "wheel/mbuy?sessionid=" and the encoded id.
    if (request.session == ServerRequest::Session::InPath)
        url += concat('?', requests::URL_VAR_SESSION, percentEncode(netInfo_->sessionID));
    else if (request.session == ServerRequest::Session::Variable)
        variables.set(requests::URL_VAR_SESSION2, netInfo_->sessionID);
    if (!request.cacheVariable.empty())
        variables.set(request.cacheVariable, getNoCacheString());
    return request.post ? HttpRequest::post(url, variables) : HttpRequest::get(url, variables);
}

// Text that is not JSON is logged and becomes an empty object, so callers can look up fields
// without a special case; findError sees it as a reply without a `result`.
Value ServerConnManager::decode(const std::string& text) const {
    try {
        return Value::parse(text);
    } catch (const Error& error) {
        dispatch(MsgDef::LOG_ERROR, concat(text, "\n JSON.decode ", error.what()));
        return Value::object();
    }
}

// True means that the reply was an error and has been announced, so the caller must not hand on
// its `result`.
bool ServerConnManager::reportError(const Value& reply, bool (*readsResult)(const Value&)) const {
    const auto error = findError(reply, readsResult);
    if (!error)
        return false;
    if (error->kind == ServerError::Kind::BonusTimer)
        dispatch(MsgDef::ERROR_TIMER_COLLECT_HOURLY_BONUS, error->text);
    dispatch(error->kind == ServerError::Kind::Critical ? MsgDef::ERROR_CRITICAL : MsgDef::ERROR_NOT_CRITICAL,
             error->text);
    return true;
}

} // namespace solvenna::lobby
