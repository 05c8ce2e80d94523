#include "bench/ApplicationBench.h"

#include "bench/RendererBench.h"
#include "devserver/Server.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "platform/core/Loop.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scope.h"
#include "platform/core/SideJobs.h"
#include "platform/core/Strings.h"
#include "platform/desktop/SurfaceCopy.h"
#include "platform/display/Image.h"
#include "platform/display/Renderer.h"
#include "platform/net/Url.h"
#include "probe/StageQuery.h"
#include "sim/Player.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <fstream>
#include <map>
#include <span>
#include <utility>

namespace solvenna::bench {

namespace {

constexpr int FRAMES_PER_SECOND = 30;
constexpr double MS_AT_60 = 1000.0 / 60;
constexpr double MS_AT_30 = 1000.0 / 30;
/// Logic that takes this long leaves too little of a frame at 60 a second for drawing at a large size.
constexpr double LONG_LOGIC_MS = 4;
/// The frames that a part of the screen goes without a new picture before the renderer waits for its art whatever the
/// clock says, and that it takes at most to get an object ready once it has begun on it.
constexpr int LONG_HOLD_FRAMES = 45;
constexpr int LONG_PREPARATION_FRAMES = 45;
constexpr int PLAY_FRAMES = 15 * FRAMES_PER_SECOND;
constexpr int FIRST_PLAY_FRAMES = 20 * FRAMES_PER_SECOND;
/// Undrawn play before the speed is timed, for auto spin to have started.
constexpr int SPEED_WARM_FRAMES = 4 * FRAMES_PER_SECOND;
constexpr int SPEED_FRAMES = PLAY_FRAMES / 2;
/// The start and memory are measured as the window draws at its usual size.
constexpr std::array START_SCALES{1.0};
constexpr std::size_t STARTS = 5;
/// Every game is opened and closed this many times before memory is first read, so that what the process keeps once
/// for each game has been made: a reading taken before some game had ever been opened counted that as growth.
constexpr int WARM_TURNS = 2;
/// Memory is read after each game of the turn after those, and of the last: each reading at the same point of a turn
/// as its counterpart, with the same art last shown, and once what the closing set off to be freed has been. Their
/// medians are compared, since what the renderer happens to keep cached as the reading is taken moves a single reading
/// by a few megabytes.
constexpr int LAST_TURN = 12;
/// Windows that may still open while a game is left, each closed in turn.
constexpr int MOST_CLOSES = 5;
/// A win that a game celebrates, as a spin is made to have it, and the window that celebrates it.
struct Celebration {
    std::string_view outcome;
    std::string_view window;
};
/// Largest first. A spin is made to win the largest that the game's reels can make.
constexpr std::array CELEBRATIONS{Celebration{"megawin", "window MegaBigWin"},
                                  Celebration{"extrawin", "window ExtraBigWin"},
                                  Celebration{"bigwin", "window BigWin"}};
/// A celebration can give way to another window, such as that of a new level or a jackpot, and is then won again, so
/// many times at most.
constexpr int MOST_CELEBRATION_TRIES = 3;
/// Auto spin that has not played out what it was given by then has stuck.
constexpr int MOST_PLAY_FRAMES = 300 * FRAMES_PER_SECOND;

/// A returning player with coins to spare, whom no window greets.
constexpr const char* SET_UP = R"(
    account bonusfirst 0
    account openall 1
    account balance 10000000
    service session open
    store SOZembrioCasino slotTutorial true
)";

/// The lobby's windows, each opened by its button and shown for a while.
constexpr const char* LOBBY_WINDOWS = R"(
    tap btnMenu when ready
    wait 3
    close windows
    wait 1
    tap buttonGifts when ready
    wait 2
    tap btnCollectAll when ready
    wait 2
    close windows
    wait 1
    tap btnBuyCoins when ready
    wait 3
    close windows
    wait 1
    tap btnLeaderboard when ready
    wait 3
    close windows
    wait 1
    tap btnFriends when ready
    tap btnInviteFriends when ready
    wait 3
    close windows
    wait 1
)";

/// A spin without the coins for it opens the window that says so, and its button the shop.
constexpr const char* OUT_OF_COINS = R"(
    tap ButtonStart when ready
    expect WindowZeroCoins
    wait 3
    tap WindowZeroCoins.btnClose when ready
    wait 1
    tap ButtonStart when ready
    tap varBtnGetCoins when ready
    wait 3
    close windows
)";

/// The set-up's balance, given back.
constexpr const char* COINS_BACK = "account balance 10000000";
/// Experience a coin short of the second level, which the next spin reaches.
constexpr const char* SHORT_OF_A_LEVEL = "account experience 2999";
constexpr const char* NEW_LEVEL = R"(
    tap ButtonStart when ready
    expect WindowNewLevel
    wait 3
    close windows
)";

double memoryMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return parseFloat(line.substr(field.size() + 1)) / 1024;
    throw Error("the kernel does not tell " + std::string(field));
}

/// The application played by the simulator, every frame of it drawn at each scale as the window draws it. A frame's
/// time is its logic and its drawing at one scale with the copy of what changed to the window's surface, without what
/// the stand-in server took to answer, and with the time that either waited for art made on the side.
class Session {
public:
    /// With `tellsLogic`, `tellsLate` also says where acts and logic took long: a single play of the round says so,
    /// since every play runs the same logic.
    Session(const std::string& contentFolder, std::span<const double> scales, Floor* floor,
            const Renderer::Options& drawing, bool tellsLate = false, bool tellsLogic = false,
            std::string latePictures = {}, int slowest = 0, double lateOverMs = 0)
        : sim_({.contentFolder = contentFolder,
                .intercept =
                    [this](const HttpRequest& request, const SimulatedNetwork::Handler& ask) {
                        const double start = threadTime();
                        SimulatedReply reply = askWishing(request, ask);
                        serverTime_ += threadTime() - start;
                        if (contains(request.url, "/game/")) {
                            quietFrames_ = 0;
                            switchedOn_ = false;
                        }
                        return reply;
                    },
                .aroundAct =
                    [this](const Callback& event) {
                        // What the player does between frames, such as leaving a game, is logic that the next frame
                        // waits for.
                        const double start = ownTime();
                        event();
                        const double time = ownTime() - start;
                        actedTime_ += time;
                        if (tellsLogic_ && time > LONG_LOGIC_MS)
                            std::fprintf(stderr, "long act %s before frame %d: %.1f ms\n", place_.c_str(),
                                         frameNumber_ + 1, time);
                    }}),
          floor_(floor),
          tellsLate_(tellsLate),
          tellsLogic_(tellsLate && tellsLogic),
          latePictures_(std::move(latePictures)),
          slowest_(slowest),
          lateOverMs_(lateOverMs) {
        // The renderers draw the same frames, which the first counts.
        for (const double scale : scales) {
            Renderer::Options options = drawing;
            options.countsFrames = drawing.countsFrames && screens_.empty();
            screens_.push_back(std::make_unique<Screen>(scale, options));
        }
        Loop& loop = sim_.runtime().loop();
        // A frame counts from the start of the loop's frame to its end: the leaves of what went away before, which
        // the loop frees before any phase, and whatever follows the drawing are the frame's work too.
        loop.frameBegun.connect(scope_, [this] { frameStart_ = ownTime(); });
        loop.frameEnded.connect(scope_, [this] { endFrame(); });
        if (slowest_ > 0)
            for (std::size_t phase = 0; phase < LOGIC_PHASES.size(); ++phase)
                loop.on(
                    LOGIC_PHASES.at(phase), scope_, [this, phase] { phaseStarts_.at(phase) = ownTime(); },
                    std::numeric_limits<int>::max());
        loop.on(
            Phase::Draw, scope_, [this] { draw(); }, std::numeric_limits<int>::min());
        run(SET_UP);
    }

    /// The processor time so far, without what the stand-in server took to answer, and with what the thread waited by
    /// the clock for work that it had handed to the thread beside the loop, which its processor time leaves out.
    double ownTime() const { return threadTime() - serverTime_ + SideJobs::waitedMsOnThisThread(); }

    void run(const std::string& steps) { sim::runSteps(sim_, sim::parseScenario(steps, "bench"), table_); }

    void frame() { sim_.runFrame(); }

    void waitForTappable(std::string_view name) {
        for (int waited = 0; !sim::findTappable(sim_.stage(), name); ++waited) {
            if (waited > 60 * FRAMES_PER_SECOND)
                throw Error(sim::explainMiss(sim_.stage(), name));
            frame();
        }
    }

    void openGame(int id) {
        place_ = concat("opening ", id);
        run(concat("run game ", id, "\nexpect engine"));
        place_ = concat("game ", id);
        frame();
    }

    /// The lobby's windows that a game opens: out of coins, which leads to the shop, and a new level.
    void meetWindowsInGame(int id) {
        run("account balance 3");
        openGame(id);
        place_ = concat("windows in game ", id);
        run(OUT_OF_COINS);
        // The lobby reads the balance again when the game is left.
        run(COINS_BACK);
        closeGame();
        run(SHORT_OF_A_LEVEL);
        openGame(id);
        place_ = concat("windows in game ", id);
        run(NEW_LEVEL);
        closeGame();
    }

    void closeGame() {
        place_ = "closing";
        // A win that the game reports as it is left opens its window after the first close, and the player would
        // close that one too before leaving.
        run("close windows");
        for (int tries = 0; tries < MOST_CLOSES && !sim::findTappable(sim_.stage(), "btnBackToLobby"); ++tries)
            run("wait 1\nclose windows");
        run("tap btnBackToLobby when ready\nexpect absent gameWindow\nwait 2\nclose windows");
        frame();
        place_ = "lobby";
    }

    /// Makes the first paid spins of the game's next auto spin win its largest win and then each feature that a paid
    /// spin can win, one spin after another, so that each plays out before the next is won.
    void aimAt(int id) {
        // The luck of the server and of the application, and the prompts answered, start afresh for each game: what a
        // spin that is not forced lands on, such as the number of free spins that a wheel gives, would otherwise hang
        // on how many spins the games before it made, and a game played alone would play another auto spin.
        sim_.server().reseedLuck(static_cast<std::uint64_t>(id));
        sim_.runtime().random() = Random(static_cast<std::uint64_t>(id));
        taps_ = 0;
        const devserver::Server::FeaturesMet seen = sim_.server().featuresMet(id);
        aims_ = {.game = id, .metBefore = seen.met, .playedOut = false};
        std::vector<std::string> largestFirst;
        for (std::size_t kind = 0; kind < CELEBRATIONS.size(); ++kind) {
            largestFirst.emplace_back(CELEBRATIONS.at(kind).outcome);
            aims_.celebrationsBefore.at(kind) = celebrations(kind);
        }
        wishes_ = {largestFirst};
        for (const std::string& feature : seen.forceable)
            wishes_.push_back({feature});
    }

    /// What the last auto spin after `aimAt` reached, and what of its aims it missed.
    struct Reached {
        std::vector<std::string> reached;
        std::vector<std::string> missed;
        double seconds = 0;
    };
    [[nodiscard]] Reached reached() {
        const devserver::Server::FeaturesMet seen = sim_.server().featuresMet(aims_.game);
        Reached result{.seconds = aims_.frames / static_cast<double>(FRAMES_PER_SECOND)};
        for (std::size_t kind = 0; kind < CELEBRATIONS.size(); ++kind)
            if (celebrations(kind) > aims_.celebrationsBefore.at(kind))
                result.reached.emplace_back(CELEBRATIONS.at(kind).outcome);
        for (const std::string& feature : seen.met)
            if (std::ranges::count(aims_.metBefore, feature) == 0)
                result.reached.push_back(feature);
        for (const std::string& aim : aims_.wished)
            if (std::ranges::count(result.reached, aim) == 0)
                result.missed.push_back(aim);
        if (!aims_.playedOut)
            result.missed.push_back(concat("an end within ", MOST_PLAY_FRAMES / FRAMES_PER_SECOND, " s"));
        return result;
    }

    /// The time of each frame of auto spin at the first scale, with its wins, features and pop-ups; none without
    /// scales. It goes on past `frames` until what `aimAt` asked for has been won and played out: until a paid spin
    /// comes after the last one that was made to win. A call of its own, so that a profiler can be told to count auto
    /// spin alone.
    [[gnu::noinline]] std::vector<double> autoSpin(int frames) {
        std::vector<double> times;
        spinning_ = &times;
        spinLogic_.clear();
        spinCopying_.clear();
        for (int count = 0; count < frames || (!aims_.playedOut && count < MOST_PLAY_FRAMES); ++count) {
            if (++quietFrames_ > 2 * FRAMES_PER_SECOND && quietFrames_ % FRAMES_PER_SECOND == 0)
                keepPlaying();
            frame();
            ++aims_.frames;
        }
        spinning_ = nullptr;
        wishes_.clear();
        tellSlowest();
        return times;
    }

    int countNeedlessFrames(int frames) {
        const Renderer& renderer = screens_.front()->renderer;
        int needless = 0;
        for (int count = 0; count < frames; ++count) {
            const std::vector<std::uint32_t> before(renderer.pixels().begin(), renderer.pixels().end());
            const std::uint64_t drawn = renderer.statistics().framesDrawn;
            frame();
            needless += renderer.statistics().framesDrawn != drawn && std::ranges::equal(before, renderer.pixels());
        }
        return needless;
    }

    /// Lets the freeing that the frames so far set off finish: the leaves of what went away, which the loop frees a few
    /// at a time, and what the renderers let go of, which a thread of theirs frees and then gives back to the system.
    /// What the frames let go of is freed, and the free memory given back, on that thread while the next frames run, so
    /// that the memory read just after would be read before or after that work, depending on how the threads happened
    /// to run. The art of the game closed last is still kept then, for the frames that the renderer keeps art left
    /// behind, at both readings alike.
    void finishFreeing() {
        Object::freeUnowned();
        for (const auto& screen : screens_)
            screen->renderer.waitUntilFreed();
    }

    /// Lets go of the times of the frames drawn so far, which would otherwise grow the benchmark's own memory by a
    /// megabyte over the openings that measure the application's.
    void forgetFrameTimes() {
        for (const auto& screen : screens_) {
            std::vector<double>().swap(screen->frames);
            std::vector<double>().swap(screen->copies);
        }
    }

    /// Every frame drawn so far at the scale of that index.
    [[nodiscard]] const std::vector<double>& frames(std::size_t screen) const { return screens_.at(screen)->frames; }
    /// The logic of each frame of the last auto spin, without its drawing.
    [[nodiscard]] const std::vector<double>& spinLogic() const { return spinLogic_; }
    /// The time that each frame of the last auto spin took to copy to the window.
    [[nodiscard]] const std::vector<double>& spinCopying() const { return spinCopying_; }
    /// The time of each copy to the window so far at the scale of that index.
    [[nodiscard]] const std::vector<double>& copies(std::size_t screen) const { return screens_.at(screen)->copies; }
    /// The most that the logic of one frame took, without its drawing.
    [[nodiscard]] double worstLogic() const { return worstLogic_; }
    [[nodiscard]] Renderer::Statistics statistics(std::size_t screen) const {
        return screens_.at(screen)->renderer.statistics();
    }
    /// The floor's times, taken a second's worth after each second of frames.
    [[nodiscard]] const std::vector<double>& floorTimes() const { return floorTimes_; }

private:
    /// The phases of a frame's logic, each timed from its start to the next one's.
    static constexpr std::array LOGIC_PHASES{Phase::Input,      Phase::Completions, Phase::Clips,
                                             Phase::FrameStart, Phase::Tweens,      Phase::FrameEnd};

    /// Where the time of a frame of auto spin at the first scale went.
    struct FrameCost {
        int frame = 0;
        double time = 0;
        double acted = 0;
        /// What the loop freed before the phases and after the drawing.
        double freeing = 0;
        std::array<double, LOGIC_PHASES.size()> phases{};
        double waited = 0;
        double drawing = 0;
        double drawingWaited = 0;
        double bands = 0;
        int rasters = 0;
        double changedShare = 0;
    };

    struct Screen {
        Screen(double scale, const Renderer::Options& drawing) : scale(scale), renderer(drawing) {}

        double scale;
        Renderer renderer;
        std::vector<double> frames;
        /// Stands in for the window's surface, of the window's size and format, to which the window copies each frame.
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> window{nullptr, &SDL_FreeSurface};
        /// Of the frame in hand: the statistics before it was drawn, the drawing thread's time in drawing it, and the
        /// time of its copy to the window.
        Renderer::Statistics before;
        double drawing = 0;
        double copying = 0;
        /// The time of each copy to the window, of frames that changed something.
        std::vector<double> copies;
        /// The time by the clock that the logic had waited for this renderer's art when last drawn, in all, and in
        /// the frame in hand.
        double preparingWaitMs = 0;
        double logicWaited = 0;
        /// The longest wait of an object for its art when last drawn, and whether a hold or a wait in hand has set a
        /// longest that is long.
        int preparationFrames = 0;
        int longestHoldTold = 0;
        bool longHold = false;
        bool longPreparation = false;
    };

    /// Says where a part of the screen held back for its art, or an object kept hidden for it, set a new longest wait
    /// beyond what the renderer allows before it waits for the art: as the hold or the wait ends.
    void tellLongWaits(Screen& screen, const Renderer::Statistics& drawn) {
        if (drawn.heldBack && drawn.longestHoldFrames > LONG_HOLD_FRAMES)
            screen.longHold = screen.longHold || drawn.longestHoldFrames > screen.longestHoldTold;
        if (!drawn.heldBack && std::exchange(screen.longHold, false)) {
            screen.longestHoldTold = drawn.longestHoldFrames;
            std::fprintf(stderr, "long hold x%g %s frame %d: %d frames\n", screen.scale, place_.c_str(), frameNumber_,
                         drawn.longestHoldFrames);
        }
        const bool waitGrew =
            drawn.longestPreparationFrames > std::exchange(screen.preparationFrames, drawn.longestPreparationFrames);
        if (waitGrew && drawn.longestPreparationFrames > LONG_PREPARATION_FRAMES)
            screen.longPreparation = true;
        else if (!waitGrew && std::exchange(screen.longPreparation, false))
            std::fprintf(stderr, "long preparation x%g %s frame %d: %d frames\n", screen.scale, place_.c_str(),
                         frameNumber_, drawn.longestPreparationFrames);
    }

    void draw() {
        drawStart_ = ownTime();
        for (const auto& screen : screens_) {
            const double waited = screen->renderer.statistics().preparingWaitMs;
            screen->logicWaited = waited - std::exchange(screen->preparingWaitMs, waited);
            screen->before = screen->renderer.statistics();
            const double start = threadTime();
            const bool changed = screen->renderer.render(sim_.stage(), screen->scale);
            screen->drawing = threadTime() - start;
            show(*screen, changed);
        }
        drawEnd_ = ownTime();
    }

    /// Copies what the frame changed to the window's surface, as the window does after drawing; the whole picture to a
    /// new one. The system makes the window's surface as the window opens or takes a new size, so only the copy counts,
    /// and not the first touch of each page of a new one.
    static void show(Screen& screen, bool changed) {
        const Renderer& renderer = screen.renderer;
        const bool afresh =
            !screen.window || screen.window->w != renderer.width() || screen.window->h != renderer.height();
        if (afresh) {
            screen.window.reset(
                SDL_CreateRGBSurfaceWithFormat(0, renderer.width(), renderer.height(), 0, RENDERER_PIXEL_FORMAT));
            if (!screen.window)
                throw Error(std::string("no surface for the window's pixels: ") + SDL_GetError());
            SDL_FillRect(screen.window.get(), nullptr, 0);
        }
        screen.copying = 0;
        if (!afresh && !changed)
            return;
        const double start = threadTime();
        const Renderer::BandTimes copied = copyToSurface(screen.renderer, *screen.window, {0, 0}, afresh).times;
        // As the frame's own bands count: a large copy is made in bands beside this thread.
        screen.copying = threadTime() - start - copied.callerMs + copied.longestMs;
        screen.copies.push_back(screen.copying);
    }

    /// Counts the frame that has ended at each scale.
    void endFrame() {
        if (screens_.empty())
            return;
        const double acted = std::exchange(actedTime_, 0);
        const double drawStart = drawStart_;
        const double afterDrawing = ownTime() - drawEnd_;
        // A wait leaves the thread idle, so its processor time does not count it, though the player waits through it.
        // Each renderer's wait counts only in its own frame: the window has one renderer, which waits for its own art.
        const double logicRan = drawStart - frameStart_ + afterDrawing + acted;
        for (const auto& screen : screens_)
            worstLogic_ = std::max(worstLogic_, logicRan + screen->logicWaited);
        ++frameNumber_;
        if (const double logic = logicRan + screens_.front()->logicWaited; tellsLogic_ && logic > LONG_LOGIC_MS)
            std::fprintf(stderr, "long logic %s frame %d: %.1f ms\n", place_.c_str(), frameNumber_, logic);
        bool late = false;
        for (const auto& screen : screens_) {
            const double logicWaited = screen->logicWaited;
            const double logic = logicRan + logicWaited;
            const Renderer::Statistics& before = screen->before;
            // Bands painted beside this thread count by the one that took longest, as if each had a core.
            const Renderer::Statistics drawn = screen->renderer.statistics();
            const double waited = drawn.renderingWaitMs - before.renderingWaitMs;
            const double time =
                logic + screen->drawing - drawn.bandsCallerMs + drawn.bandsLongestMs + waited + screen->copying;
            screen->frames.push_back(time);
            if (slowest_ > 0 && spinning_ && screen == screens_.front()) {
                FrameCost cost{.frame = frameNumber_,
                               .time = time,
                               .acted = acted,
                               .freeing = phaseStarts_.front() - frameStart_ + afterDrawing,
                               .waited = logicWaited};
                cost.drawingWaited = waited;
                for (std::size_t phase = 0; phase < LOGIC_PHASES.size(); ++phase)
                    cost.phases.at(phase) = (phase + 1 < LOGIC_PHASES.size() ? phaseStarts_.at(phase + 1) : drawStart) -
                                            phaseStarts_.at(phase);
                cost.drawing = time - logic;
                cost.bands = drawn.bandsLongestMs;
                cost.rasters = static_cast<int>(drawn.rastersMade - before.rastersMade);
                const Rect changed = screen->renderer.changedArea();
                cost.changedShare =
                    changed.width * changed.height / (screen->renderer.width() * screen->renderer.height());
                spinCosts_.push_back(cost);
            }
            const double limit = lateOverMs_ > 0 ? lateOverMs_ : screen->scale >= 3 ? MS_AT_30 : MS_AT_60;
            if (tellsLate_ && (lateOverMs_ > 0 || screen->scale >= 2) && time > limit) {
                const Rect changed = screen->renderer.changedArea();
                // The parts add up to the frame's time: the logic's waits for art count in its logic and in its waits.
                std::fprintf(stderr,
                             "late x%g %s frame %d: %.1f ms (logic %.1f, bands %.1f, waits %.1f; drawing on its own "
                             "thread %.1f, copy %.1f), %d rasters, %.0f%% changed\n",
                             screen->scale, place_.c_str(), frameNumber_, time, logic, drawn.bandsLongestMs,
                             logicWaited + waited, screen->drawing - drawn.bandsCallerMs, screen->copying,
                             static_cast<int>(drawn.rastersMade - before.rastersMade),
                             100 * changed.width * changed.height /
                                 (screen->renderer.width() * screen->renderer.height()));
                late = true;
            }
            if (tellsLate_)
                tellLongWaits(*screen, drawn);
        }
        if (late && !latePictures_.empty()) {
            const Renderer& first = screens_.front()->renderer;
            std::ofstream(concat(latePictures_, "/", frameNumber_, "-x", screens_.front()->scale, ".png"),
                          std::ios::binary)
                << Image::fromPixels(first.width(), first.height(), first.pixels())->encodePng();
        }
        if (spinning_) {
            spinning_->push_back(screens_.front()->frames.back());
            spinLogic_.push_back(logicRan + screens_.front()->logicWaited);
            spinCopying_.push_back(screens_.front()->copying);
        }
        if (floor_ && ++framesSinceFloor_ == FRAMES_PER_SECOND) {
            framesSinceFloor_ = 0;
            floor_->time(FRAMES_PER_SECOND, floorTimes_);
        }
    }

    void tellSlowest() {
        std::ranges::sort(spinCosts_, std::greater{}, &FrameCost::time);
        spinCosts_.resize(std::min(spinCosts_.size(), static_cast<std::size_t>(slowest_)));
        for (const FrameCost& cost : spinCosts_) {
            const auto& [input, completions, clips, frameStart, tweens, frameEnd] = cost.phases;
            std::fprintf(stderr,
                         "slow %s frame %d: %.2f ms = logic %.2f (acted %.2f, freeing %.2f, input %.2f, replies and "
                         "timers %.2f, clips %.2f, frame start %.2f, tweens %.2f, frame end %.2f, waits %.2f) + "
                         "drawing %.2f (bands %.2f, waits %.2f), %d rasters, %.0f%% changed\n",
                         place_.c_str(), cost.frame, cost.time, cost.time - cost.drawing, cost.acted, cost.freeing,
                         input, completions, clips, frameStart, tweens, frameEnd, cost.waited, cost.drawing, cost.bands,
                         cost.drawingWaited, cost.rasters, 100 * cost.changedShare);
        }
        spinCosts_.clear();
    }

    /// A paid spin of auto spin in the game aimed at is made to win the next of its wishes. The wish lasts only while
    /// the server has the request, so that it cannot fall to a free spin or a step of the bonus that it wins.
    SimulatedReply askWishing(const HttpRequest& request, const SimulatedNetwork::Handler& ask) {
        const std::vector<std::string> path = split(Url::parse(request.url).path, "/");
        if (!spinning_ || path.size() < 2 || path.back() != "spin" || path[path.size() - 2] != concat(aims_.game))
            return ask(request);
        if (aims_.celebrating && celebrations(*aims_.celebrating) == aims_.celebrationsBefore.at(*aims_.celebrating) &&
            ++aims_.celebrationTries < MOST_CELEBRATION_TRIES)
            wishes_.push_front({std::string(CELEBRATIONS.at(*aims_.celebrating).outcome)});
        aims_.celebrating.reset();
        aims_.playedOut = wishes_.empty();
        // Late frames are told by what the spin won, until the next paid spin.
        place_ = concat("game ", aims_.game);
        if (wishes_.empty())
            return ask(request);
        const std::vector<std::string> outcomes = wishes_.front();
        wishes_.pop_front();
        // A spin that the reels cannot make is refused without a charge, and the next outcome is asked for instead.
        SimulatedReply reply;
        for (const std::string& outcome : outcomes) {
            sim_.server().forceOutcome(outcome);
            reply = ask(request);
            sim_.server().dropForcedSpins();
            if (!contains(reply.body, R"("cmd":"error")")) {
                want(outcome);
                place_ = concat("game ", aims_.game, " ", outcome);
                return reply;
            }
        }
        want(outcomes.front());
        return reply;
    }

    /// Notes an outcome that a spin was made to have, and that the auto spin is to reach.
    void want(const std::string& outcome) {
        if (std::ranges::count(aims_.wished, outcome) == 0)
            aims_.wished.push_back(outcome);
        const auto kind = std::ranges::find(CELEBRATIONS, outcome, &Celebration::outcome);
        if (kind != CELEBRATIONS.end())
            aims_.celebrating = kind - CELEBRATIONS.begin();
    }

    int celebrations(std::size_t kind) const {
        return sim_.log.count([kind](const std::string& entry) { return entry == CELEBRATIONS.at(kind).window; });
    }

    /// Switches auto spin on, or answers whatever is waiting for the player. Some prompts, such as the one that starts
    /// free spins, leave the spin button tappable, though it does nothing until they are answered: when auto spin was
    /// switched on last time and no spin came of it, the prompt is answered.
    void keepPlaying() {
        Stage& stage = sim_.stage();
        std::optional<Point> point;
        if (!std::exchange(switchedOn_, false) && sim::findTappable(stage, "ButtonStart")) {
            point = sim::findTappable(stage, "ToggleAutospins");
            switchedOn_ = true;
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

    /// What the auto spin of a game is to reach.
    struct Aims {
        int game = 0;
        std::vector<std::string> wished;
        std::vector<std::string> metBefore;
        std::array<int, CELEBRATIONS.size()> celebrationsBefore{};
        /// The celebration that the last paid spin was made to win, until the next.
        std::optional<std::size_t> celebrating;
        int celebrationTries = 0;
        /// A paid spin came after the last that was made to win.
        bool playedOut = true;
        int frames = 0;
    };

    double serverTime_ = 0;
    int quietFrames_ = 0;
    /// Auto spin was switched on by the last try to keep playing, and no spin has been asked for since.
    bool switchedOn_ = false;
    Aims aims_;
    /// The outcomes that the next paid spins of the game aimed at are made to have: for each spin, the first of its
    /// outcomes that the reels can make.
    std::deque<std::vector<std::string>> wishes_;
    std::size_t taps_ = 0;
    sim::Simulator sim_;
    sim::StepTable table_ = sim::StepTable::standard();
    std::vector<std::unique_ptr<Screen>> screens_;
    Floor* floor_;
    std::vector<double> floorTimes_;
    int framesSinceFloor_ = 0;
    std::vector<double>* spinning_ = nullptr;
    std::vector<double> spinLogic_;
    std::vector<double> spinCopying_;
    /// The times of the frame in hand: its start, and its drawing's start and end.
    double frameStart_ = 0;
    double drawStart_ = 0;
    double drawEnd_ = 0;
    /// The time of what was acted since the last frame was drawn.
    double actedTime_ = 0;
    double worstLogic_ = 0;
    bool tellsLate_ = false;
    bool tellsLogic_ = false;
    std::string latePictures_;
    std::string place_ = "lobby";
    int frameNumber_ = 0;
    int slowest_ = 0;
    /// When above 0, a frame is told as late over this many milliseconds at every scale.
    double lateOverMs_ = 0;
    std::array<double, LOGIC_PHASES.size()> phaseStarts_{};
    std::vector<FrameCost> spinCosts_;
    Scope scope_;
};

/// Until the lobby shows a game to tap and has drawn that frame, as the window does at its usual size.
double startTime(Session& session) {
    session.waitForTappable("GameIcon");
    session.frame();
    return session.ownTime();
}

/// The processor time of a start in a copy of this process, which must have no threads yet, with what the process
/// took before it forked, which the copy would have taken too.
double startInCopy(const std::string& contentFolder, const Renderer::Options& drawing) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw Error("no pipe to a copy of the process");
    const double before = threadTime();
    const pid_t copy = fork();
    if (copy < 0)
        throw Error("no copy of the process");
    if (copy == 0) {
        close(ends[0]);
        double time = -1;
        try {
            Session session(contentFolder, START_SCALES, nullptr, drawing);
            time = before + startTime(session);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "solvenna-bench: a copy of the process: %s\n", error.what());
        }
        const bool told = write(ends[1], &time, sizeof time) == sizeof time;
        _exit(told ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    double time = -1;
    const bool told = read(ends[0], &time, sizeof time) == sizeof time;
    close(ends[0]);
    waitpid(copy, nullptr, 0);
    if (!told || time < 0)
        throw Error("a copy of the process could not start the application");
    return time;
}

std::vector<int> playableGames() {
    std::vector<int> games;
    for (const lobby::GameVO& game : lobby::GamesInfo::games())
        if (!lobby::GamesInfo::isComingGame(game.id) && std::ranges::count(games, game.id) == 0)
            games.push_back(game.id);
    return games;
}

double growthOverOpenings(Session& session, const std::vector<int>& games) {
    std::vector<double> first;
    std::vector<double> last;
    for (int turn = 1; turn <= LAST_TURN; ++turn)
        for (const int id : games) {
            session.openGame(id);
            session.closeGame();
            session.run("forget");
            session.forgetFrameTimes();
            if (turn == WARM_TURNS + 1 || turn == LAST_TURN)
                session.finishFreeing();
            if (turn == WARM_TURNS + 1)
                first.push_back(memoryMb("VmRSS"));
            else if (turn == LAST_TURN)
                last.push_back(memoryMb("VmRSS"));
        }
    return Timing::of(last).median - Timing::of(first).median;
}

/// What one round measured.
struct Round {
    /// The highest 99th percentile over its floor of any game, which need not be the slowest game's.
    double anyP99VsFloor = 0;
    double simSpeed = std::numeric_limits<double>::infinity();
    double worstLogic = 0;
    std::map<int, Timing> games;
    /// Each game's frames of auto spin without their copy to the window, as the floor's are timed: the floor draws its
    /// pictures and copies them nowhere; every other time of a frame counts the copy.
    std::map<int, Timing> uncopied;
    /// The median logic of each game's frames of auto spin.
    std::map<int, double> logic;
    /// The floor's median during each game's auto spin, timed in between its own frames, so that load which comes
    /// and goes during a round moves both alike.
    std::map<int, double> floors;
    /// Each game's frames of auto spin without their copy to the window, in order.
    std::map<int, std::vector<double>> spins;
    /// What each game's auto spin reached in the main play.
    std::map<int, Session::Reached> reached;
    /// At every scale, each aim of a game's auto spin that it missed, with the game and the scales.
    std::vector<std::string> missed;
    /// For each scale drawn.
    std::vector<Timing> frames;
    std::vector<double> copies;
    std::vector<int> over60;
    std::vector<int> over30;
    double longestWait = 0;
    std::vector<double> putOff;
    std::vector<double> waited;
    std::vector<double> holdFrames;
    std::vector<double> holdMs;
    std::vector<double> preparationFrames;
};

/// A play of the round drawn at these scales. The main play gives each game's frames at the first, compared with the
/// floor if one is given, and alone tells where the logic was long and where the slowest frames' time went, since every
/// play of a round runs the same logic.
Round playDrawnAt(std::span<const double> scales, const std::string& contentFolder, const std::vector<int>& games,
                  Floor* floor, bool isMain, const ApplicationOptions& options) {
    Session session(contentFolder, scales, floor, options.drawing, options.late, isMain, options.latePictures,
                    isMain ? options.slowest : 0, options.lateOverMs);
    session.waitForTappable("GameIcon");
    session.run(LOBBY_WINDOWS);
    session.meetWindowsInGame(games.front());
    Round round;
    for (const int id : games) {
        session.openGame(id);
        session.aimAt(id);
        const std::size_t floorsBefore = session.floorTimes().size();
        const std::vector<double> frames = session.autoSpin(PLAY_FRAMES);
        std::vector<double>& uncopied = round.spins[id];
        for (std::size_t frame = 0; frame < frames.size(); ++frame)
            uncopied.push_back(frames[frame] - session.spinCopying()[frame]);
        round.reached[id] = session.reached();
        for (const std::string& aim : round.reached[id].missed)
            round.missed.push_back(concat("at x", join(scales, ",x"), ": ", id, " ", aim));
        if (!isMain) {
            session.closeGame();
            continue;
        }
        const Timing spin = Timing::of(uncopied);
        round.games[id] = Timing::of(frames);
        round.uncopied[id] = spin;
        round.logic[id] = Timing::of(session.spinLogic()).median;
        if (floor) {
            const double floorMedian =
                Timing::of({session.floorTimes().begin() + static_cast<std::ptrdiff_t>(floorsBefore),
                            session.floorTimes().end()})
                    .median;
            round.floors[id] = floorMedian;
            round.anyP99VsFloor = std::max(round.anyP99VsFloor, spin.p99 / floorMedian);
        }
        session.closeGame();
    }
    round.worstLogic = session.worstLogic();
    for (std::size_t screen = 0; screen < scales.size(); ++screen) {
        round.frames.push_back(Timing::of(session.frames(screen)));
        round.copies.push_back(session.copies(screen).empty() ? 0 : Timing::of(session.copies(screen)).median);
        round.over60.push_back(countOver(session.frames(screen), MS_AT_60));
        round.over30.push_back(countOver(session.frames(screen), MS_AT_30));
        const Renderer::Statistics drawn = session.statistics(screen);
        round.longestWait = std::max(round.longestWait, drawn.longestWaitMs);
        round.putOff.push_back(static_cast<double>(drawn.rastersPutOff));
        round.waited.push_back(static_cast<double>(drawn.framesWaited));
        round.holdFrames.push_back(drawn.longestHoldFrames);
        round.holdMs.push_back(drawn.longestHoldMs);
        round.preparationFrames.push_back(drawn.longestPreparationFrames);
    }
    return round;
}

/// The play at scale 1, if one is asked for, or else the first: the main play.
std::size_t mainPlay(std::span<const double> scales) {
    const auto atOne = std::ranges::find(scales, 1.0);
    return atOne == scales.end() ? 0 : static_cast<std::size_t>(atOne - scales.begin());
}

/// Whether the rounds are compared with the floor, which is drawn at 1280x720: only a play at scale 1 is.
bool comparedWithFloor(std::span<const double> scales) {
    return scales[mainPlay(scales)] == 1;
}

/// The round played once for each scale, by the same script and seeds, each play drawn at its scale alone as the
/// window's one renderer draws; only the main play gives each game's frames, compared with the floor if it is at scale
/// 1. A frame drawn right after the same frame at another scale finds little of its memory still in the processor's
/// caches, so that drawn among them, its logic and drawing would cost more than in the window.
Round playRound(const std::string& contentFolder, const std::vector<int>& games, Floor& floor,
                const ApplicationOptions& options) {
    const std::span<const double> scales = options.scales;
    const std::size_t mainScale = mainPlay(scales);
    Round round;
    for (std::size_t scale = 0; scale < scales.size(); ++scale) {
        Round other = playDrawnAt(scales.subspan(scale, 1), contentFolder, games,
                                  scale == mainScale && comparedWithFloor(scales) ? &floor : nullptr,
                                  scale == mainScale, options);
        if (scale == mainScale) {
            round.anyP99VsFloor = other.anyP99VsFloor;
            round.games = std::move(other.games);
            round.uncopied = std::move(other.uncopied);
            round.logic = std::move(other.logic);
            round.floors = std::move(other.floors);
            round.spins = std::move(other.spins);
            round.reached = std::move(other.reached);
        }
        round.worstLogic = std::max(round.worstLogic, other.worstLogic);
        round.longestWait = std::max(round.longestWait, other.longestWait);
        const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
        append(round.frames, other.frames);
        append(round.copies, other.copies);
        append(round.over60, other.over60);
        append(round.over30, other.over30);
        append(round.putOff, other.putOff);
        append(round.waited, other.waited);
        append(round.holdFrames, other.holdFrames);
        append(round.holdMs, other.holdMs);
        append(round.preparationFrames, other.preparationFrames);
        append(round.missed, other.missed);
    }
    return round;
}

/// Simulated seconds a second of processor time in the game that plays slowest undrawn, which is how fast scenarios
/// and random play run. Played apart, so that every frame of the drawn rounds is drawn.
double simSpeed(const std::string& contentFolder, const std::vector<int>& games) {
    Session session(contentFolder, {}, nullptr, {});
    session.waitForTappable("GameIcon");
    double slowest = std::numeric_limits<double>::infinity();
    for (const int id : games) {
        session.openGame(id);
        session.autoSpin(SPEED_WARM_FRAMES);
        const double start = threadTime();
        session.autoSpin(SPEED_FRAMES);
        const double seconds = (threadTime() - start) / 1000;
        session.closeGame();
        slowest = std::min(slowest, SPEED_FRAMES / static_cast<double>(FRAMES_PER_SECOND) / seconds);
    }
    return slowest;
}

template <class Figure>
Repeated overRounds(const std::vector<Round>& rounds, Figure figure) {
    std::vector<double> values;
    for (const Round& round : rounds)
        values.push_back(figure(round));
    return Repeated::of(values);
}

/// The game whose median frame over its floor is the highest, by its median over the plays compared with the floor. One
/// game for all of them: where two games come close, taking the slowest of each play would mix their 99th percentiles.
int slowestGame(const std::vector<Round>& rounds) {
    int slowest = 0;
    double highest = 0;
    for (const auto& [id, timing] : rounds.front().uncopied) {
        const double vsFloor =
            overRounds(rounds, [id](const Round& r) { return r.uncopied.at(id).median / r.floors.at(id); }).median;
        if (vsFloor > highest) {
            highest = vsFloor;
            slowest = id;
        }
    }
    return slowest;
}

/// The slowest game's 99th percentile without the copy to the window over its floor, taken over each frame's least time
/// in all the plays compared with the floor, which mostly replay the same frames: what the machine's other work adds to
/// a frame in one play it seldom adds in every one. For a look only, since a frame of one play need not be the same
/// frame of another.
double leastP99VsFloor(const std::vector<Round>& rounds, int slowest) {
    std::vector<double> least = rounds.front().spins.at(slowest);
    double floor = std::numeric_limits<double>::infinity();
    for (const Round& round : rounds) {
        const std::vector<double>& other = round.spins.at(slowest);
        least.resize(std::min(least.size(), other.size()));
        for (std::size_t i = 0; i < least.size(); ++i)
            least[i] = std::min(least[i], other[i]);
        floor = std::min(floor, round.floors.at(slowest));
    }
    return Timing::of(least).p99 / floor;
}

} // namespace

void benchApplication(Report& report, const std::string& contentFolder, const ApplicationOptions& options) {
    std::vector<int> games = options.games;
    if (games.empty()) {
        // Copies of the process, forked while it has no threads yet, start the application too: each start is then a
        // first start, and the copies leave this process's memory as it was.
        const double beforeCopies = threadTime();
        std::vector<double> starts;
        while (starts.size() + 1 < STARTS)
            starts.push_back(startInCopy(contentFolder, options.drawing));
        const double forking = threadTime() - beforeCopies;
        Session session(contentFolder, START_SCALES, nullptr, options.drawing);
        starts.push_back(startTime(session) - forking);
        report.atMost("start_ms", Repeated::of(starts), 500);

        for (int frame = 0; frame < 10 * FRAMES_PER_SECOND; ++frame)
            session.frame();
        report.atMost("idle_frames_drawn", session.countNeedlessFrames(10 * FRAMES_PER_SECOND), 0);

        games = playableGames();
        session.openGame(games.front());
        session.autoSpin(FIRST_PLAY_FRAMES);
        report.atMost("peak_rss_mb", memoryMb("VmHWM"), 150);
        session.closeGame();
        report.atMost("rss_growth_mb", growthOverOpenings(session, games), 2);
    }
    if (options.memoryOnly)
        return;

    Floor floor;
    std::vector<Round> rounds;
    // The plays compared with the floor: each round's main play, and after it the main play once more alone. The
    // ratios to the floor move the most from play to play, with the machine's other work, so they are measured twice
    // as often as the rest.
    const bool vsFloor = comparedWithFloor(options.scales);
    std::vector<Round> compared;
    ApplicationOptions again = options;
    again.slowest = 0;
    again.late = false;
    for (int round = 1; round <= options.rounds; ++round) {
        const double start = threadTime();
        rounds.push_back(playRound(contentFolder, games, floor, options));
        if (vsFloor) {
            Round alone = playDrawnAt(std::span(options.scales).subspan(mainPlay(options.scales), 1), contentFolder,
                                      games, &floor, true, again);
            rounds.back().missed.insert(rounds.back().missed.end(), alone.missed.begin(), alone.missed.end());
            compared.push_back(rounds.back());
            compared.push_back(std::move(alone));
        }
        rounds.back().simSpeed = simSpeed(contentFolder, games);
        std::fprintf(stderr, "round %d of %d took %.0f s\n", round, options.rounds, (threadTime() - start) / 1000);
    }
    // Each game's frames and floor of each play compared with it, in milliseconds, to tell which of the two moved a
    // ratio.
    if (options.perGame)
        for (std::size_t play = 0; play < compared.size(); ++play)
            for (const auto& [id, spin] : compared[play].uncopied)
                std::fprintf(stderr, "play %zu game %d: median %.4f, p99 %.4f, floor %.4f\n", play + 1, id, spin.median,
                             spin.p99, compared[play].floors.at(id));

    for (const auto& [id, reached] : rounds.front().reached)
        std::fprintf(stderr, "reached %d in %.0f s of auto spin: %s\n", id, reached.seconds,
                     join(reached.reached, ", ").c_str());
    for (std::size_t round = 0; round < rounds.size(); ++round)
        for (const std::string& missed : rounds[round].missed)
            std::fprintf(stderr, "missed in round %zu %s\n", round + 1, missed.c_str());
    report.atMostInEvery("missed_in_auto_spin",
                         overRounds(rounds, [](const Round& r) { return static_cast<double>(r.missed.size()); }), 0);

    if (options.perGame)
        for (const int id : games) {
            report.add(concat("frame_ms_", id),
                       overRounds(rounds, [id](const Round& r) { return r.games.at(id).median; }));
            report.add(concat("frame_p99_ms_", id),
                       overRounds(rounds, [id](const Round& r) { return r.games.at(id).p99; }));
            report.add(concat("frame_logic_ms_", id),
                       overRounds(rounds, [id](const Round& r) { return r.logic.at(id); }));
            if (!vsFloor)
                continue;
            report.add(concat("frame_vs_floor_", id), overRounds(compared, [id](const Round& r) {
                           return r.uncopied.at(id).median / r.floors.at(id);
                       }));
            report.add(concat("frame_p99_vs_floor_", id),
                       overRounds(compared, [id](const Round& r) { return r.uncopied.at(id).p99 / r.floors.at(id); }));
        }
    if (vsFloor) {
        const int slowest = slowestGame(compared);
        report.add("slowest_game", slowest);
        report.atMost(
            "frame_vs_floor",
            overRounds(compared,
                       [slowest](const Round& r) { return r.uncopied.at(slowest).median / r.floors.at(slowest); }),
            2);
        report.atMost(
            "frame_p99_vs_floor",
            overRounds(compared,
                       [slowest](const Round& r) { return r.uncopied.at(slowest).p99 / r.floors.at(slowest); }),
            8);
        report.add("frame_p99_of_any_game_vs_floor",
                   overRounds(compared, [](const Round& r) { return r.anyP99VsFloor; }));
        report.add("frame_p99_least_vs_floor", leastP99VsFloor(compared, slowest));
    }
    report.atLeast("sim_speed", overRounds(rounds, [](const Round& r) { return r.simSpeed; }), 200);
    report.add("worst_logic_ms", overRounds(rounds, [](const Round& r) { return r.worstLogic; }));
    report.add("longest_wait_ms", overRounds(rounds, [](const Round& r) { return r.longestWait; }));
    for (std::size_t screen = 0; screen < options.scales.size(); ++screen) {
        const double drawnAt = options.scales[screen];
        const std::string scale = concat(drawnAt);
        // No frame late at a scale with a limit: held in every round, not by a typical one.
        const double unbounded = std::numeric_limits<double>::infinity();
        const double limit = drawnAt >= 3 ? MS_AT_30 : drawnAt >= 2 ? MS_AT_60 : unbounded;
        report.add(concat("frame_ms_x", scale),
                   overRounds(rounds, [screen](const Round& r) { return r.frames[screen].median; }));
        report.add(concat("window_copy_ms_x", scale),
                   overRounds(rounds, [screen](const Round& r) { return r.copies[screen]; }));
        report.atMostInEvery(concat("worst_frame_ms_x", scale),
                             overRounds(rounds, [screen](const Round& r) { return r.frames[screen].worst; }), limit);
        report.atMostInEvery(concat("frames_over_60th_x", scale),
                             overRounds(rounds, [screen](const Round& r) { return r.over60[screen]; }),
                             limit == MS_AT_60 ? 0 : unbounded);
        report.atMostInEvery(concat("frames_over_30th_x", scale),
                             overRounds(rounds, [screen](const Round& r) { return r.over30[screen]; }),
                             limit == MS_AT_30 ? 0 : unbounded);
        report.add(concat("rasters_put_off_x", scale),
                   overRounds(rounds, [screen](const Round& r) { return r.putOff[screen]; }));
        report.add(concat("frames_waited_x", scale),
                   overRounds(rounds, [screen](const Round& r) { return r.waited[screen]; }));
        report.add(concat("longest_hold_frames_x", scale),
                   overRounds(rounds, [screen](const Round& r) { return r.holdFrames[screen]; }));
        report.add(concat("longest_hold_ms_x", scale),
                   overRounds(rounds, [screen](const Round& r) { return r.holdMs[screen]; }));
        report.add(concat("longest_preparation_frames_x", scale),
                   overRounds(rounds, [screen](const Round& r) { return r.preparationFrames[screen]; }));
    }
}

} // namespace solvenna::bench
