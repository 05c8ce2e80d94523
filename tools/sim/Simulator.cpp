/*
 * Runs the application on simulated time against an in-process server or a real one, and records
 * its requests, log lines and sounds. `boot` builds a runtime and connects the journals and the
 * network to it; `start` launches the application on first use, and `kill` takes both down and
 * checks for leftovers. `runFrame` moves the clock, and the waiting methods are built on it. An
 * error trapped by the loop is stored by `noteError` and thrown once the current frame or event is
 * over.
 */
#include "sim/Simulator.h"

#include "devserver/Server.h"
#include "platform/audio/Audio.h"
#include "platform/core/Strings.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/services/local/LocalServices.h"
#include "probe/StageQuery.h"

#include <cstdio>

namespace solvenna::sim {

namespace {

constexpr std::size_t ENTRIES_IN_REPORT = 12;
/// Sums of frame times fall a hair short of the round numbers that scenarios ask for.
constexpr Seconds CLOCK_TOLERANCE = 1ms;

std::size_t settledObjectCount() {
    // Objects that wait to be freed would otherwise count as live and look like leaks in `kill`.
    Object::freeUnowned();
    return Object::liveCount();
}

SimulatedReply ask(devserver::Server& server, const HttpRequest& request) {
    const char* method = request.method == HttpMethod::Post ? "POST" : "GET";
    devserver::Reply reply = server.handle({method, request.fullUrl(), request.body()});
    return {.body = std::move(reply.body), .status = reply.status};
}

} // namespace

Simulator::Simulator(SimulatorOptions options)
    : options_(std::move(options)),
      objectsBefore_(settledObjectCount()),
      machine_{.seed = options_.seed,
               .applicationFolder = options_.contentFolder + "/app",
               .storageFolder = options_.storageFolder.empty() ? temporaryStorage_.path() : options_.storageFolder},
      clock_(machine_.startTime) {
    if (options_.serverOrigin.empty())
        server_ = std::make_unique<devserver::Server>(devserver::Options{.seed = options_.seed,
                                                                         .contentFolder = options_.contentFolder,
                                                                         .clock = [this] { return clock_.count(); }});
    boot();
}

Simulator::~Simulator() = default;

void Simulator::print(const std::string& text) const {
    if (options_.print) {
        options_.print(text);
        return;
    }
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

Stage& Simulator::stage() {
    start();
    return runtime_->stage();
}

devserver::Server& Simulator::server() {
    if (!server_)
        throw Error("this step needs the in-process stand-in, not a real server");
    return *server_;
}

ReplyScript& Simulator::script() {
    // Called for its error: with a real server, scripted replies would go unused.
    server();
    return script_;
}

void Simulator::boot() {
    // A runtime after a restart begins at the time reached so far. The times that `note` prints
    // count from here, so they begin again at zero.
    machine_.startTime = clock_;
    runtime_ = std::make_unique<SimulatedRuntime>(machine_);
    Scope& scope = runtime_->scope();
    runtime_->logged.connect(scope, [this](const std::string& line, LogLevel) { note(log, line); });
    runtime_->loop().errorTrapped.connect(scope, [this](const std::string& error) { noteError(error); });
    runtime_->audio().started.connect(scope,
                                      [this](const SoundChannel& playing) { sounds.add(playing.sound().name()); });
    server_ ? connectToStandIn() : connectToRealServer();
}

void Simulator::connectToStandIn() {
    const auto answer = [this](const HttpRequest& request) {
        return script_.answer(request, [this](const HttpRequest& passed) { return ask(*server_, passed); });
    };
    runtime_->network().setHandler([this, answer](const HttpRequest& request) {
        // Noted before anything answers, so a request that is intercepted or answered by the
        // script is in the journal too.
        note(requests, describe(request));
        return options_.intercept ? options_.intercept(request, answer) : answer(request);
    });
}

void Simulator::connectToRealServer() {
    const Seconds frame{1 / Loop::DEFAULT_FRAME_RATE};
    auto network = std::make_unique<DesktopNetwork>(runtime_->loop(), runtime_->files(), frame);
    std::string origin = options_.serverOrigin;
    // What follows the origin in an address brings its own slash, so those at the end go.
    origin.erase(origin.find_last_not_of('/') + 1);
    network->setRequestFilter([this, origin, standIn = devserver::Options{}.origin](HttpRequest& request) {
        if (request.url == standIn || request.url.starts_with(standIn + "/"))
            request.url.replace(0, standIn.size(), origin);
        if (request.method != HttpMethod::Head)
            note(requests, describe(request));
    });
    runtime_->useNetwork(std::move(network));
}

void Simulator::start() {
    // The launch comes before any frame, and is no act of the player's.
    if (!std::exchange(started_, true)) {
        runtime_->loop().runEvent([this] { application_ = options_.launch(configuration_); });
        throwTrappedError();
    }
}

void Simulator::kill() {
    // The application goes first, while the runtime it was launched on still exists. The count
    // comes after both, when what is left above the starting count has outlived them.
    application_.reset();
    runtime_.reset();
    started_ = false;
    if (settledObjectCount() > objectsBefore_)
        throw Error("these objects outlived the application:\n" + Object::describeLive());
    throwTrappedError();
}

void Simulator::restart(Seconds pause) {
    // Behaviour and stage size are read before `kill` destroys the runtime that holds them; the
    // size goes in through the machine, the behaviour after `boot`.
    const ServiceBehaviour behaviour = runtime_->localServices().behaviour();
    machine_.size = {runtime_->stage().stageWidth(), runtime_->stage().stageHeight()};
    kill();
    // Follows `kill`, so that what the application logs or requests while it shuts down is
    // forgotten as well.
    forget();
    clock_ += pause;
    ++machine_.seed; // or the new run would repeat the old one's cache-busting values
    boot();
    runtime_->localServices().behaviour() = behaviour;
}

void Simulator::finish() {
    if (const ScriptedReply* unused = script_.firstUnused())
        throw Error("nothing asked for the reply scripted at " + unused->place);
    for (const auto& [text, came] : expectedErrors_)
        if (!came)
            throw Error(concat("the expected error \"", text, "\" never came"));
    kill();
}

void Simulator::runFrame() {
    start();
    const Seconds frame{1 / runtime_->loop().frameRate()};
    clock_ += frame;
    elapsed_ += frame;
    if (!hasExited())
        runtime_->runFrames();
    throwTrappedError();
}

void Simulator::runFor(Seconds duration) {
    std::ignore = waitFor([] { return false; }, duration);
}

bool Simulator::waitFor(const std::function<bool()>& condition, std::optional<Seconds> limit) {
    start();
    // The condition is tested before the limit, so one that already holds needs no frame, and the
    // last frame still counts. At 50 frames a second a limit of 1 second ends after 50 frames;
    // without the tolerance, a sum just short of 1 would add another.
    for (Seconds waited{}; !condition(); runFrame()) {
        if (waited + CLOCK_TOLERANCE >= limit.value_or(patience_))
            return false;
        waited += Seconds{1 / runtime_->loop().frameRate()};
    }
    return true;
}

void Simulator::act(const Callback& event) {
    start();
    if (hasExited())
        throw Error("the application has exited");
    // The hook receives the event as a callback and decides when it runs.
    if (options_.aroundAct)
        options_.aroundAct([&] { runtime_->loop().runEvent(event); });
    else
        runtime_->loop().runEvent(event);
    throwTrappedError();
}

bool Simulator::hasExited() const {
    return runtime_->localServices().device().hasExited();
}

void Simulator::forget() {
    for (Journal* journal : {&requests, &log, &sounds})
        journal->clear();
    // The simulated network keeps every request too, and a long play that forgets as it goes should not keep them. With
    // a real server the simulated network carries nothing, and a killed application has taken its network with it.
    if (server_ && runtime_)
        runtime_->network().clearRequests();
}

std::string Simulator::describeState() {
    // There is no runtime after `kill`, and a failure there is still reported.
    return concat("The last requests:\n", requests.tail(ENTRIES_IN_REPORT), "The last log lines:\n",
                  log.tail(ENTRIES_IN_REPORT), "The stage:\n", runtime_ ? describeTree(runtime_->stage()) : "");
}

void Simulator::note(Journal& journal, const std::string& entry) const {
    // The journal keeps the full entry for expectations to match; secrets are taken out when it is
    // printed.
    journal.add(entry);
    if (options_.verbose)
        print(concat(padLeft(toFixed((clock_ - machine_.startTime).count(), 2), 8, ' '), " ", redactSecrets(entry),
                     "\n"));
}

void Simulator::noteError(const std::string& error) {
    bool expected = false;
    // The loop goes on after a match, so one error can meet several expectations.
    for (auto& [text, came] : expectedErrors_)
        if (contains(error, text))
            expected = came = true;
    // The first unexpected error is kept, and later ones are dropped until it has been thrown.
    if (!expected && !trappedError_)
        trappedError_ = error;
}

void Simulator::throwTrappedError() {
    // Taken out before the throw, so the same error is not reported again by the next call.
    if (const auto error = std::exchange(trappedError_, std::nullopt))
        throw Error("the application trapped an error: " + *error);
}

} // namespace solvenna::sim
