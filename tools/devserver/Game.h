// One slot game as its rules file describes it.
#pragma once

#include "devserver/Feature.h"
#include "devserver/Machine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace solvenna::devserver {

struct Game {
    struct Bet {
        Cents lineBet = 0;
        int level = 1;
    };

    /// Multiples of the total bet.
    struct BigWins {
        int big = 0;
        int extra = 0;
        int mega = 0;
    };

    int id = 0;
    std::string name;
    std::string config;
    int level = 1;
    bool isNew = false;
    /// The badge for five in a row; empty for none.
    std::string badge;
    Machine machine;
    std::vector<Bet> bets;
    Cents defaultBet = 0;
    BigWins bigWins;
    /// In the order of their names, with those that are switched off.
    std::vector<std::unique_ptr<Feature>> features;

    /// The line bets offered at a player level, lowest first.
    std::vector<Cents> betsAt(int playerLevel) const;

    /// "big", "extra", "mega" or empty.
    std::string bigWinKind(Cents win, const Stake& stake) const;

    std::vector<const Feature*> enabledFeatures() const;
    Feature* findFeature(std::string_view featureName) const;
};

/// Reads every rules file of a folder, by game id. Throws std::runtime_error naming a file that is wrong.
std::map<int, Game> loadGames(const std::string& folder);

} // namespace solvenna::devserver
