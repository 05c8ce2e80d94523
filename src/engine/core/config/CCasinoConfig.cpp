/*
 * Reads the `casino` elements into the settings, the lists of common files and one ordered table
 * of games and modules. Init takes an element's attributes first and then hands its child sections
 * to readSection, which fills the table through store; the choice of the game to run depends on
 * that table's order. resolveBasePath belongs after Init, since Init overwrites BasePath.
 */
#include "engine/core/config/CCasinoConfig.h"

#include "engine/basecore/xml/CXmlObjectReader.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace solvenna::engine {

namespace {

const XmlMembers<CasinoSettings> CASINO_MEMBERS{
    {&CasinoSettings::BasePath, "base_path"},
    {&CasinoSettings::MaxLoad, "max_load"},
    {&CasinoSettings::BaseFPS, "base_fps"},
    {&CasinoSettings::Quality, "quality"},
    {&CasinoSettings::ShowFPS, "show_fps"},
    {&CasinoSettings::ServerURL, "server_url"},
    {&CasinoSettings::ServerEncryptPage, "server_encrypt_page"},
    {&CasinoSettings::ConnectionType, "connection_type"},
    {&CasinoSettings::GetAutorizationURL, "get_autorization_url"},
    {&CasinoSettings::GetBalanceURL, "get_balance_url"},
    {&CasinoSettings::PingURL, "ping_url"},
    {&CasinoSettings::CloseURL, "close_url"},
    {&CasinoSettings::UpdateURL, "update_url"},
    {&CasinoSettings::GetCurrencyURL, "get_currency_url"},
    {&CasinoSettings::AnimationFPS, "animation_fps"},
    {&CasinoSettings::SaveHistory, "save_history"},
    {&CasinoSettings::Currency, "currency"},
    {&CasinoSettings::TimeTick, "time_tick"},
    {&CasinoSettings::UIBgColor, "ui_bg_color"},
    {&CasinoSettings::UIBgAlpha, "ui_bg_alpha"},
    {&CasinoSettings::EnableUpdate, "enable_update"},
    {&CasinoSettings::NetTimeOut, "net_timeout"},
    {&CasinoSettings::NetRepeat, "net_repeat"},
    {&CasinoSettings::PingTimeOut, "ping_timeout"},
    {&CasinoSettings::StartBets, "start_bets"},
    {&CasinoSettings::StartMul, "start_mul"},
    {&CasinoSettings::LimitDUP, "limit_double_up"},
    {&CasinoSettings::AutoSpin, "auto_spin"},
    {&CasinoSettings::DebugMode, "debug"},
    {&CasinoSettings::IdleTime, "idle_time"},
    {&CasinoSettings::AutoSizeTextFields, "autosize_text_fields"},
    {&CasinoSettings::NullUrl, "null_url"},
};

const XmlMembers<TestGameVO> TEST_GAME_MEMBERS{
    {&TestGameVO::Id, "id"}, {&TestGameVO::Login, "login"}, {&TestGameVO::Pass, "pass"}};

CasinoSettings readSettings(const Xml& casino) {
    CasinoSettings settings = CXmlObjectReader::ReadOverDefaults(casino, CASINO_MEMBERS);
    // A `max_load` of 0 or below becomes 1.
    settings.MaxLoad = std::max(settings.MaxLoad, 1);
    return settings;
}

void readCommons(const Xml& section, std::string_view listName, std::vector<CommonVO>& commons) {
    for (const Xml& list : section.children(listName))
        for (const Xml& common : list.children("common"))
            commons.push_back({common.attribute("src").text()});
}

// An empty path skips the check and gives the folder itself. Nothing is put between the two parts,
// so the folder must end with its own separator: "games/" and "a.xml" give "games/a.xml".
std::string inFolder(const std::string& folder, std::string_view path) {
    if (!path.empty() && !confinePath(path))
        throw Error(concat("the path \"", path, "\" leaves the game's folder"));
    return concat(folder, path);
}

} // namespace

CCasinoConfig::CCasinoConfig(GameReader readGame) : readGame_(std::move(readGame)) {}

void CCasinoConfig::Init(const Xml& document) {
    for (const Xml& casino : document.children("casino")) {
        // The settings are replaced as a whole: an attribute that a second `casino` element leaves
        // out returns to its default, whereas the game table and the commons keep what earlier
        // elements gave.
        static_cast<CasinoSettings&>(*this) = readSettings(casino);
        for (const Xml& section : casino.children())
            readSection(section);
    }
}

// Sections of other names are passed over. Commons add up over repeated sections, while a later
// `test_game` replaces the one before.
void CCasinoConfig::readSection(const Xml& section) {
    const std::string name = section.name();
    if (name == "slot_games") {
        ParseSlotGames(section);
    } else if (name == "modules") {
        for (const Xml& element : section.children("module"))
            store(element.attribute("id").text(), make<CCasinoModuleConfig>(element));
    } else if (name == "commons") {
        readCommons(section, "all", AllCommons);
        readCommons(section, "games_only", GamesCommons);
    } else if (name == "test_game") {
        TestGame = CXmlObjectReader::ReadObject(section, TEST_GAME_MEMBERS);
    }
}

void CCasinoConfig::ParseSlotGames(const Xml& section) {
    if (!readGame_)
        return;
    for (const Xml& game : section.children("game")) {
        const std::string id = game.attribute("id").text();
        store(id, readGame_(game, id));
    }
}

// Keeps one entry for each id, games and modules together. A repeated id replaces the entry but
// keeps its place: storing a, b and a again leaves the new a in front of b.
void CCasinoConfig::store(const std::string& id, const Ref<IGameConfig>& entry) {
    for (auto& [knownId, known] : games_) {
        if (knownId == id) {
            known = entry;
            return;
        }
    }
    games_.emplace_back(id, entry);
}

IGameConfig* CCasinoConfig::GetGameConfig() const {
    // Only an entry that holds a GameVO counts as a slot game, so modules that come earlier are
    // passed over. The returned pointer is borrowed: storing the same id again may end its life.
    for (const auto& [id, entry] : games_)
        if (entry->GetGameConfig())
            return entry.get();
    return games_.empty() ? nullptr : games_.front().second.get();
}

void CCasinoConfig::ResetAllGamesState() {
    for (const auto& [id, entry] : games_)
        entry->ResetState();
}

std::string CCasinoConfig::contentUrl(std::string_view path) const {
    return inFolder(BasePath, path);
}

std::optional<std::string> CCasinoConfig::tryContentUrl(std::string_view path) const {
    return confinePath(path) ? std::optional(contentUrl(path)) : std::nullopt;
}

void CCasinoConfig::resolveBasePath() {
    // Each call adds the prefix again: with SuperPath "a/" and BasePath "b/", the first gives
    // "a/b/" and a second would give "a/a/b/".
    BasePath = inFolder(SuperPath, BasePath);
}

} // namespace solvenna::engine
