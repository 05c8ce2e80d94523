// A game does not list its features: art of a fixed name switches each one on. Each family of features gives the row
// of each of its classes where it puts the class into FeatureClasses; the rows say which features the slot makes, and
// in which order.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace solvenna::engine {

/// The slot makes a game's features phase by phase, so that a feature hears each broadcast after those of the phases
/// before it and stands in the feature panel after them. Each phase is named for what most of its features do; a new
/// feature takes the phase of what it does, and a rank after those that must hear a message before it.
enum class FeaturePhase {
    /// The meters that collect from spin to spin and the panel's other displays (the clock, the multiplier, the
    /// split, the jackpot, the frozen wild), with the symbol changes that play among them in the meters' games.
    METERS,
    /// What the free spins and respins of a game count, freeze or turn, with the meters of the same games.
    FREE_SPINS_AND_RESPINS,
    /// The pop-up that offers a change of bet, and the jackpot displays that the common one may stand in for.
    BET_AND_JACKPOTS,
    /// The symbols that are held, turned, revealed or drawn large in a game's bonus spins, with their pop-ups.
    HELD_AND_CHANGED_SYMBOLS,
    /// The pop-up that asks whether to change the bet.
    BET_QUESTION,
    /// The wilds that walk, stick or are thrown onto the reels, and the spins that come with them.
    WILDS,

    // Not heard in phases: the slot takes the first row of each of these two whose art the game has.

    /// The variants of the fixed respins.
    FIXED_RESPINS,
    /// The nudges.
    NUDGES,
};

struct FeatureRow {
    enum Options : unsigned {
        /// Shown in the feature panel, if the game has one.
        IN_PANEL = 1,
        /// On the desktop it draws on the HUD view instead of the extra animation layer.
        DRAWS_ON_HUD = 2,
        /// A game may ask for the common jackpot feature in its place.
        OWN_JACKPOT = 4,
        /// Plays in the plain respins of a game whose bonuses also hold fixed ones, so that the game needs both kinds.
        IN_PLAIN_RESPINS = 8,
    };

    std::string_view className;
    FeaturePhase phase;
    /// Orders the rows of one phase, the lowest first; no two rows of a phase share one. Ranks go in tens, so that a
    /// row may come between two without the others changing.
    int rank;
    unsigned options = 0;
    /// Where it differs from the class name.
    std::string_view artName{};

    std::string_view resource() const { return artName.empty() ? className : artName; }
    bool has(Options option) const { return (options & option) != 0; }
};

/// Sorts rows by phase and by rank. Throws an Error that names both rows of a phase that share a rank, since their
/// order would be left to the order in which the families were linked.
std::vector<FeatureRow> orderFeatureRows(std::vector<FeatureRow> rows);

/// A game gets every feature whose art it has, in this order.
std::span<const FeatureRow> featureRows();
/// Of each of these two it gets the first.
std::span<const FeatureRow> fixedRespinRows();
std::span<const FeatureRow> nudgeRows();

/// The names that <handle_symbols> may give.
inline constexpr std::string_view SYMBOLS_HANDLER_CLASSES[] = {"Dravoline2SymbolsHandler"};

} // namespace solvenna::engine
