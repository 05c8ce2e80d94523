// A rule that a game has beyond its lines: free spins, a respin, a jackpot, a bonus game. Each kind is one class in
// features/ and one row of a table there; a game's rules file names the kind and gives its settings.
#pragma once

#include "devserver/Account.h"

#include <memory>
#include <string>
#include <string_view>

namespace solvenna::devserver {

class Play;

/// What a request for a step of a bonus says.
struct StepRequest {
    std::string options;
    int version = 0;
};

/// A feature holds only its settings; what it knows about a player is in a `Bonus` or the `Seat`.
class Feature {
public:
    virtual ~Feature() = default;

    /// Raises what every spin of the game pays.
    virtual void raise(Multipliers&) const {}

    /// Whether a paid spin wins this feature. Of several with a bonus id, the first by name is played.
    virtual bool isWonBy(const Machine&, const Spin&) const { return false; }

    /// Whether a spin that wins it does so with no symbol to spare. A forced win is one of these, so that a scenario
    /// knows what follows.
    virtual bool isWonNarrowlyBy(const Machine&, const Spin&) const { return true; }

    /// For a meter: how much a paid spin adds to it, and whether that fills it. A full meter wins its bonus unless the
    /// spin wins another.
    virtual int gainFrom(const Spin&) const { return 0; }
    virtual bool isFilledBy(const Play&, const Spin&) const { return false; }

    /// Whether the player sees it in a paid spin that won no feature: for random play, which counts what it has met.
    virtual bool isSeenIn(const Spin&) const { return false; }

    /// Whether a forced outcome finds a paid spin that wins it, whatever the player has collected so far.
    virtual bool canBeForced() const { return !outcome.empty(); }

    /// Whether a player may force it by its name from the page of the next spin. A meter may: forced so, it is first
    /// left one short of full, which `prepareForcedWin` does.
    virtual bool isOfferedToForce() const { return canBeForced(); }
    virtual void prepareForcedWin(Play&) const {}

    /// The features as whose spins its bonus can go on.
    virtual std::vector<std::string> awards() const { return {}; }

    /// Sees every paid spin before it is paid out, and may add to its wins and to the reply.
    virtual void onPaidSpin(Play&, Spin&, Json& /*reply*/) const {}

    /// Adds what the game shows when it opens to the bets reply.
    virtual void describe(Play&, Json& /*reply*/) const {}

    /// For progressive pots: starts a level again at its seed, as a bonus game that pays it does.
    virtual void restartPot(Play&, std::size_t /*level*/) const {}

    /// Forgets what the player has collected, when the player changes the bet.
    virtual void clear(Play&) const {}

    /// Fills in a bonus that has just been won; at least its `cells`.
    virtual void begin(const Machine&, Bonus&) const {}

    /// Plays one step and gives the reply; "cmd" and "balance" are added to it. The last step calls `Play::finish`.
    virtual Json step(Play&, Bonus&, const StepRequest&) const { return Json::object(); }

    /// The "options" with which the odds are measured for the bonus's next step.
    virtual std::string sampleChoice(const Bonus&) const { return "1"; }

    /// The "restore" object from which a reopened game resumes the bonus.
    virtual Json restore(Play&, const Bonus&) const { return Json::object(); }
    /// The "options" with which a spin or a reopened game names the bonus; most give the steps granted.
    virtual std::string announcedOptions(const Bonus& bonus) const { return std::to_string(bonus.granted); }

    /// The "version" of the next step as the resumed game counts it; most games count their steps from 1.
    virtual int restoredVersion(const Bonus& bonus) const { return bonus.step; }

    /// Its key in the rules file.
    std::string name;
    /// The word by which a scenario forces it.
    std::string outcome;
    /// The "hash" that names its bonus in the game's configuration; 0 when it has none.
    int bonusId = 0;
    bool enabled = true;
};

/// Throws when the kind is unknown or a setting is missing.
std::unique_ptr<Feature> makeFeature(const std::string& name, const Json& settings);

/// The free spins that gifts and coupons grant, which every game has.
std::unique_ptr<Feature> makeGiftSpins();
inline constexpr std::string_view GIFT_SPINS_NAME = "giftSpins";

} // namespace solvenna::devserver
