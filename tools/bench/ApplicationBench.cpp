#include "bench/ApplicationBench.h"

#include "bench/RendererBench.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "platform/core/Strings.h"
#include "platform/display/Renderer.h"
#include "probe/StageQuery.h"
#include "sim/Player.h"

#include <fstream>

namespace solvenna::bench {

namespace {

constexpr int FRAMES_PER_SECOND = 30;
constexpr int AUTO_SPIN_FRAMES = 180 * FRAMES_PER_SECOND;
constexpr int WARM_OPENINGS = 10;
constexpr int OPENINGS = 200;

/// A returning player with coins to spare, whom no window greets.
constexpr const char* SET_UP = R"(
    account bonusfirst 0
    account openall 1
    account balance 10000000
    service session open
    store SOZembrioCasino slotTutorial true
)";

double memoryMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return parseFloat(line.substr(field.size() + 1)) / 1024;
    throw Error("the kernel does not tell " + std::string(field));
}

class Session {
public:
    explicit Session(const std::string& contentFolder)
        : sim_({.contentFolder = contentFolder,
                .intercept = [this](const HttpRequest& request, const SimulatedNetwork::Handler& ask) {
                    const double start = threadTime();
                    SimulatedReply reply = ask(request);
                    serverTime_ += threadTime() - start;
                    quietFrames_ = contains(request.url, "/game/") ? 0 : quietFrames_;
                    return reply;
                }}) {
        run(SET_UP);
    }

    /// The processor time so far, without what the stand-in server took to answer.
    double ownTime() const { return threadTime() - serverTime_; }

    void run(const std::string& steps) { sim::runSteps(sim_, sim::parseScenario(steps, "bench"), table_); }

    bool frame(bool draws = true) {
        sim_.runFrame();
        return draws && renderer_.render(sim_.stage());
    }

    void waitForTappable(std::string_view name) {
        for (int waited = 0; !sim::findTappable(sim_.stage(), name); ++waited) {
            if (waited > 60 * FRAMES_PER_SECOND)
                throw Error(sim::explainMiss(sim_.stage(), name));
            frame();
        }
    }

    void openGame(int id) {
        run(concat("run game ", id, "\nexpect engine"));
        frame();
    }

    void closeGame() {
        run("close windows\ntap btnBackToLobby when ready\nexpect absent gameWindow\nwait 2\nclose windows");
        frame();
    }

    /// The time of each frame of auto spin, with its wins, features and pop-ups.
    std::vector<double> autoSpin(bool draws) {
        std::vector<double> times;
        while (countOf(times) < AUTO_SPIN_FRAMES) {
            if (++quietFrames_ > 2 * FRAMES_PER_SECOND && quietFrames_ % FRAMES_PER_SECOND == 0)
                keepPlaying();
            const double start = ownTime();
            frame(draws);
            times.push_back(ownTime() - start);
        }
        return times;
    }

    int countNeedlessFrames(int frames) {
        int needless = 0;
        for (int count = 0; count < frames; ++count) {
            const std::vector<std::uint32_t> before(renderer_.pixels().begin(), renderer_.pixels().end());
            needless += frame() && std::ranges::equal(before, renderer_.pixels());
        }
        return needless;
    }

private:
    /// Switches auto spin on, or answers whatever is waiting for the player.
    void keepPlaying() {
        Stage& stage = sim_.stage();
        std::optional<Point> point;
        if (sim::findTappable(stage, "ButtonStart")) {
            point = sim::findTappable(stage, "ToggleAutospins");
        } else if (const std::vector<DisplayObject*> controls = promptControls(); !controls.empty()) {
            point = stage.reachablePoint(*controls[taps_++ % controls.size()]);
        }
        if (point)
            sim_.act([&] { stage.tap(*point); });
    }

    std::vector<DisplayObject*> promptControls() {
        std::vector<DisplayObject*> controls = sim_.stage().tappableObjects();
        std::erase_if(controls, [](const DisplayObject* control) {
            const std::string path = control->path();
            return contains(path, "panelTop") || contains(path, "colorContainer") || contains(path, "ButtonLine");
        });
        return controls;
    }

    double serverTime_ = 0;
    int quietFrames_ = 0;
    std::size_t taps_ = 0;
    sim::Simulator sim_;
    sim::StepTable table_ = sim::StepTable::standard();
    Renderer renderer_;
};

struct GameFigures {
    Timing frames;
    double simSpeed = 0;
};

GameFigures playGame(Session& session, int id) {
    session.openGame(id);
    const Timing frames = Timing::of(session.autoSpin(true));
    const double start = threadTime();
    session.autoSpin(false);
    const double seconds = (threadTime() - start) / 1000;
    session.closeGame();
    return {frames, AUTO_SPIN_FRAMES / (FRAMES_PER_SECOND * seconds)};
}

double growthOverOpenings(Session& session, const std::vector<int>& games) {
    double warm = 0;
    for (int opening = 1; opening <= OPENINGS; ++opening) {
        session.openGame(games[opening % games.size()]);
        session.closeGame();
        session.run("forget");
        if (opening == WARM_OPENINGS)
            warm = memoryMb("VmRSS");
    }
    return memoryMb("VmRSS") - warm;
}

} // namespace

void benchApplication(Report& report, const std::string& contentFolder, bool perGame) {
    Session session(contentFolder);
    session.waitForTappable("GameIcon");
    session.frame();
    report.atMost("start_ms", session.ownTime(), 500);

    for (int frame = 0; frame < 10 * FRAMES_PER_SECOND; ++frame)
        session.frame();
    report.atMost("idle_frames_drawn", session.countNeedlessFrames(10 * FRAMES_PER_SECOND), 0);

    std::vector<int> games;
    for (const lobby::GameVO& game : lobby::GamesInfo::games())
        if (!lobby::GamesInfo::isComingGame(game.id) && std::ranges::count(games, game.id) == 0)
            games.push_back(game.id);

    GameFigures worst{.simSpeed = std::numeric_limits<double>::infinity()};
    for (const int id : games) {
        const GameFigures figures = playGame(session, id);
        if (id == games.front())
            report.atMost("peak_rss_mb", memoryMb("VmHWM"), 150);
        if (perGame) {
            report.add(concat("frame_ms_", id), figures.frames.median);
            report.add(concat("frame_p99_ms_", id), figures.frames.p99);
        }
        worst = {{std::max(worst.frames.median, figures.frames.median), std::max(worst.frames.p99, figures.frames.p99)},
                 std::min(worst.simSpeed, figures.simSpeed)};
    }
    const double floor = timeBackgroundAndSymbols();
    report.atMost("frame_vs_floor", worst.frames.median / floor, 8);
    report.atMost("frame_p99_vs_floor", worst.frames.p99 / floor, 32);
    report.atLeast("sim_speed", worst.simSpeed, 200);
    report.atMost("rss_growth_mb", growthOverOpenings(session, games), 2);
}

} // namespace solvenna::bench
