// The fixture for playing a whole game: the real engine runs built content against the stand-in server, with the test
// in the lobby's place. Build the target `content` first.
//
//     setParam("enable_stop", false);            // what the game is made of, before it starts
//     start(OSTRIVAL);
//     standIn().forceOutcome("win");             // or patchReply("spin", R"({"wheels": [...]})"_value)
//     spin();
//     EXPECT_EQ(shownSymbols(), slotServer().GetWheel());
//     screenshot("win");                         // written only where SOLVENNA_TEST_SHOTS names a folder
//
// Requests are named by the end of their path ("spin", "bonus", "sounds.json"), and display objects as in scenarios:
// by instance, symbol or class names joined by dots.
#pragma once

#include "devserver/Server.h"
#include "engine/Engine.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/CVideoSlot.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"
#include "probe/ReplyScript.h"
#include "support/engine/ModuleTest.h"

#include <map>

namespace solvenna::test {

/// The sign that the sample content puts before the player's amounts: they are coins, not dollars.
inline constexpr const char* COIN_SIGN = "🪙";

/// An amount as the content shows it, e.g. coins("1,500").
inline std::string coins(std::string_view amount) {
    return concat(COIN_SIGN, amount);
}

class SlotTest : public RuntimeTest {
public:
    // Configurations: the four sample games, and the first of them for the desktop. A test's own is "test/NAME/config".
    static constexpr const char* OSTRIVAL = "games/ostrival/config";
    static constexpr const char* KASTILOO = "games/kastiloo/config";
    static constexpr const char* TOBBRICK = "games/tobbrick/config";
    static constexpr const char* OMBRESK = "games/ombresk/config";
    static constexpr const char* DESKTOP = "test/desktop/config";

protected:
    SlotTest();
    ~SlotTest() override;

    // Before the start

    /// As the lobby fills it, but with the sound on.
    engine::StartupParams startup;
    /// Sets an attribute of <game_params>.
    void setParam(const std::string& attribute, const Value& value);
    /// Adds an element to <game>, behind the others.
    void addElement(const std::string& xml);
    /// Any other change to the <game> element.
    void editGame(std::function<void(const Xml& game)> edit);
    /// Gives a phone's game an asset, new or in the place of its own, whose root is this node of the movie format.
    void addAsset(const std::string& name, std::string_view rootJson = "{}", int count = 1);
    /// Serves these bytes for a path of the content folder.
    void addFile(const std::string& path, std::string bytes);
    /// What is served for that path: an added file, else a built one.
    std::optional<std::string> fileContent(const std::string& path);

    // The game's life

    /// Puts an engine on the stage and returns at once.
    void launch(const std::string& config);
    /// Launches, waits until the game is ready and shows it. Throws, with what the lobby heard, if it never is.
    void start(const std::string& config);
    /// A later start finds the account, and any unfinished bonus, as they were left.
    void unload();

    // The server

    devserver::Server& standIn() { return standIn_; }
    /// Each of these three is for the next request of that name that has no script yet. The first two never reach the
    /// stand-in. A patch is merged into the stand-in's reply: null deletes a member and a list replaces one. Before a
    /// start, the patches of "bets" without latency all go into the one reply that the start gets.
    void reply(const std::string& request, const Value& json);
    void reply(const std::string& request, const SimulatedReply& raw, int times = 1);
    void patchReply(const std::string& request, const Value& patch, Seconds latency = 0s);
    sim::ReplyScript& script() { return script_; }
    /// The variables of each request of that name so far.
    std::vector<UrlVariables> requests(const std::string& request);

    // Playing

    /// Presses a thing where a player could. Throws, with the reason, if there is no such place.
    void tap(std::string_view name);
    bool canTap(std::string_view name);
    /// Sends as the lobby or a module would, in an event of its own, and returns the answer.
    int send(const Envelope& msg);
    template <class Payload>
    int send(const Message<Payload>& message, PayloadOf<Payload> payload) {
        return send({message, payload});
    }
    /// Presses Spin, once that is possible, and returns with the reels moving.
    void startSpin();
    /// The same, up to the spin's END_SLOTS. The wins are being shown then.
    void spin();
    // These throw when the time runs out.
    void waitFor(const std::function<bool()>& condition, std::string_view what, Seconds limit = 60s);
    /// Until a module broadcasts the message once more.
    void waitFor(const MessageId& message, Seconds limit = 60s);
    /// Until the reels rest and the player can spin.
    void runUntilIdle(Seconds limit = 120s);

    // Looking

    engine::Engine& theEngine() { return *engine_; }
    /// The first live module of that class, or null.
    template <class Module>
    Module* findModule() {
        engine_->ModuleManager()->cleanUpModules();
        return engine_->ModuleManager()->GetModule<Module>();
    }
    engine::CVideoSlot& slot();
    /// The game's first module: it hears every broadcast, and can answer.
    SpyModule& spy() { return *spy_; }
    /// What the reels show, in the order of the server's list.
    std::vector<int> shownSymbols();
    bool isVisible(std::string_view name);
    /// The texts that the topmost visible thing of that name shows, joined by spaces.
    std::string textOf(std::string_view name);
    /// For a failure message: every visible thing with a name or a text.
    std::string describeStage();
    void screenshot(const std::string& name);

    /// What the lobby has been sent, as "TYPE" or "TYPE payload".
    std::vector<std::string> lobbyEvents;
    /// The payloads of one type.
    std::vector<std::string> eventsOf(std::string_view type) const;
    /// The name of each sound that has started, without folder and ending.
    std::vector<std::string> playedSounds;

private:
    SimulatedReply serve(const HttpRequest& request);
    SimulatedReply serveFile(const std::string& path);

    devserver::Server standIn_;
    sim::ReplyScript script_;
    /// The patches of "bets" for the next start, merged.
    std::optional<Value> betsAtStart_;
    std::vector<std::function<void(const Xml&)>> gameEdits_;
    std::map<std::string, std::string> files_;
    Ref<engine::Engine> engine_;
    Ref<SpyModule> spy_;
};

} // namespace solvenna::test
