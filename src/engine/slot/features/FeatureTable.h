// A game does not list its features: art of a fixed name switches each one on. These tables pair the names with the
// classes, in the order in which the slot tries them.
#pragma once

#include <span>
#include <string_view>

namespace solvenna::engine {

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
    unsigned options = 0;
    /// Where it differs from the class name.
    std::string_view artName{};

    std::string_view resource() const { return artName.empty() ? className : artName; }
    bool has(Options option) const { return (options & option) != 0; }
};

/// A game gets every feature whose art it has.
std::span<const FeatureRow> featureRows();
/// Of each of these two it gets the first.
std::span<const FeatureRow> fixedRespinRows();
std::span<const FeatureRow> nudgeRows();

/// The names that <handle_symbols> may give.
inline constexpr std::string_view SYMBOLS_HANDLER_CLASSES[] = {"Dravoline2SymbolsHandler"};

} // namespace solvenna::engine
