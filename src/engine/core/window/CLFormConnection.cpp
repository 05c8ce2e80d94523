/*
 * Exchanges messages with the host, each a list whose first element is its name. From construction
 * a timer offers the connection's own name, and the host's "ConnectionEstablished" stops it. What
 * the host sends goes through `receive` to the task, the options or the quit check; the notices go
 * out through `send`.
 */
#include "engine/core/window/CLFormConnection.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCurrentOptions.h"
#include "engine/core/EngineCore.h"
#include "engine/core/ITask.h"
#include "engine/core/server/IServerInterface.h"
#include "platform/core/Loop.h"
#include "platform/core/OwnedCallback.h"

namespace solvenna::engine {

namespace {

constexpr Seconds OFFER_INTERVAL = 1s;

const std::string& formId() {
    return shared().CurrentGame.FormId;
}

} // namespace

CLFormConnection::CLFormConnection() : connection_(make<CAutoLocalConnection>("test")) {
    const CLConnectionReceiver::Handler handler = [this](const Value& arguments) { receive(arguments); };
    // The handler is tied to this object, as the connection calls it from a later frame.
    connection_->SetReceiver(CLConnectionReceiver(ownedBy(this, handler)));
    offers_ = callEvery(this, OFFER_INTERVAL, [this] {
        send({"SetConnectionId", formId(), connection_->ConnectionId()});
    });
}

void CLFormConnection::send(const std::vector<Value>& message) const {
    // The result is dropped: a message to a name that nobody holds yet is lost, which is why the
    // offer is repeated. The name counts towards `MAX_ARGUMENTS`, so it leaves room for two
    // values.
    connection_->Send(shared().CurrentGame.BaseId, "Process", message);
}

void CLFormConnection::receive(const Value& arguments) {
    const std::string message = arguments[0].text();
    if (message == "OnQueryClose") {
        Quit();
    } else if (message == "SetBalance") {
        // Set before the task hears of it, so that a `SubmitBalance` made during that call is
        // already held back.
        balanceLocked_ = true;
        if (shared().Task)
            shared().Task->SetBalance(arguments[1].number());
    } else if (message == "SetOptions") {
        OptionSwitches options;
        options.ReadFromQueue(arguments[1].text());
        shared().Options->Apply(options);
    } else if (message == "ConnectionEstablished") {
        onEstablished();
    }
}

void CLFormConnection::onEstablished() {
    offers_.cancel();
    // A repeated "ConnectionEstablished" sends no second "ResetWait".
    if (std::exchange(hostWaits_, false))
        send({"ResetWait", formId()});
}

void CLFormConnection::Quit() {
    // With no `CanQuitFunc`, the game may quit.
    if (const auto canQuit = shared().CanQuitFunc; !canQuit || canQuit())
        FastQuit();
}

void CLFormConnection::FastQuit() {
    send({"Quit", formId()});
    offers_.cancel();
}

void CLFormConnection::Start(const std::string& gameId) {
    send({"Start", gameId});
}

void CLFormConnection::SubmitBalance() {
    // After the host sets 50, the first call only clears the flag; the second sends the balance.
    if (!std::exchange(balanceLocked_, false))
        send({"SubmitBalance", shared().ServerInterface->GetBalance(), formId()});
}

void CLFormConnection::SetKey() {
    send({"SetKey", shared().ServerInterface->GetKey()});
}

void CLFormConnection::SetOptions() {
    send({"SetOptions", shared().Options->GetAsQueue(), formId()});
}

void CLFormConnection::DebugOut(const std::string& text) {
    if (EngineCore::state().DEBUG)
        send({"DebugOut", text, formId()});
}

void CLFormConnection::Login(Callback onLogged) {
    shared().ServerInterface->InitByKey(shared().CurrentGame.Key, std::move(onLogged));
}

} // namespace solvenna::engine
