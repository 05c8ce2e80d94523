// The engine-wide settings of a game's configuration file, and the table of the games and modules that it describes.
#pragma once

#include "engine/core/config/CGameConfig.h"

#include <functional>
#include <optional>

namespace solvenna {
class Xml;
}

namespace solvenna::engine {

struct TestGameVO {
    std::string Id;
    std::string Login;
    std::string Pass;
};

struct CommonVO {
    std::string Src;
};

/// The attributes of the `casino` element, with their defaults.
struct CasinoSettings {
    /// The folder of the game's content files, with SuperPath in front once the engine has started.
    std::string BasePath;
    /// How many files load at once; at least 1.
    int MaxLoad = 5;
    double BaseFPS = 31;
    std::string Quality;
    bool ShowFPS = false;
    std::string ServerURL;
    std::string ServerEncryptPage;
    std::string ConnectionType = "http";
    std::string GetAutorizationURL;
    std::string GetBalanceURL;
    std::string PingURL;
    std::string CloseURL;
    std::string UpdateURL;
    std::string GetCurrencyURL;
    double AnimationFPS = 31;
    bool SaveHistory = false;
    std::string Currency = "$";
    /// Seconds for each step of a counting win text.
    double TimeTick = 0.5;
    std::uint32_t UIBgColor = 0x000000;
    double UIBgAlpha = 0.5;
    bool EnableUpdate = true;
    double NetTimeOut = 10;
    int NetRepeat = 3;
    double PingTimeOut = 10;
    /// Where in the bet list the first bet lies, from 0 to 1.
    double StartBets = 0;
    double StartMul = 0;
    double LimitDUP = 1000;
    bool AutoSpin = false;
    bool DebugMode = false;
    /// Seconds until the idle sound starts.
    double IdleTime = 5;
    bool AutoSizeTextFields = true;
    /// The social network's picture of a player who has none, which the jackpot panels never load (their
    /// `NULL_URL`); empty when the network gives no such address.
    std::string NullUrl;
};

class CCasinoConfig : public Object, public CasinoSettings {
public:
    /// Makes the entry of a `game` element.
    using GameReader = std::function<Ref<IGameConfig>(const Xml& game, const std::string& id)>;

    /// Without a reader, `game` elements are skipped.
    explicit CCasinoConfig(GameReader readGame = {});

    /// Reads every `casino` element of a document from `Xml::parseDocument`, each over the one before.
    void Init(const Xml& document);

    /// The game to run: the first slot game, else the first module, else null.
    IGameConfig* GetGameConfig() const;
    void ResetAllGamesState();

    /// The address of a content file whose path comes from the configuration or another downloaded file. Throws for a
    /// path that would leave the game's folder.
    std::string contentUrl(std::string_view path) const;
    /// Nothing where `contentUrl` throws.
    std::optional<std::string> tryContentUrl(std::string_view path) const;
    /// Puts SuperPath in front of BasePath, with the same check.
    void resolveBasePath();

    /// The host's prefix of every configured path.
    std::string SuperPath;
    /// For the encrypted transports.
    std::string CipherKey;
    TestGameVO TestGame;
    std::vector<CommonVO> AllCommons;
    std::vector<CommonVO> GamesCommons;

private:
    void readSection(const Xml& section);
    void ParseSlotGames(const Xml& section);
    void store(const std::string& id, const Ref<IGameConfig>& entry);

    GameReader readGame_;
    std::vector<std::pair<std::string, Ref<IGameConfig>>> games_;
};

} // namespace solvenna::engine
