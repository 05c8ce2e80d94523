#include "sim/monkey/Monkey.h"

#include "devserver/Server.h"
#include "engine/Engine.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/server/IServerInterface.h"
#include "lobby/components_main/grid/GameIcon.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "probe/StageQuery.h"
#include "sim/Player.h"
#include "sim/monkey/FaultyWire.h"

#include <map>
#include <set>

namespace solvenna::sim {

namespace {

constexpr std::size_t STEPS_IN_REPORT = 25;
/// No state may withstand every input for this long.
constexpr Seconds STUCK_AFTER = 5min;
/// After this long without getting anywhere, it neither runs away nor makes matters worse.
constexpr Seconds WARY_AFTER = 30s;
constexpr Seconds TIME_TO_SETTLE = 20s;
constexpr Seconds TIME_TO_CLOSE_A_GAME = 2s;
constexpr Seconds DISK_FULL_FOR = 15s;
constexpr double POCKET_MONEY = 200'000;
/// A tile that has not led into its game after so many taps is tapped no more often than the others.
constexpr int TAPS_ON_AN_UNPLAYED_TILE = 3;
/// A run must check the shown balance at least once for so many spins.
constexpr int SPINS_PER_CHECK = 3;

class Monkey {
public:
    Monkey(SimulatorOptions simulator, const MonkeyOptions& options)
        : options_(options), random_(~simulator.seed), wire_(random_.next()), sim_(wiredUp(std::move(simulator))) {}

    void play() {
        step("account openall 1");
        step(concat("account balance ", POCKET_MONEY));
        while (sim_.elapsed() < options_.duration) {
            wire_.spoils = options_.faults && !isWary();
            move();
            pause();
            check();
        }
        sim_.finish();
        if (balancesChecked_ * SPINS_PER_CHECK < wire_.counts.spins)
            throw Error(concat("the balance was checked ", balancesChecked_, " times in ", wire_.counts.spins,
                               " spins, fewer than once every ", SPINS_PER_CHECK));
    }

    std::string describeState() {
        return concat("The last steps:\n", steps_.tail(STEPS_IN_REPORT), sim_.describeState());
    }

    std::string summary() {
        const FaultyWire::Counts& met = wire_.counts;
        return concat(met.spins, " spins, ", met.freeSpins, " free spins, ", met.bonuses, " bonuses, ", met.purchases,
                      " purchases, ", restarts_, " restarts, ", met.faults, " faults, ", balancesChecked_,
                      " balances checked, games ", join(gamesPlayed_, " "), featuresSummary());
    }

    /// "; features met 151 freeSpins pick, 186 respin; missed 186 sweets", for the games played.
    std::string featuresSummary() {
        std::vector<std::string> met;
        std::vector<std::string> missed;
        for (const std::string& game : gamesPlayed_) {
            const auto seen = sim_.server().featuresMet(toInt(game));
            if (!seen.met.empty())
                met.push_back(concat(game, " ", join(seen.met, " ")));
            if (!seen.missed.empty())
                missed.push_back(concat(game, " ", join(seen.missed, " ")));
        }
        return concat("; features met ", met.empty() ? "none" : join(met, ", "), "; missed ",
                      missed.empty() ? "none" : join(missed, ", "));
    }

private:
    SimulatorOptions wiredUp(SimulatorOptions options) {
        options.intercept = [this](const HttpRequest& request, const SimulatedNetwork::Handler& ask) {
            noteGame(request.url);
            SimulatedReply reply = wire_.carry(request, ask, sim_.server(), sim_.elapsed());
            if (wire_.lastFault && sim_.options().verbose)
                sim_.print(concat("   fault: ", *wire_.lastFault,
                                  reply.latency ? concat(" ", toFixed(reply.latency->count(), 2), " s") : "", " on ",
                                  Url::parse(request.url).path, "\n"));
            return reply;
        };
        return options;
    }

    void noteGame(std::string_view url) {
        const std::vector<std::string> path = split(Url::parse(url).path, "/");
        if (path.size() > 1 && path.back() == "spin")
            gamesPlayed_.insert(path[path.size() - 2]);
    }

    bool chance(double probability) { return random_.unit() < probability; }
    bool isInGame() const { return engine::Engine::GetShared() != nullptr; }
    bool isWary() const { return sim_.elapsed() - lastProgress_ > WARY_AFTER; }
    /// Leaving a game that has stopped responding would hide that it has.
    bool mayLeave() { return !isInGame() || (!isWary() && chance(0.15)); }

    void step(const std::string& line) {
        steps_.add(concat(line, "  # ", toFixed(sim_.elapsed().count(), 2)));
        if (sim_.options().verbose)
            sim_.print(concat("> ", line, "\n"));
        table_.bind(parseScenario(line, "monkey").front())(sim_);
    }

    // Moves

    void move() {
        if (sim_.hasExited() || (wire_.spoils && chance(0.002)))
            return restart();
        if (wire_.spoils && chance(0.002))
            fillDisk();

        const double kind = random_.unit();
        if (kind < 0.30 && tapToPlay())
            return;
        if (kind < 0.86)
            tapAControl();
        else if (kind < 0.91)
            tapAt(anywhere(), "anywhere");
        else if (kind < 0.94)
            swipe();
        else if (kind < 0.97)
            step("key space");
        else if (kind < 0.99 && mayLeave())
            step("key back");
        else if (sim_.stage().wantsTextInput())
            step(chance(0.5) ? "type WELCOME" : "type FREESPINS");
    }

    void restart() {
        ++restarts_;
        step(concat("restart after ", random_.pick(PAUSES_SECONDS)));
        diskFreedAt_.reset();
        lastProgress_ = sim_.elapsed();
    }

    void fillDisk() {
        step("disk full");
        diskFreedAt_ = sim_.elapsed() + DISK_FULL_FOR;
    }

    /// The spin button or the tile of a game that is open, so that most of the time goes on playing. Locked tiles
    /// still get the taps on any control.
    bool tapToPlay() {
        std::optional<Point> point;
        if (isInGame()) {
            point = findTappable(sim_.stage(), "ButtonStart");
        } else if (isGridCovered()) {
            // The window or alert on top takes the taps, and the other moves are its way out.
            return false;
        } else if (chance(0.3)) {
            step("swipe 1000 350 300 350  # to the grid's next page");
            return true;
        } else if (const auto tiles = openTiles(); !tiles.empty()) {
            const std::vector<DisplayObject*> untried = untriedTiles(tiles);
            if (untried.empty() && chance(0.5)) {
                step("swipe 1000 350 300 350  # to games not tried yet");
                return true;
            }
            DisplayObject& tile = *random_.pick(untried.empty() ? tiles : untried);
            ++tileTaps_[gameOf(tile)];
            point = sim_.stage().reachablePoint(tile);
        } else if (!findVisible(sim_.stage(), "GameIcon").empty()) {
            // The games of the lowest levels come first.
            step("swipe 300 350 1000 350  # to the grid's page before");
            return true;
        }
        if (point)
            tapAt(*point, "to play");
        return point.has_value();
    }

    bool isGridCovered() {
        for (const char* layer : {"windowsContainer", "alertsContainer"})
            for (DisplayObject* found : findVisible(sim_.stage(), layer))
                if (const auto* container = found->as<Container>(); container && container->numChildren() > 0)
                    return true;
        return false;
    }

    std::vector<DisplayObject*> openTiles() {
        std::vector<DisplayObject*> tiles = findVisible(sim_.stage(), "GameIcon");
        std::erase_if(tiles, [](DisplayObject* tile) {
            const auto* icon = dynamic_cast<const lobby::GameIcon*>(tile);
            return !icon || icon->locked();
        });
        return tiles;
    }

    /// Few of a run's moves are made in the lobby. They go to games not played yet, or those of the first page would
    /// take nearly all of them. A tile that leads nowhere, or to a download that keeps failing, is given up.
    std::vector<DisplayObject*> untriedTiles(const std::vector<DisplayObject*>& tiles) const {
        std::vector<DisplayObject*> untried;
        std::ranges::copy_if(tiles, std::back_inserter(untried), [this](const DisplayObject* tile) {
            const std::string game = gameOf(*tile);
            const auto taps = tileTaps_.find(game);
            return !gamesPlayed_.contains(game) && (taps == tileTaps_.end() || taps->second < TAPS_ON_AN_UNPLAYED_TILE);
        });
        return untried;
    }

    /// "game171" and its big copy "bigGame171" lead to one game.
    static std::string gameOf(const DisplayObject& tile) {
        const std::string& name = tile.name();
        const std::size_t digits = name.find_first_of("0123456789");
        return digits == std::string::npos ? name : name.substr(digits);
    }

    void tapAControl() {
        const std::vector<DisplayObject*> controls = sim_.stage().tappableObjects();
        if (controls.empty())
            return;
        const DisplayObject& control = *random_.pick(controls);
        tapAt(sim_.stage().reachablePoint(control).value(), control.path());
    }

    void tapAt(Point point, std::string_view what) {
        if (contains(sim_.stage().targetAt(point).path(), "btnBackToLobby") && !mayLeave())
            return;
        step(concat("tap at ", point.x, " ", point.y, chance(0.02) ? " for 2" : "", "  # ", what));
    }

    void swipe() {
        const Point from = anywhere();
        const Point to = anywhere();
        step(concat("swipe ", from.x, " ", from.y, " ", to.x, " ", to.y));
    }

    Point anywhere() {
        const int x = random_.below(sim_.stage().stageWidth());
        const int y = random_.below(sim_.stage().stageHeight());
        return {static_cast<double>(x), static_cast<double>(y)};
    }

    void pause() {
        const int longestFrames = chance(0.15) ? 150 : 25;
        step(concat("wait ", random_.below(longestFrames), " frames"));
        if (diskFreedAt_ && sim_.elapsed() >= *diskFreedAt_) {
            diskFreedAt_.reset();
            step("disk free");
        }
    }

    // Promises

    void check() {
        if (wire_.doubleBooking)
            throw Error(*wire_.doubleBooking + " was counted twice");
        if (sim_.hasExited())
            return;
        const bool changedPlace = std::exchange(wasInGame_, isInGame()) != isInGame();
        if (changedPlace && !isInGame())
            checkThatTheGameIsGone();
        checkProgress(changedPlace);
        if (isAtRest())
            checkShownBalance();
        else if (chance(0.03))
            checkBalance();
    }

    void checkProgress(bool changedPlace) {
        const int plays = wire_.counts.spins + wire_.counts.bonusSteps;
        if (std::exchange(playsSeen_, plays) != plays || changedPlace || isOutOfCoins())
            lastProgress_ = sim_.elapsed();
        if (sim_.elapsed() - lastProgress_ > STUCK_AFTER)
            throw Error(isInGame() ? "no input has made the game play on for five minutes"
                                   : "no input has led into a game for five minutes");
    }

    /// Also true of a game that was sent no bets. The way on from either is back to the lobby.
    bool isOutOfCoins() const {
        const engine::CCasinoShared* game = engine::Engine::GetShared();
        return game && game->ServerInterface && !game->IsRotating &&
               !(game->ServerInterface->GetBalance() >= game->ServerInterface->GetFullBet());
    }

    void checkThatTheGameIsGone() {
        step(concat("wait ", TIME_TO_CLOSE_A_GAME.count()));
        if (isInGame() || !findVisible(sim_.stage(), "gameWindow").empty())
            return;
        // The lobby has labels of the engine's kind, and keeps its paytable pages in the asset registry.
        for (const std::string& line : split(Object::describeLive(), "\n"))
            if (contains(line, "solvenna::engine::") && !contains(line, "AssetLoader") &&
                !contains(line, "BitmapTextField"))
                throw Error("objects of a closed game are still alive: " + trim(line));
    }

    bool isAtRest() {
        if (sim_.hasExited() || !sim_.runtime().network().isIdle() || !wire_.hasToldBalance(sim_.server().balance()))
            return false;
        const engine::CCasinoShared* game = engine::Engine::GetShared();
        if (game && (game->IsRotating || game->IsAutoStart || game->IsFreeRotationActive || game->IsBonusStarted))
            return false;
        return findTappable(sim_.stage(), game ? "ButtonStart" : "btnFriends").has_value();
    }

    /// Now and then, after letting it settle.
    void checkBalance() {
        if (!isAtRest())
            return;
        const bool spoiled = std::exchange(wire_.spoils, false);
        step(concat("wait ", TIME_TO_SETTLE.count()));
        if (isAtRest())
            expectBalanceShown();
        wire_.spoils = spoiled;
    }

    /// At every rest after something has changed: a play, the server's balance, the place.
    void checkShownBalance() {
        const RestPoint here{wire_.counts.spins + wire_.counts.bonusSteps, sim_.server().balance(), isInGame()};
        if (lastChecked_ == here)
            return;
        const bool spoiled = std::exchange(wire_.spoils, false);
        expectBalanceShown();
        wire_.spoils = spoiled;
        lastChecked_ = here;
    }

    void expectBalanceShown() {
        ++balancesChecked_;
        step("expect panelTop.tfBalance shows balance");
        if (isInGame())
            step("expect TxtBalance shows balance");
    }

    static constexpr std::array PAUSES_SECONDS{0, 5, 4000};

    struct RestPoint {
        int plays = 0;
        double balance = 0;
        bool inGame = false;
        bool operator==(const RestPoint&) const = default;
    };

    MonkeyOptions options_;
    Random random_;
    FaultyWire wire_;
    Simulator sim_;
    const StepTable table_ = StepTable::standard();
    Journal steps_;
    std::set<std::string> gamesPlayed_;
    std::map<std::string, int> tileTaps_;
    std::optional<Seconds> diskFreedAt_;
    Seconds lastProgress_{};
    int playsSeen_ = 0;
    int restarts_ = 0;
    int balancesChecked_ = 0;
    std::optional<RestPoint> lastChecked_;
    bool wasInGame_ = false;
};

} // namespace

MonkeyReport runMonkey(SimulatorOptions simulator, const MonkeyOptions& options) {
    Monkey monkey(std::move(simulator), options);
    try {
        monkey.play();
        return {std::nullopt, monkey.summary()};
    } catch (const std::exception& error) {
        return {concat(error.what(), "\n", monkey.describeState()), monkey.summary()};
    }
}

} // namespace solvenna::sim
