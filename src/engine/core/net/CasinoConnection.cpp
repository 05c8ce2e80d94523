#include "engine/core/net/CasinoConnection.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/net/Transports.h"
#include "engine/core/server/IServerInterface.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"
#include "platform/crypto/Crypto.h"

namespace solvenna::engine {

namespace {

/// One lost try is not worth troubling the player with.
constexpr int QUIET_TRIES = 1;

std::string cacheBuster() {
    constexpr int RANDOM_RANGE = 10000;
    return md5Hex(concat(toInt64(runtime().calendarTime().count()), toInt64(Milliseconds(now()).count()),
                         runtime().random().below(RANDOM_RANGE)));
}

/// Disposes of a connection when its owner ends, although others may still hold it.
class OwnerTie final : public Registration {
public:
    OwnerTie(Owner owner, ICasinoConnection& connection) : Registration(owner), connection_(connection) {}

private:
    void onCancel() override {
        if (connection_)
            connection_->dispose();
    }

    Weak<ICasinoConnection> connection_;
};

} // namespace

CasinoBinConnection::CasinoBinConnection(Owner owner, Callback onError, CCasinoShared& shared)
    : shared_(shared), onError_(std::move(onError)), tie_(make<OwnerTie>(owner, *this)) {
    if (!tie_->isActive())
        scope().close();
}

CasinoBinConnection::~CasinoBinConnection() = default;

void CasinoBinConnection::addOnConnectionProblemsCallback(Callback onStart, Callback onEnd) {
    onProblemsStart_ = std::move(onStart);
    onProblemsEnd_ = std::move(onEnd);
}

void CasinoBinConnection::sendRequest(const std::string& url, const UrlVariables& params, ReplyHandler onLoaded) {
    onLoaded_ = {this, std::move(onLoaded)};
    _repeatCount = 0;
    url_ = url;
    variables_ = params;
    variables_.set("nocache", cacheBuster());
    sendTry();
}

void CasinoBinConnection::sendTry() {
    if (scope().isClosed())
        return;
    ++_repeatCount;
    if (transport_)
        transport_->Reset();

    // A transport's error is not acted on: waiting out the try keeps a dead server from being hammered.
    const CCasinoConfig& config = *shared_->CasinoConfig;
    const auto& session = shared_->ServerInterface;
    transport_ =
        makeTransport(config.ConnectionType, {url_, variables_, [this](const Bytes& bytes) { receive(bytes); }},
                      {config.ServerEncryptPage, session ? session->GetKey() : "", config.CipherKey});
    if (!timeOut_.isActive()) {
        timeOut_ = callLater(this, TRY_TIMEOUT, [this] {
            reset();
            processError();
        });
    }
}

void CasinoBinConnection::receive(const std::string& bytes) {
    endProblems();
    reset();
    // A failed try may send the next, which replaces the callback; this reply still gets the one that asked for it.
    const OwnedCallback<const Value&> onLoaded = onLoaded_;
    const std::optional<Value> reply = onDataLoaded(bytes);
    if (!reply)
        processError();
    onLoaded(reply.value_or(Value{}));
}

void CasinoBinConnection::processError() {
    if (_repeatCount >= MAGIC_LEGACY_TRY_NUM) {
        endProblems();
        if (onError_)
            onError_();
        return;
    }
    if (_repeatCount > QUIET_TRIES && !std::exchange(_connProblems, true) && onProblemsStart_)
        onProblemsStart_();
    sendTry();
}

void CasinoBinConnection::endProblems() {
    _connProblems = false;
    if (onProblemsEnd_)
        onProblemsEnd_();
}

void CasinoBinConnection::reset() {
    timeOut_.cancel();
    if (transport_)
        transport_->Reset();
    transport_.reset();
}

void CasinoBinConnection::dispose() {
    scope().close();
    reset();
}

std::optional<Value> CasinoBinConnection::onDataLoaded(const std::string& bytes) const {
    return bytes;
}

std::optional<Value> CasinoJSONConnection::onDataLoaded(const std::string& bytes) const {
    // Callers take an empty value to mean "another try is on its way", so a bare null must bring one.
    const auto reply = Value::tryParse(bytes);
    return reply && reply->exists() ? reply : std::nullopt;
}

std::optional<Value> CasinoXMLDocumentConnection::onDataLoaded(const std::string& bytes) const {
    const Xml document = Xml::tryParse(bytes);
    return document ? std::optional<Value>(document.toString()) : std::nullopt;
}

} // namespace solvenna::engine
