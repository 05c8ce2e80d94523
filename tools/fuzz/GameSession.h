// One game of the lobby, played on the real engine against the stand-in in this process, for the fuzz targets that
// feed a game replies of its own: a reply of one kind can be changed on its way to the game, and the player taps each
// thing that takes input in turn, so that pop-ups close and bonus games are played.
#pragma once

#include "devserver/Server.h"
#include "platform/core/Object.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"
#include "platform/display/Geometry.h"
#include "platform/simulated/SimulatedFiles.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace solvenna {
struct HttpRequest;
struct SimulatedReply;
} // namespace solvenna

namespace solvenna::engine {
class Engine;
}

namespace solvenna::fuzz {

class GameSession {
public:
    /// Takes the body of a reply and gives the one that the game gets.
    using Edit = std::function<std::string(std::string body)>;

    /// Starts the lobby's game of that id, on a runtime that is running. Throws an `Error` when the lobby has no such
    /// game or the game does not start.
    GameSession(const std::string& contentFolder, int gameId);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Scope& scope() { return scope_; }

    /// For the replies to requests whose path ends in this name, such as "spin" or "bonus".
    void edit(const std::string& request, Edit edit);
    /// The next spin's outcome, as a scenario forces it. Throws an `Error` for one that the game does not have.
    void force(const std::string& outcome);

    /// Presses Spin and plays on until the game rests again, the time is up or `isOver` holds. Throws an `Error` with
    /// what the game told the lobby when it reported one, or the errors that the loop trapped: so a game refuses what
    /// it cannot play.
    void playSpin(Seconds limit, const std::function<bool()>& isOver = {});

    /// The bodies of the sound replies to that request so far, as the game got them.
    std::vector<std::string> repliesTo(const std::string& request) const;

private:
    SimulatedReply serve(const HttpRequest& request);
    SimulatedReply serveFile(const std::string& path) const;
    void start(const std::string& config);
    /// Unloads the game, and answers no more requests.
    void end();
    bool isAtRest();
    void tapNextControl();
    void tapAt(Point point);
    void throwIfRefused() const;

    /// The built content, opened once for the hundreds of files that a game asks for as it starts.
    SimulatedFiles content_;
    devserver::Server server_;
    Ref<engine::Engine> engine_;
    std::map<std::string, Edit> edits_;
    std::map<std::string, std::vector<std::string>> replies_;
    std::vector<std::string> errors_;
    bool started_ = false;
    std::size_t nextControl_ = 0;
    Scope scope_;
};

} // namespace solvenna::fuzz
