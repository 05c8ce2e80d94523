// A lobby without a screen: its state, server client and content chain, with a recorder in place of the window manager
// and a table of replies in place of the servers.
#pragma once

#include "entityengine/EntityEngine.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/windows/WindowsClientManager.h"
#include "support/RuntimeTest.h"

#include <map>

namespace solvenna::lobby {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Texts = std::vector<std::string>;

struct RecordingWindows final : WindowsClientManager {
    void init() override {}
    void update() override {}
    void remove() override { Module::remove(); }

    void showWindow(std::string_view name, const WindowData& data, bool, bool) override { note(name, data); }
    void showAlert(std::string_view name, const WindowData& data, bool) override { note(name, data); }
    void closeCurrentAlert() override { note("close alert", {}); }
    void closeGame() override { note("close game", {}); }
    void showWait() override {}
    void hideWait() override {}
    std::optional<int> gameIdRes() const override { return {}; }
    std::string getCurrentGameConfig() const override { return gameConfig; }

    void note(std::string_view name, const WindowData& data) {
        shown.emplace_back(name);
        lastData = data;
    }

    Texts shown;
    WindowData lastData;
    std::string gameConfig;
};

class CoreTest : public test::RuntimeTest {
protected:
    CoreTest();
    ~CoreTest() override;

    /// Replaces the lobby with a new one, as after a restart.
    void startLobby();
    /// Gives the lobby its first account reply: level 1, and the games 151, 152 and 161.
    void receiveAccount();

    template <class T>
    T& get() const {
        return root->getModule<T>();
    }
    template <class... Args>
    void send(const Args&... args) {
        root->signals.dispatch(args...);
    }

    /// Answers every request whose path ends so. Any other gets the status 404.
    void serve(const std::string& pathEnd, SimulatedReply reply) { replies_[pathEnd] = std::move(reply); }
    void serveFile(const std::string& pathEnd, Bytes body) { serve(pathEnd, SimulatedReply::ok(std::move(body))); }
    void serveResult(const std::string& pathEnd, const Value& result, const std::string& word = "");
    std::vector<HttpRequest> sent(std::string_view part) { return sim().network().requestsTo(part); }

    long timesHeard(const MessageId& message) const { return std::count(heard.begin(), heard.end(), message.name()); }
    Texts& shown() const { return get<RecordingWindows>().shown; }
    File content(std::string_view path = "") { return sim().files().storage() / "en" / path; }

    Ref<EntityEngine> root;
    /// The names of all messages, and the texts of those that report errors.
    Texts heard;
    Texts errorTexts;

private:
    std::map<std::string, SimulatedReply> replies_;
};

} // namespace solvenna::lobby
