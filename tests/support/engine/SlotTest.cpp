#include "support/engine/SlotTest.h"

#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/slot/CSlotReelsController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "support/Paths.h"

#include <cstdlib>

namespace solvenna::test {

using namespace engine;

namespace {

/// Content comes over the simulated network too, so that a test can delay, fail or change any file.
constexpr std::string_view CONTENT_ORIGIN = "http://content.test/";
constexpr std::string_view SPIN_BUTTON = "ButtonStart";
constexpr Point TOP_PANEL_CORNER{1280, 64};

/// One patch that does what two in a row do.
Value mergedPatch(Value first, const Value& second) {
    // Only objects are merged member by member; anything else, a list or null included, is
    // replaced whole by the second. So {"a": {"x": 1}, "b": [1, 2]} and {"a": {"y": 2}, "b": [3]}
    // give {"a": {"x": 1, "y": 2}, "b": [3]}.
    if (!first.isObject() || !second.isObject())
        return second;
    for (const auto& [key, change] : second.members())
        first.set(key, first.has(key) ? mergedPatch(first[key], change) : change);
    return first;
}

} // namespace

SlotTest::SlotTest()
    : RuntimeTest({.applicationFolder = contentPath()}), standIn_({.clock = [] { return now().count(); }}) {
    startup.deviceType = DeviceType::MOBILE;
    startup.pathtoengine = CONTENT_ORIGIN;
    startup.server_url = devserver::Options{}.origin + "/slot_games/";
    startup.connection_type = "http";
    startup.isQuessa = true;
    startup.topPanel = TOP_PANEL_CORNER;
    sim().network().setHandler([this](const HttpRequest& request) {
        return script_.answer(request, [this](const HttpRequest& passed) { return serve(passed); });
    });
    sim().audio().started.connect(this, [this](const SoundChannel& channel) {
        playedSounds.push_back(ResourcesManager::createAssetName(channel.sound().name()));
    });
}

SlotTest::~SlotTest() {
    // It may refer to the test's local variables, which have gone.
    if (spy_)
        spy_->onMessage = nullptr;
    unload();
}

void SlotTest::setParam(const std::string& attribute, const Value& value) {
    // Captures by value, because the edit runs when the configuration is served, long after the
    // arguments have gone. The same holds for the other edits below.
    editGame([=](const Xml& game) { game["game_params"].setAttribute(attribute, value); });
}

void SlotTest::addElement(const std::string& xml) {
    editGame([=](const Xml& game) { game.append(Xml::parse(xml)); });
}

void SlotTest::editGame(std::function<void(const Xml& game)> edit) {
    gameEdits_.push_back(std::move(edit));
}

void SlotTest::addAsset(const std::string& name, std::string_view rootJson, int count) {
    // For the name "star" this serves added/star.movie and appends a <res> with that url and the
    // count to <res_mobile>. Both halves are needed: the file alone would not be listed in the
    // configuration.
    const std::string path = concat("added/", name, ".movie");
    addFile(path, concat("{\"root\": ", rootJson, "}"));
    editGame([=](const Xml& game) {
        game["res_mobile"].append("res").setAttribute("url", path).setAttribute("count", count);
    });
}

void SlotTest::addFile(const std::string& path, std::string bytes) {
    files_[path] = std::move(bytes);
}

std::optional<std::string> SlotTest::fileContent(const std::string& path) {
    return files_.contains(path) ? files_[path] : (sim().files().application() / path).tryRead();
}

SimulatedReply SlotTest::serve(const HttpRequest& request) {
    if (request.url.starts_with(CONTENT_ORIGIN))
        return serveFile(Url::parse(request.url).path.substr(1));
    devserver::Reply answer =
        standIn_.handle({request.method == HttpMethod::Post ? "POST" : "GET", request.fullUrl(), request.body()});
    return {.body = std::move(answer.body), .status = answer.status};
}

SimulatedReply SlotTest::serveFile(const std::string& path) {
    constexpr int NOT_FOUND = 404;
    const std::optional<Bytes> bytes = fileContent(path);
    if (!bytes)
        return SimulatedReply::withStatus(NOT_FOUND);
    // Only the configuration of the current launch is edited; every other file goes out byte for
    // byte.
    if (path != startup.gameconfig + ".xml")
        return SimulatedReply::ok(*bytes);
    // Parsed afresh for each request, with the edits applied in the order they were given. They
    // stay queued, so a later start gets them too, but once and not on top of the earlier result.
    const Xml casino = Xml::parse(*bytes);
    for (const auto& edit : gameEdits_)
        edit(casino["slot_games"]["game"]);
    return SimulatedReply::ok(casino.toString());
}

void SlotTest::launch(const std::string& config) {
    unload();
    startup.gameconfig = config;
    if (config.ends_with("desktop/config"))
        startup.deviceType = DeviceType::WEB;
    // The key stays in `startup`, so a second launch continues the same session and account
    // instead of opening a new one.
    if (startup.key.empty())
        startup.key = standIn_.openSession();
    startup.init_level = static_cast<int>(standIn_.accountField("level"));
    Engine::state() = {};
    // The exchange empties the store, so these patches count for this start alone.
    if (const std::optional<Value> bets = std::exchange(betsAtStart_, {}))
        script_.add({.pattern = sim::RequestPattern("bets"), .patch = *bets});

    engine_ = make<Engine>();
    // Listens before init(), so that events raised during it are recorded as well.
    recordLobbyEvents(*engine_, this, lobbyEvents);
    engine_->init(startup);
    sim().stage().addChild(engine_);
    spy_ = engine_->ModuleManager()->Add<SpyModule>();
}

void SlotTest::start(const std::string& config) {
    // The list of events is not cleared between starts, so only an event beyond those already
    // there counts. On a second start in one test, the first game's GAME_INITIALIZED must not pass
    // for the new one.
    const std::size_t earlierGames = eventsOf(ClientReceiveMsgVO::GAME_INITIALIZED).size();
    const std::size_t earlierErrors = eventsOf(ClientReceiveMsgVO::ERROR).size();
    launch(config);
    const auto isReady = [&] {
        return eventsOf(ClientReceiveMsgVO::GAME_INITIALIZED).size() > earlierGames &&
               engine_->loadingProgressPercents() >= 1;
    };
    const auto hasFailed = [&] { return eventsOf(ClientReceiveMsgVO::ERROR).size() > earlierErrors; };
    // Stops at whichever comes first, readiness or an error, or when the time runs out. An error
    // throws even if the game has become ready by then.
    if (!runUntil([&] { return isReady() || hasFailed(); }) || hasFailed())
        throw Error(concat(config, " did not start. The lobby heard: ", join(lobbyEvents, ", ")));
    send(MessagesVO::FROM_CLIENT_START_CLICK);
}

void SlotTest::unload() {
    // Without an engine there is nothing to do, so launch() and the destructor can call this
    // whether or not a game is running.
    if (!engine_)
        return;
    sim().loop().runEvent([this] {
        // The engine is told while it is still on the stage; the reference held here goes last.
        engine_->onCasinoUnload();
        engine_->removeFromParent();
        engine_.reset();
    });
}

void SlotTest::reply(const std::string& request, const Value& json) {
    reply(request, SimulatedReply::json(json));
}

void SlotTest::reply(const std::string& request, const SimulatedReply& raw, int times) {
    script_.add({.pattern = sim::RequestPattern(request), .times = times, .reachesServer = false, .reply = raw});
}

void SlotTest::patchReply(const std::string& request, const Value& patch, Seconds latency) {
    // A start asks for the bets once, so two patches given before it, such as a feature string and a restore, are
    // both for that reply; queued one after the other, the second would wait for a later start.
    if (request == "bets" && !engine_ && latency == 0s) {
        betsAtStart_ = mergedPatch(betsAtStart_.value_or(Value::object()), patch);
        return;
    }
    script_.add({.pattern = sim::RequestPattern(request), .patch = patch, .reply = {.latency = latency}});
}

std::vector<UrlVariables> SlotTest::requests(const std::string& request) {
    std::vector<UrlVariables> found;
    for (const HttpRequest& sent : sim().network().requests())
        if (sim::RequestPattern(request).matches(sim::describe(sent)))
            found.push_back(sent.allVariables());
    return found;
}

bool SlotTest::canTap(std::string_view name) {
    return sim::findTappable(sim().stage(), name).has_value();
}

void SlotTest::tap(std::string_view name) {
    const std::optional<Point> point = sim::findTappable(sim().stage(), name);
    if (!point)
        throw Error(sim::explainMiss(sim().stage(), name));
    sim().loop().runEvent([&] { sim().stage().tap(*point); });
}

int SlotTest::send(const Envelope& msg) {
    int answer = 0;
    sim().loop().runEvent([&] { answer = engine_->SendMessage(msg); });
    return answer;
}

void SlotTest::startSpin() {
    // Waits out an earlier spin. The reels rest after this, so seeing them move below means that
    // this press has worked.
    runUntilIdle();
    tap(SPIN_BUTTON);
    waitFor([] { return shared().IsRotating; }, "the reels to move", 5s);
}

void SlotTest::spin() {
    startSpin();
    waitFor(MessagesVO::END_SLOTS);
}

void SlotTest::waitFor(const std::function<bool()>& condition, std::string_view what, Seconds limit) {
    if (!runUntil(condition, limit))
        throw Error(concat("waited in vain for ", what));
}

void SlotTest::waitFor(const MessageId& message, Seconds limit) {
    // Waits for one more than have been heard so far: after two, for the third. A message
    // broadcast before the call does not count, so begin waiting before it can come.
    const int before = spy().count(message);
    waitFor([&] { return spy().count(message) > before; }, message.name(), limit);
}

void SlotTest::runUntilIdle(Seconds limit) {
    waitFor([this] { return !shared().IsRotating && canTap(SPIN_BUTTON); }, "the Spin button", limit);
}

CVideoSlot& SlotTest::slot() {
    return *Weak<CVideoSlot>(findModule<CVideoSlot>());
}

std::vector<int> SlotTest::shownSymbols() {
    ReelCells cells;
    // The controller fills the list through the pointer. Each cell is a clip whose current frame
    // is taken as its symbol, read reel by reel.
    slot().reelsController().ProcessMessage({CSlotReelsController::FILL_ITEMS, &cells});
    std::vector<int> symbols;
    for (const auto& reel : cells)
        for (const Ref<Clip>& cell : reel)
            symbols.push_back(cell->currentFrame());
    return symbols;
}

bool SlotTest::isVisible(std::string_view name) {
    return !sim::findVisible(sim().stage(), name).empty();
}

std::string SlotTest::textOf(std::string_view name) {
    const auto found = sim::findVisible(sim().stage(), name);
    if (found.empty())
        throw Error(sim::explainMiss(sim().stage(), name));
    return join(sim::textsOf(*found.back()), " ");
}

std::string SlotTest::describeStage() {
    return sim::describeTree(sim().stage());
}

void SlotTest::screenshot(const std::string& name) {
    if (const char* folder = std::getenv("SOLVENNA_TEST_SHOTS"))
        sim().saveScreenshot(concat(folder, "/", name, ".png"));
}

std::vector<std::string> SlotTest::eventsOf(std::string_view type) const {
    std::vector<std::string> payloads;
    for (const std::string& event : lobbyEvents) {
        // In "TYPE payload" the space is at 4 and the payload starts at 5. In a bare "TYPE" find()
        // gives npos, which min() cuts to the length 4; the second min() keeps the start at 4,
        // giving an empty payload where substr(5) would throw.
        const std::size_t space = std::min(event.find(' '), event.size());
        if (event.substr(0, space) == type)
            payloads.push_back(event.substr(std::min(space + 1, event.size())));
    }
    return payloads;
}

} // namespace solvenna::test
