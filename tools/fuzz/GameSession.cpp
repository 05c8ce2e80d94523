/*
 * Plays one game on the real engine inside the simulated runtime, with a network handler that
 * answers content requests from a folder and hands the others to a server object in the same
 * process. A server reply passes through the edit registered for its request name, is recorded if
 * its status is 200, and then goes to the game. Errors that the engine reports or the loop traps
 * gather in one list, which cuts the waits short and ends up in a thrown Error. Edits and forced
 * outcomes act on replies still to come, so they have to be set before the spin is played.
 */
#include "fuzz/GameSession.h"

#include "engine/Engine.h"
#include "engine/core/CCasinoShared.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/shared/DeviceType.h"
#include "engine/shared/MessagesVO.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/net/Url.h"
#include "platform/simulated/SimulatedRuntime.h"
#include "probe/StageQuery.h"

#include <stdexcept>

namespace solvenna::fuzz {

using engine::Engine;

namespace {

/// Content comes over the simulated network, from the built content folder.
constexpr std::string_view CONTENT_ORIGIN = "http://content.test/";
constexpr std::string_view SPIN_BUTTON = "ButtonStart";
constexpr Point TOP_PANEL_CORNER{1280, 64};
constexpr Seconds TIME_TO_START = 30s;
/// About as often as a player would.
constexpr Seconds TAP_EVERY = 0.5s;
constexpr double POCKET_MONEY = 1'000'000;
constexpr int HTTP_OK = 200;
constexpr int NOT_FOUND = 404;

SimulatedRuntime& simulated() {
    return static_cast<SimulatedRuntime&>(runtime());
}

/// The game's configuration, as the lobby's list of games names it.
std::string configOf(const std::string& contentFolder, int gameId) {
    const auto rules = (SimulatedFiles(contentFolder).application() / concat("rules/", gameId, ".json")).tryRead();
    if (!rules)
        throw Error(concat("the lobby has no game ", gameId));
    return Value::parse(*rules)["config"].text();
}

/// "spin" for ".../game/188/spin".
std::string requestName(const std::string& url) {
    return split(Url::parse(url).path, "/").back();
}

} // namespace

GameSession::GameSession(const std::string& contentFolder, int gameId)
    : content_(contentFolder), server_({.contentFolder = contentFolder, .clock = [] { return now().count(); }}) {
    server_.setAccountField("openall", 1);
    server_.setAccountField("balance", POCKET_MONEY);
    simulated().network().setHandler([this](const HttpRequest& request) { return serve(request); });
    simulated().loop().errorTrapped.connect(this, [this](const std::string& error) { errors_.push_back(error); });
    try {
        start(configOf(contentFolder, gameId));
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handlers that
        // hold this and a half-started engine have to be taken down here.
        end();
        throw;
    }
}

GameSession::~GameSession() {
    end();
}

void GameSession::start(const std::string& config) {
    engine::StartupParams startup;
    startup.deviceType = engine::DeviceType::MOBILE;
    startup.pathtoengine = CONTENT_ORIGIN;
    startup.gameconfig = config;
    // Nothing listens at this address: it only has to differ from CONTENT_ORIGIN, because serve
    // passes every other URL to server_.
    startup.server_url = devserver::Options{}.origin + "/slot_games/";
    startup.connection_type = "http";
    startup.key = server_.openSession();
    startup.isQuessa = true;
    startup.init_level = static_cast<int>(server_.accountField("level"));
    startup.topPanel = TOP_PANEL_CORNER;

    // This state is reached through the class and not through engine_, so it is reset before each
    // new engine is made.
    Engine::state() = {};
    engine_ = make<Engine>();
    engine_->on(engine::ClientReceiveMsgVO::ERROR, this,
                [this](const Event& event) { errors_.push_back("the game reported: " + event.data); });
    engine_->on(engine::ClientReceiveMsgVO::GAME_INITIALIZED, this, [this](const Event&) { started_ = true; });
    engine_->init(startup);
    simulated().stage().addChild(engine_);
    const auto isReady = [this] { return started_ && engine_->loadingProgressPercents() >= 1; };
    // The wait also ends on an error, so readiness is asked again before the start counts as done.
    if (!simulated().runUntil([&] { return isReady() || !errors_.empty(); }, TIME_TO_START) || !isReady())
        throw Error(concat(config, " did not start: ", join(errors_, "; ")));
    simulated().loop().runEvent([this] { engine_->SendMessage(engine::MessagesVO::FROM_CLIENT_START_CLICK); });
}

void GameSession::end() {
    scope_.close();
    // The old handler captured this, so it must be replaced before the session is gone.
    simulated().network().setHandler([](const HttpRequest&) { return SimulatedReply::unreachable(); });
    // Still null when configOf has thrown, since start makes the engine.
    if (!engine_)
        return;
    simulated().loop().runEvent([this] {
        engine_->onCasinoUnload();
        engine_->removeFromParent();
    });
    engine_.reset();
}

void GameSession::edit(const std::string& request, Edit edit) {
    edits_[request] = std::move(edit);
}

void GameSession::force(const std::string& outcome) {
    try {
        server_.forceOutcome(outcome);
    } catch (const std::invalid_argument&) {
        // FuzzTarget::run takes only an Error as a refusal; the server's invalid_argument would
        // escape it.
        throw Error(concat("no outcome \"", outcome, '"'));
    }
}

// The limit covers the wait for rest as well as the play after the tap. Running out of time during
// play is no error: the method then returns normally.
void GameSession::playSpin(Seconds limit, const std::function<bool()>& isOver) {
    const Seconds deadline = now() + limit;
    if (!simulated().runUntil([this] { return isAtRest() || !errors_.empty(); }, limit))
        throw Error("the game never let the player spin");
    // An error may have ended the wait without a button to tap, so it has to be thrown before
    // value() is called on the result.
    throwIfRefused();
    tapAt(sim::findTappable(simulated().stage(), SPIN_BUTTON).value());
    do {
        // Time runs before the first check, as the game could still look at rest right after the
        // tap.
        simulated().runFor(TAP_EVERY);
        if (isAtRest() || (isOver && isOver()))
            break;
        tapNextControl();
    } while (now() < deadline && errors_.empty());
    throwIfRefused();
}

std::vector<std::string> GameSession::repliesTo(const std::string& request) const {
    const auto found = replies_.find(request);
    return found == replies_.end() ? std::vector<std::string>{} : found->second;
}

SimulatedReply GameSession::serve(const HttpRequest& request) {
    if (request.url.starts_with(CONTENT_ORIGIN))
        return serveFile(Url::parse(request.url).path.substr(1));
    devserver::Reply answer =
        server_.handle({request.method == HttpMethod::Post ? "POST" : "GET", request.fullUrl(), request.body()});
    const std::string name = requestName(request.url);
    // The edit runs whatever the status, and before the reply is recorded, so repliesTo returns
    // edited bodies.
    if (const auto edit = edits_.find(name); edit != edits_.end())
        answer.body = edit->second(std::move(answer.body));
    if (answer.status == HTTP_OK)
        replies_[name].push_back(answer.body);
    return {.body = std::move(answer.body), .status = answer.status};
}

SimulatedReply GameSession::serveFile(const std::string& path) const {
    const std::optional<Bytes> bytes = (content_.application() / path).tryRead();
    return bytes ? SimulatedReply::ok(*bytes) : SimulatedReply::withStatus(NOT_FOUND);
}

bool GameSession::isAtRest() {
    const engine::CCasinoShared* game = Engine::GetShared();
    return game && !game->IsRotating && !game->IsAutoStart && !game->IsFreeRotationActive && !game->IsBonusStarted &&
           sim::findTappable(simulated().stage(), SPIN_BUTTON).has_value();
}

/// Each in turn, so that the same input makes the same taps.
void GameSession::tapNextControl() {
    const std::vector<DisplayObject*> controls = simulated().stage().tappableObjects();
    if (controls.empty())
        return;
    // The counter moves on even when the control has no reachable point, so a covered one cannot
    // hold up the rest. It wraps by the present number of controls: 7 with five of them picks
    // index 2.
    if (const auto point = simulated().stage().reachablePoint(*controls[nextControl_++ % controls.size()]))
        tapAt(*point);
}

void GameSession::tapAt(Point point) {
    simulated().loop().runEvent([point] { simulated().stage().tap(point); });
}

// The list is never cleared, so after one error each later playSpin on this session throws too.
void GameSession::throwIfRefused() const {
    if (!errors_.empty())
        throw Error(join(errors_, "; "));
}

} // namespace solvenna::fuzz
