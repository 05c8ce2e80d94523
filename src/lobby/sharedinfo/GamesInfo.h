// The games that the lobby shows: those that both the server and this build know, in display order.
#pragma once

#include "lobby/Framework.h"
#include "lobby/def/ZembrioGameListDef.h"
#include "lobby/sharedinfo/GameVO.h"
#include "platform/core/Value.h"

namespace solvenna::lobby {

struct GameCategory {
    int id = 0;
    int sort = 0;
    int isNew = 0;
};

class GamesInfo : public Module {
public:
    // Pictures for shared posts, below NetInfo::webResUrl.
    static constexpr std::string_view BONUS_WIN_ICON_PATH = "feed_icons/bonus_over.png";
    static constexpr std::string_view BIG_WIN_ICON_PATH = "feed_icons/big_win.png";
    static constexpr std::string_view EXTRA_WIN_ICON_PATH = "feed_icons/extra_win.png";
    static constexpr std::string_view MEGA_WIN_ICON_PATH = "feed_icons/mega_win.png";
    static constexpr std::string_view FREE_SPINS_WIN_ICON_PATH = "feed_icons/free_spins_over.png";

    /// Empty until the list is built.
    static std::vector<GameVO>& games();
    static const std::vector<GameCategory>& categories();
    static GameTable& gamesData();
    /// The options that the running game reported last.
    static Value& gameParams();

    /// The first entry with that id, or null.
    static const GameVO* findGame(int gameID);
    /// Whether the runtime is new enough for the game.
    static bool canPlay(int gameID);
    static bool isComingGame(int gameID);
    static std::optional<int> getIDByConfig(std::string_view config);
    /// These three give "" for an unknown game.
    static std::string getConfigById(int gameID);
    static std::string getGameNameByConfig(std::string_view config);
    static std::string getGameNameByID(int gameID);

    void init() override;
    void remove() override;

    /// Builds the list from the account's game data.
    void setValues(const Value& data);
    /// Unlocks the games that the player's level has reached.
    void updateGames(bool showNewGames = true);

    /// All of these give "" while no game runs.
    std::string getCurrentGameName() const;
    std::string getCurrentGameBonusWinImageURL() const { return whileGameRuns(BONUS_WIN_ICON_PATH); }
    std::string getCurrentGameBigWinImageURL() const { return whileGameRuns(BIG_WIN_ICON_PATH); }
    std::string getCurrentGameExtraBigWinImageURL() const { return whileGameRuns(EXTRA_WIN_ICON_PATH); }
    std::string getCurrentGameMegaBigWinImageURL() const { return whileGameRuns(MEGA_WIN_ICON_PATH); }
    std::string getCurrentGameSpinsWinImageURL() const { return whileGameRuns(FREE_SPINS_WIN_ICON_PATH); }

private:
    void onMessage(const Envelope& msg);
    std::string whileGameRuns(std::string_view text) const;

    bool built_ = false;
};

} // namespace solvenna::lobby
