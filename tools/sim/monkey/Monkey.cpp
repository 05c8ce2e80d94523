#include "sim/monkey/Monkey.h"

#include "devserver/Server.h"
#include "engine/Engine.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/server/IServerInterface.h"
#include "lobby/components_main/grid/GameIcon.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "probe/StageQuery.h"
#include "sim/Player.h"
#include "sim/monkey/FaultyWire.h"

#include <array>
#include <deque>
#include <map>
#include <regex>
#include <set>

namespace solvenna::sim {

namespace {

constexpr std::size_t STEPS_IN_REPORT = 25;
constexpr std::size_t FAULTS_IN_REPORT = 5;
/// A number shown as NaN may come from a reply some steps before, as when a game's window opens on what it read.
constexpr std::size_t FAULTS_BEFORE_A_STEP = 3;
/// No state may withstand every input for this long.
constexpr Seconds STUCK_AFTER = 5min;
/// After this long without getting anywhere, it neither runs away nor makes matters worse.
constexpr Seconds WARY_AFTER = 30s;
constexpr Seconds TIME_TO_SETTLE = 20s;
constexpr Seconds TIME_TO_CLOSE_A_GAME = 2s;
constexpr Seconds DISK_FULL_FOR = 15s;
constexpr double POCKET_MONEY = 200'000;
/// A game whose tile has not led into it after so many taps is given up for the next: its download may keep failing.
/// The first tap on a tile only downloads the game. Taps are counted rather than time, which windows and alerts in
/// front of the grid would use up before the download has had its second tap.
constexpr int GIVE_UP_ON_A_GAME_AFTER_TAPS = 12;
/// A game whose tile it has not even reached after so long is given up all the same.
constexpr Seconds GIVE_UP_ON_A_GAME_AFTER = 3min;
/// Where a swipe turns the grid's pages: from here to the other one.
constexpr Point SWIPE_RIGHT_END{1000, 350};
constexpr Point SWIPE_LEFT_END{300, 350};
/// The lobby's game grid, pages and all.
constexpr std::string_view GRID = "gamesCategories";
/// About one paid spin in so many asks the server for a feature that the run has not met yet.
constexpr int SPINS_PER_WISH = 20;
/// Damaged replies are to meet the features too, in the little time given to each game.
constexpr int SPINS_PER_WISH_IN_EACH_GAME = 5;
/// A run must check the shown balance at least once for so many spins.
constexpr int SPINS_PER_CHECK = 3;

class Monkey {
public:
    Monkey(SimulatorOptions simulator, const MonkeyOptions& options)
        : options_(options),
          seed_(simulator.seed),
          random_(~simulator.seed),
          wire_(random_.next()),
          sim_(wiredUp(std::move(simulator))) {}

    void play() {
        step("account openall 1");
        // The grid locks tiles by level alone, and a run seldom plays its way up to the last of them.
        step(concat("account level ", sim_.server().levelOpeningEveryGame()));
        step(concat("account balance ", POCKET_MONEY));
        if (options_.eachGame)
            return playEachGame();
        while (sim_.elapsed() < options_.duration) {
            wire_.spoils = options_.faults && !isWary();
            wire_.damagesNumbers = options_.damagedNumbers && !isWary();
            move();
            pause();
            check();
        }
        sim_.finish();
        if (balancesChecked_ * SPINS_PER_CHECK < spinsCheckable_)
            throw Error(concat("the balance was checked ", balancesChecked_, " times in ", spinsCheckable_,
                               " spins that the wire let be checked (of ", wire_.counts.spins,
                               "), fewer than once every ", SPINS_PER_CHECK));
    }

    /// Each failure met, with its game.
    const std::vector<std::string>& findings() const { return findings_; }

    std::string describeState() {
        return concat("The last steps:\n", steps_.tail(STEPS_IN_REPORT), "The last faults:\n",
                      faults_.tail(FAULTS_IN_REPORT), sim_.describeState());
    }

    std::string summary() {
        const FaultyWire::Counts& met = wire_.counts;
        return concat(met.spins, " spins, ", met.freeSpins, " free spins, ", met.bonuses, " bonuses, ", met.purchases,
                      " purchases, ", restarts_, " restarts, ", met.faults, " faults, ", balancesChecked_,
                      " balances checked, ", wishes_, " features asked for, games ", join(gamesPlayed_, " "),
                      featuresSummary());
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
    /// Every game of the lobby in its turn, from a fresh start of the application. A failure is noted, and the run
    /// goes on with the next game.
    void playEachGame() {
        while (!turns_ || turn_ < turns_->size()) {
            try {
                wire_.spoils = options_.faults && !isWary();
                wire_.mutates = !isWary();
                wire_.damagesNumbers = options_.damagedNumbers && !isWary();
                move();
                pause();
                check();
                if (turns_ && turnStartedAt_ && sim_.elapsed() - *turnStartedAt_ > *options_.eachGame)
                    nextTurn();
            } catch (const std::exception& error) {
                const std::string game = playing_.value_or(turns_ && turn_ < turns_->size() ? turns_->at(turn_) : "");
                findings_.push_back(concat("game ", game, ": ", error.what(), "\n", describeState()));
                nextTurn();
            }
            if (!turns_ && sim_.elapsed() > GIVE_UP_ON_A_GAME_AFTER)
                throw Error("the lobby has shown no game");
        }
        sim_.finish();
    }

    void nextTurn() {
        ++turn_;
        turnStartedAt_.reset();
        heading_.reset();
        playing_.reset();
        if (turns_ && turn_ < turns_->size()) {
            step("restart");
            diskFreedAt_.reset();
            lastProgress_ = sim_.elapsed();
        }
    }

    SimulatorOptions wiredUp(SimulatorOptions options) {
        options.intercept = [this](const HttpRequest& request, const SimulatedNetwork::Handler& ask) {
            noteGame(request.url);
            const auto askWishing = [this, &ask](const HttpRequest& asked) { return this->askWishing(asked, ask); };
            SimulatedReply reply = wire_.carry(request, askWishing, sim_.server());
            if (wire_.lastFault) {
                const std::string fault = concat(*wire_.lastFault, " on ", Url::parse(request.url).path, "  # ",
                                                 toFixed(sim_.elapsed().count(), 2));
                faults_.add(fault);
                faultsInStep_.push_back(fault);
                lastFaults_.push_back(fault);
                if (lastFaults_.size() > FAULTS_BEFORE_A_STEP)
                    lastFaults_.pop_front();
            }
            if (wire_.lastFault && sim_.options().verbose)
                sim_.print(concat("   fault: ", *wire_.lastFault,
                                  reply.latency ? concat(" ", toFixed(reply.latency->count(), 2), " s") : "", " on ",
                                  Url::parse(request.url).path, "\n"));
            return reply;
        };
        return options;
    }

    void noteGame(std::string_view url) {
        if (const auto game = gameOfPaidSpin(url))
            gamesPlayed_.insert(*game);
        const std::vector<std::string> path = split(Url::parse(url).path, "/");
        if (path.size() > 1 && (path.back() == "spin" || path.back() == "bonus"))
            playing_ = path[path.size() - 2];
    }

    static std::optional<std::string> gameOfPaidSpin(std::string_view url) {
        const std::vector<std::string> path = split(Url::parse(url).path, "/");
        if (path.size() > 1 && path.back() == "spin")
            return path[path.size() - 2];
        return std::nullopt;
    }

    /// Some features come so seldom that a run of a few hundred seeds would miss them. Now and then a paid spin asks
    /// for one that this run has not met, as a scenario does; one that only a bonus leads to, by way of that bonus. The
    /// wish lasts only while the server has the request: a retry that it answers from its records spins nothing, and
    /// the wish must not fall to a later spin, perhaps of another game.
    SimulatedReply askWishing(const HttpRequest& request, const SimulatedNetwork::Handler& ask) {
        const std::optional<std::string> wish = wishFor(request.url);
        if (!wish)
            return ask(request);
        ++wishes_;
        if (sim_.options().verbose)
            sim_.print(concat("   asked for ", *wish, "\n"));
        sim_.server().forceOutcome(*wish);
        SimulatedReply reply = ask(request);
        sim_.server().dropForcedSpins();
        return reply;
    }

    std::optional<std::string> wishFor(std::string_view url) {
        const std::optional<std::string> game = gameOfPaidSpin(url);
        if (!game || !chance(1.0 / (options_.eachGame ? SPINS_PER_WISH_IN_EACH_GAME : SPINS_PER_WISH)))
            return std::nullopt;
        const auto seen = sim_.server().featuresMet(toInt(*game));
        std::vector<std::string> wanted;
        std::ranges::copy_if(seen.missed, std::back_inserter(wanted), [&seen](const std::string& feature) {
            return std::ranges::count(seen.forceable, feature) > 0;
        });
        if (wanted.empty())
            wanted = seen.leadingToMissed;
        if (wanted.empty())
            return std::nullopt;
        return random_.pick(wanted);
    }

    bool chance(double probability) { return random_.unit() < probability; }
    bool isInGame() const { return engine::Engine::GetShared() != nullptr; }
    bool isWary() const { return sim_.elapsed() - lastProgress_ > WARY_AFTER; }
    /// Leaving a game that has stopped responding would hide that it has. Leaving in the middle of a bonus or of free
    /// spins is tried as well, but seldom: left, they are not seen to their end, nor the features that they lead to.
    bool mayLeave() {
        const engine::CCasinoShared* game = engine::Engine::GetShared();
        if (!game)
            return true;
        const bool isInAFeature = game->IsBonusStarted || game->IsFreeRotationActive;
        return !isWary() && chance(isInAFeature ? 0.01 : 0.15);
    }

    void step(const std::string& line) {
        steps_.add(concat(line, "  # ", toFixed(sim_.elapsed().count(), 2)));
        faultsInStep_.clear();
        if (sim_.options().verbose)
            sim_.print(concat("> ", line, "\n"));
        table_.bind(parseScenario(line, "monkey").front())(sim_);
        // Asking for the stage starts the application, which the steps before the first move set up.
        if (options_.damagedNumbers && sim_.elapsed() > 0s && !sim_.hasExited())
            checkShownNumbers();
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
            tapAnywhere();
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

    /// The spin button or the tile of the game that the run is heading for, so that most of the time goes on playing.
    /// Locked tiles still get the taps on any control.
    bool tapToPlay() {
        if (isInGame()) {
            const std::optional<Point> point = findTappable(sim_.stage(), "ButtonStart");
            if (point)
                tapAt(*point, "to play");
            return point.has_value();
        }
        // A window or alert on top takes the taps, and the other moves are its way out.
        if (isGridCovered())
            return false;
        const std::vector<DisplayObject*> tiles = findVisible(sim_.stage(), "GameIcon");
        const std::vector<std::string> games = lobbyGames();
        if (tiles.empty() || games.empty())
            return false;
        if (!heading_ || tapsOnHeading_ >= GIVE_UP_ON_A_GAME_AFTER_TAPS ||
            sim_.elapsed() - setOutAt_ > GIVE_UP_ON_A_GAME_AFTER)
            chooseAGame(games);
        return headForAGame(tiles, games);
    }

    /// The games that the grid offers, in its order: only the tiles of the page in view and those beside it are shown.
    static std::vector<std::string> lobbyGames() {
        std::vector<std::string> games;
        for (const lobby::GameVO& game : lobby::GamesInfo::games())
            if (!game.isBig && !game.isComing && !game.coming && std::ranges::count(games, concat(game.id)) == 0)
                games.push_back(concat(game.id));
        return games;
    }

    /// The game that this run has headed for least often; of those, the first from the seed's own place in the list.
    /// So each game is played about as often over a range of seeds, those on the last page of the grid too.
    void chooseAGame(const std::vector<std::string>& games) {
        if (options_.eachGame) {
            if (!turns_ && options_.onlyGame && std::ranges::count(games, *options_.onlyGame) == 0) {
                turns_.emplace();
                throw Error(concat("the lobby offers no game ", *options_.onlyGame));
            }
            if (!turns_)
                turns_ = options_.onlyGame ? std::vector{*options_.onlyGame} : games;
            if (!turnStartedAt_)
                turnStartedAt_ = sim_.elapsed();
            heading_ = turns_->at(turn_);
            setOutAt_ = sim_.elapsed();
            tapsOnHeading_ = 0;
            return;
        }
        const std::size_t first = seed_ % games.size();
        std::optional<std::string> chosen;
        for (std::size_t k = 0; k < games.size(); ++k) {
            const std::string& game = games[(first + k) % games.size()];
            if (!chosen || headedFor_[game] < headedFor_[*chosen])
                chosen = game;
        }
        ++headedFor_[*chosen];
        heading_ = chosen;
        setOutAt_ = sim_.elapsed();
        tapsOnHeading_ = 0;
    }

    /// Taps the tile of the game it is heading for, or turns the grid's pages towards it. A locked tile is given up.
    bool headForAGame(const std::vector<DisplayObject*>& tiles, const std::vector<std::string>& games) {
        std::vector<const lobby::GameIcon*> ours;
        for (const DisplayObject* tile : tiles)
            if (const auto* icon = dynamic_cast<const lobby::GameIcon*>(tile); icon && gameOf(*tile) == *heading_)
                ours.push_back(icon);
        if (ours.empty())
            return turnPagesTowards(isFurtherOn(tiles, games));
        if (ours.front()->locked()) {
            heading_.reset();
            return false;
        }
        // The columns beside the page show at its edges, dimmed; a tap there would not count as a player's.
        const double width = sim_.stage().stageWidth();
        for (const lobby::GameIcon* tile : ours) {
            const Rect bounds = tile->stageBounds();
            if (bounds.left() < 0 || bounds.right() > width)
                continue;
            const std::optional<Point> point = sim_.stage().reachablePoint(*tile);
            if (!point)
                return false;
            tapAt(*point, concat("to play ", *heading_));
            ++tapsOnHeading_;
            return true;
        }
        return turnPagesTowards(ours.front()->stageBounds().center().x > width / 2);
    }

    /// Whether the game it is heading for comes after the page in view. A page fills row by row, so the column of
    /// the next page that shows at its edge holds games from beyond the first row of that page: only the tiles wholly
    /// on the stage tell where the page stands in the list. The big copies in front of the list are not in its order.
    bool isFurtherOn(const std::vector<DisplayObject*>& tiles, const std::vector<std::string>& games) {
        const auto placeOf = [&games](const std::string& game) {
            return std::ranges::find(games, game) - games.begin();
        };
        const double width = sim_.stage().stageWidth();
        const auto isOnStage = [width](const DisplayObject* tile) {
            const Rect bounds = tile->stageBounds();
            return bounds.left() >= 0 && bounds.right() <= width;
        };
        const bool anyOnStage = std::ranges::any_of(tiles, isOnStage);
        const auto wanted = placeOf(*heading_);
        return std::ranges::all_of(tiles, [&](const DisplayObject* tile) {
            const auto* icon = dynamic_cast<const lobby::GameIcon*>(tile);
            return (icon && icon->isBig()) || (anyOnStage && !isOnStage(tile)) || placeOf(gameOf(*tile)) < wanted;
        });
    }

    bool turnPagesTowards(bool furtherOn) {
        const auto [from, to] =
            furtherOn ? std::pair{SWIPE_RIGHT_END, SWIPE_LEFT_END} : std::pair{SWIPE_LEFT_END, SWIPE_RIGHT_END};
        step(concat("swipe ", from.x, " ", from.y, " ", to.x, " ", to.y, "  # to the page of ", *heading_));
        return true;
    }

    /// Also covered where the grid's swipes would start on something else: the friends drawer, dragged open, stays
    /// open over the grid until its button closes it.
    bool isGridCovered() {
        for (const char* layer : {"windowsContainer", "alertsContainer"})
            for (DisplayObject* found : findVisible(sim_.stage(), layer))
                if (const auto* container = found->as<Container>(); container && container->numChildren() > 0)
                    return true;
        return std::ranges::any_of(std::array{SWIPE_RIGHT_END, SWIPE_LEFT_END},
                                   [this](Point end) { return !isInGrid(sim_.stage().targetAt(end)); });
    }

    static bool isInGrid(const DisplayObject& object) {
        for (const DisplayObject* inside = &object; inside; inside = inside->parent())
            if (inside->name() == GRID)
                return true;
        return false;
    }

    static bool isInOpenTile(const DisplayObject& object) {
        for (const DisplayObject* inside = &object; inside; inside = inside->parent())
            if (const auto* icon = dynamic_cast<const lobby::GameIcon*>(inside))
                return !icon->locked();
        return false;
    }

    /// "game171" and its big copy "bigGame171" lead to one game.
    static std::string gameOf(const DisplayObject& tile) {
        const std::string& name = tile.name();
        const std::size_t digits = name.find_first_of("0123456789");
        return digits == std::string::npos ? name : name.substr(digits);
    }

    /// Open tiles are left to `tapToPlay`: taken at random, those of the grid's first page would get most of the taps.
    /// So is the grid's strip, whose taps land on them.
    void tapAControl() {
        std::vector<std::pair<const DisplayObject*, Point>> controls;
        for (const DisplayObject* control : sim_.stage().tappableObjects())
            if (const Point point = sim_.stage().reachablePoint(*control).value();
                !isInOpenTile(sim_.stage().targetAt(point)))
                controls.emplace_back(control, point);
        if (controls.empty())
            return;
        const auto& [control, point] = random_.pick(controls);
        tapAt(point, control->path());
    }

    void tapAt(Point point, std::string_view what) {
        if (isWayBack(point) && !mayLeave())
            return;
        step(concat("tap at ", point.x, " ", point.y, chance(0.02) ? " for 2" : "", "  # ", what));
    }

    /// The top panel's buttons take their taps through their container, which is what a tap finds there.
    bool isWayBack(Point point) {
        const std::vector<DisplayObject*> buttons = findVisible(sim_.stage(), "btnBackToLobby");
        return std::ranges::any_of(
            buttons, [point](const DisplayObject* button) { return button->stageBounds().contains(point); });
    }

    void swipe() {
        const Point from = anywhere();
        const Point to = anywhere();
        step(concat("swipe ", from.x, " ", from.y, " ", to.x, " ", to.y));
    }

    void tapAnywhere() {
        const Point point = anywhere();
        if (!isInOpenTile(sim_.stage().targetAt(point)))
            tapAt(point, "anywhere");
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
        if (changedPlace && isInGame())
            heading_.reset();
        if (changedPlace && !isInGame())
            checkThatTheGameIsGone();
        checkProgress(changedPlace);
        countCheckableSpins();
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

    /// A spin can be checked only once the wire has told the balance and nothing is in flight: a reply the wire lost
    /// holds the network for the application's whole time-out, while the player spins on. Those spins, and those
    /// followed by another before that, are not held against the count of checks.
    void countCheckableSpins() {
        const int spins = wire_.counts.spins;
        if (spins != spinsSeen_)
            spinsWeighed_ = std::max(spinsWeighed_, std::exchange(spinsSeen_, spins));
        if (isWireSettled())
            spinsCheckable_ += spins - std::exchange(spinsWeighed_, spins);
    }

    /// Nothing in flight, and the balance told by the last exchange that could move it.
    bool isWireSettled() {
        return !sim_.hasExited() && sim_.runtime().network().isIdle() && wire_.hasToldBalance(sim_.server().balance());
    }

    bool isAtRest() {
        if (!isWireSettled())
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
        const bool damaged = std::exchange(wire_.damagesNumbers, false);
        step(concat("wait ", TIME_TO_SETTLE.count()));
        if (isAtRest())
            expectBalanceShown();
        wire_.spoils = spoiled;
        wire_.damagesNumbers = damaged;
    }

    /// At every rest after something has changed: a play, the server's balance, the place.
    void checkShownBalance() {
        const RestPoint here{wire_.counts.spins + wire_.counts.bonusSteps, sim_.server().balance(), isInGame()};
        if (lastChecked_ == here)
            return;
        const bool spoiled = std::exchange(wire_.spoils, false);
        const bool damaged = std::exchange(wire_.damagesNumbers, false);
        expectBalanceShown();
        wire_.spoils = spoiled;
        wire_.damagesNumbers = damaged;
        lastChecked_ = here;
    }

    void expectBalanceShown() {
        ++balancesChecked_;
        try {
            step("expect panelTop.tfBalance shows balance");
            if (isInGame())
                step("expect TxtBalance shows balance");
        } catch (const Error& error) {
            throw Error(concat(error.what(), afterLastFault()));
        }
    }

    /// A number that the application has made of a damaged one and shows as it is: "NaN", "-nan", "inf", "Infinity".
    void checkShownNumbers() {
        static const std::regex NOT_FINITE("(^|[^a-z])(nan|inf|infinity)([^a-z]|$)", std::regex::icase);
        for (const DisplayObject* shown : findVisible(sim_.stage(), "text=*"))
            if (const std::string text = trim(shown->as<TextField>()->text()); std::regex_search(text, NOT_FINITE))
                throw Error(concat(shown->path(), " shows \"", text, '"', afterLastFault()));
    }

    /// "; the last faults: result/balance made null (was 200000) on /slot_games/mobile/connect  # 12.34; ...": those of
    /// the step, and a few before it, that the application may have read the number from.
    std::string afterLastFault() const {
        if (!options_.damagedNumbers || lastFaults_.empty())
            return "";
        const std::vector<std::string> faults = faultsInStep_.size() > lastFaults_.size()
                                                    ? faultsInStep_
                                                    : std::vector(lastFaults_.begin(), lastFaults_.end());
        return concat("; the last faults: ", join(faults, "; "));
    }

    static constexpr std::array PAUSES_SECONDS{0, 5, 4000};

    struct RestPoint {
        int plays = 0;
        double balance = 0;
        bool inGame = false;
        bool operator==(const RestPoint&) const = default;
    };

    MonkeyOptions options_;
    std::uint64_t seed_;
    Random random_;
    FaultyWire wire_;
    Simulator sim_;
    const StepTable table_ = StepTable::standard();
    Journal steps_;
    Journal faults_;
    std::vector<std::string> faultsInStep_;
    std::deque<std::string> lastFaults_;
    std::set<std::string> gamesPlayed_;
    /// The game it is on its way to in the lobby, since when, how often it has tapped its tile, and how often it has
    /// set out for each game.
    std::optional<std::string> heading_;
    Seconds setOutAt_{};
    int tapsOnHeading_ = 0;
    std::map<std::string, int> headedFor_;
    int wishes_ = 0;
    std::optional<Seconds> diskFreedAt_;
    Seconds lastProgress_{};
    int playsSeen_ = 0;
    int restarts_ = 0;
    int balancesChecked_ = 0;
    /// The spins that the wire let be checked, those seen at the last check, and those counted or passed over.
    int spinsCheckable_ = 0;
    int spinsSeen_ = 0;
    int spinsWeighed_ = 0;
    std::optional<RestPoint> lastChecked_;
    bool wasInGame_ = false;
    /// With a time for each game: the games in their order, the one being played and since when, and what failed.
    std::optional<std::vector<std::string>> turns_;
    std::size_t turn_ = 0;
    std::optional<Seconds> turnStartedAt_;
    std::vector<std::string> findings_;
    /// The game that the last spin or bonus step was of.
    std::optional<std::string> playing_;
};

} // namespace

MonkeyReport runMonkey(SimulatorOptions simulator, const MonkeyOptions& options) {
    Monkey monkey(std::move(simulator), options);
    try {
        monkey.play();
        if (!monkey.findings().empty())
            return {join(monkey.findings(), "\n"), monkey.summary()};
        return {std::nullopt, monkey.summary()};
    } catch (const std::exception& error) {
        return {concat(error.what(), "\n", monkey.describeState()), monkey.summary()};
    }
}

} // namespace solvenna::sim
