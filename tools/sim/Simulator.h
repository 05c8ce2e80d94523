// The real application on the simulated back end, with the stand-in server in the same process. Scenario steps are
// written against it, and a test may drive it directly. Whatever goes wrong throws an `Error`.
#pragma once

#include "platform/services/local/StandIn.h"
#include "platform/simulated/SimulatedRuntime.h"
#include "probe/ReplyScript.h"
#include "sim/Journal.h"

namespace solvenna::devserver {
class Server;
}

namespace solvenna::sim {

/// Starts an application on the current runtime, with a configuration in place of its own if one is given. The result
/// keeps it alive.
using Launcher = std::function<std::shared_ptr<void>(const std::optional<std::string>& configuration)>;

std::shared_ptr<void> launchSolvenna(const std::optional<std::string>& configuration);

struct SimulatorOptions {
    /// The built content.
    std::string contentFolder{};
    /// Empty means a temporary one.
    std::string storageFolder{};
    /// The origin of a real server, to use in place of the stand-in.
    std::string serverOrigin{};
    std::uint64_t seed = 1;
    /// Prints requests and the log as they come.
    bool verbose = false;
    /// Empty means the standard output.
    std::function<void(const std::string& text)> print{};
    Launcher launch = launchSolvenna;
    /// Stands in front of the scripted replies and the stand-in, which `ask` reaches.
    std::function<SimulatedReply(const HttpRequest& request, const SimulatedNetwork::Handler& ask)> intercept{};
    /// Runs each event that `act` gives the application, such as a tap, in place of running it directly: to time it.
    std::function<void(const Callback& event)> aroundAct{};
};

class Simulator {
public:
    static constexpr Seconds DEFAULT_PATIENCE = 60s;

    explicit Simulator(SimulatorOptions options);
    ~Simulator();

    const SimulatorOptions& options() const { return options_; }
    void print(const std::string& text) const;

    // The application starts when time first passes or the stage is first asked for. Until then its world can be set
    // up.

    /// A new one after each restart.
    SimulatedRuntime& runtime() { return *runtime_; }
    Stage& stage();
    /// Throws when a real server is used, as does `script`.
    devserver::Server& server();
    ReplyScript& script();
    /// For the starts from now on.
    void setConfiguration(std::string text) { configuration_ = std::move(text); }

    /// Kills the application, checks that it left no object behind, and lets `pause` pass. The storage, the server, the
    /// stage's size and the behaviour of the services stay; the journals start afresh.
    void restart(Seconds pause = 0s);
    /// The same check, and that every scripted reply was asked for and every expected error came.
    void finish();

    /// The time for which the application has run, over all its starts.
    Seconds elapsed() const { return elapsed_; }
    void runFrame();
    void runFor(Seconds duration);
    /// Runs until the condition holds; false if `limit`, or else the patience, ran out first.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition, std::optional<Seconds> limit = {});
    void setPatience(Seconds patience) { patience_ = patience; }
    /// Runs code as an event of the application's loop, the way input does.
    void act(const Callback& event);
    bool hasExited() const;

    /// Errors that contain the text are no failure from now on, and one has to come.
    void expectError(std::string text) { expectedErrors_.emplace(std::move(text), false); }

    /// Empties the journals, and the record of requests that the simulated network keeps.
    void forget();
    /// The visible tree and the newest entries of the journals, for the report of a failure.
    std::string describeState();

    /// As `describe` writes them.
    Journal requests;
    Journal log;
    /// The name of each sound that started.
    Journal sounds;
    /// Numbers that one step keeps for a later one.
    std::map<std::string, double> remembered;

private:
    void boot();
    void connectToStandIn();
    void connectToRealServer();
    void start();
    void kill();
    void note(Journal& journal, const std::string& entry) const;
    void noteError(const std::string& error);
    void throwTrappedError();

    SimulatorOptions options_;
    std::size_t objectsBefore_;
    TemporaryFolder temporaryStorage_;
    SimulatedOptions machine_;
    /// The calendar time, which goes on between runs.
    Seconds clock_;
    Seconds elapsed_{};
    Seconds patience_ = DEFAULT_PATIENCE;
    std::optional<std::string> configuration_;
    std::map<std::string, bool> expectedErrors_;
    std::optional<std::string> trappedError_;
    ReplyScript script_;
    std::unique_ptr<devserver::Server> server_;
    std::unique_ptr<SimulatedRuntime> runtime_;
    std::shared_ptr<void> application_;
    bool started_ = false;
};

} // namespace solvenna::sim
