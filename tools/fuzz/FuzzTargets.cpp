#include "fuzz/FuzzTargets.h"

#include "devserver/Server.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/config/CTextConfig.h"
#include "engine/core/net/CasinoConnection.h"
#include "engine/slot/config/MobileSlotConfig.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameVO.h"
#include "entityengine/EntityEngine.h"
#include "entityengine/modules/Config.h"
#include "fuzz/GameSession.h"
#include "lobby/Brand.h"
#include "lobby/def/MsgDef.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/sharedinfo/BadgesInfo.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/core/BuildSettings.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/movie/Movie.h"
#include "platform/simulated/SimulatedRuntime.h"
#include "platform/storage/ZipArchive.h"

#include <stdexcept>

namespace solvenna::fuzz {

namespace {

using Inputs = std::vector<std::string>;

/// Larger files only slow the search down.
constexpr std::size_t LARGEST_SEED = 24 << 10;
constexpr int THUMBNAIL_SIDE = 48;
constexpr int SAMPLE_SPINS = 40;
/// Enough to decode every frame of a seed, and to wrap round once.
constexpr Seconds LONGEST_PLAY = 5s;
/// Enough for a spin's win and pop-ups; a bonus game also gets the time of several steps.
constexpr Seconds SPIN_TIME = 30s;
constexpr Seconds BONUS_TIME = 60s;
/// After the reply that the input has given, most of what a game makes of it has shown.
constexpr Seconds TIME_AFTER_INPUT = 10s;

SimulatedRuntime& sim() {
    return static_cast<SimulatedRuntime&>(runtime());
}

void playAndDraw(Clip& clip) {
    sim().stage().addChild(clip);
    sim().runFrames(3);
    for (const int frame : {clip.totalFrames() / 2, clip.totalFrames()})
        clip.gotoAndStop(frame);
    std::ignore = sim().stage().targetAt(clip.stageBounds().center());
    const auto thumbnail = make<Image>(THUMBNAIL_SIDE, THUMBNAIL_SIDE);
    thumbnail->draw(clip, Matrix::scaling(0.1, 0.1));
    std::ignore = thumbnail->opaqueBounds();
    clip.removeFromParent();
}

void readMovie(std::string_view input) {
    const Ref<Movie> movie = Movie::parse(input);
    playAndDraw(*movie->instantiate());
    for (const std::string& name : movie->exportNames())
        playAndDraw(*movie->create(name));
}

void readPicture(std::string_view input) {
    const Ref<Image> picture = Image::decode(input);
    std::ignore = picture->pixel(picture->width() / 2, picture->height() / 2);
    const auto thumbnail = make<Image>(THUMBNAIL_SIDE, THUMBNAIL_SIDE);
    thumbnail->draw(*picture, Matrix::scaling(0.5, 0.5));
    std::ignore = thumbnail->opaqueBounds();
}

/// Decodes the sound as the desktop's card would: from a third of the way in, and then once more from the start.
void readSound(std::string_view input) {
    const Ref<Sound> sound = Sound::fromMp3(std::string(input), "fuzz.mp3");
    auto card = std::make_unique<Mixer>();
    Mixer& mixer = *card;
    Audio audio(sim().loop(), std::move(card));
    audio.play(*sound, {.offset = sound->length() / 3, .repeats = 1});
    std::vector<SampleFrame> block(SAMPLE_RATE / 10);
    for (Seconds played{}; played < LONGEST_PLAY && !audio.channels().empty(); played += 100ms) {
        mixer.mix(block);
        sim().runFor(100ms);
    }
}

void readLanguage(std::string_view input) {
    lobby::LocaleManager::parse(std::string(input));
    lobby::LocaleManager::getString(lobby::LocalDef::MAIN_BIG_WIN_TEXT, "%s", 2);
}

void readArchive(std::string_view input) {
    const ZipArchive archive(Bytes(input), {.entryBytes = 1 << 20});
    for (std::size_t index = 0; index < archive.entries().size(); ++index) {
        std::ignore = sim().files().storage().tryResolve(archive.entries()[index].name);
        archive.read(index);
    }
}

void readGameConfiguration(std::string_view input) {
    const auto game = engine::RunningGame::begin();
    const Xml document = Xml::parseDocument(input);
    make<engine::MobileCasinoConfig>()->Init(document);
    make<engine::CTextConfig>()->Init(document);
}

/// Logs in and spins once, the server giving these replies.
void playSession(std::string_view bets, std::string_view spin) {
    using namespace engine;
    const auto game = RunningGame::begin();
    shared().Game = make<GameVO>();
    shared().Game->Params.BetsURL = "http://games.test/bets";
    shared().Game->Params.SpinURL = "http://games.test/spin";
    shared().CasinoConfig->GetBalanceURL = "http://games.test/balance";
    sim().network().setHandler([&](const HttpRequest& request) {
        const std::string_view balance = R"({"balance": 1000})";
        return SimulatedReply::ok(Bytes(contains(request.url, "/bets")   ? bets
                                        : contains(request.url, "/spin") ? spin
                                                                         : balance));
    });

    const auto connection = make<CasinoJSONConnection>(*game, nullptr, shared());
    shared().ServerInterface = make<CSlotGameServerInterface>(shared(), *connection, nullptr, 20);
    slotServer().Level = 1;
    slotServer().InitByKey("session", [] { slotServer().sendSpinRequest(slotServer(), nullptr); });
    sim().runFrames(10);
    slotServer().SwitchWinPosition();
    slotServer().SetRestoredFeatureData();
    slotServer().dispose();
}

void readAccount(std::string_view input) {
    using namespace lobby;
    const Value account = Value::parse(input)["result"];
    auto& root = sim().stage().add<EntityEngine>();
    root.addModule<entityengine::Config>(Brand::current().configuration);
    root.addModule<NetInfo>();
    auto& user = root.addModule<UserInfo>();
    root.addModule<GamesInfo>();
    root.addModule<BadgesInfo>();

    user.setValues(account);
    user.dispatch(MsgDef::GOT_USER_INFO, account);
    user.setSecondValues(account);
    sim().runFor(1s);
}

void collect(const File& folder, std::string_view ending, Inputs& found) {
    for (const File& file : folder.list()) {
        if (file.isFolder())
            collect(file, ending, found);
        else if (file.name().ends_with(ending) && file.size() <= LARGEST_SEED)
            found.push_back(file.read());
    }
}

Inputs builtFiles(const std::string& folder, std::string_view ending) {
    Inputs found;
    collect(SimulatedFiles(folder).application(), ending, found);
    return found;
}

/// A small picture of each kind, with a gradient, transparency and an odd size.
Inputs pictures() {
    const auto picture = make<Image>(37, 21);
    const auto art = make<Shape>();
    art->fillCircle({18, 10}, 9,
                    Paint::linear({0, 0}, {37, 0}, {{0, Color::rgb(0xE09A10)}, {1, Color::rgb(0x3A1070)}}));
    picture->draw(*art);
    picture->fillRect({0, 0, 6, 6}, Color::rgb(0x0000FF).withAlpha(0.5));
    return {picture->encodePng(), picture->encodeJpeg(80)};
}

/// The stand-in's replies to a request, in each of two games: first as they are, then after each of some spins.
Inputs repliesTo(const std::string& contentFolder, std::string_view request) {
    Inputs replies;
    devserver::Server server({.contentFolder = contentFolder, .clock = [] { return 0.0; }});
    const std::string session = server.openSession();
    for (int spin = 0; spin < SAMPLE_SPINS; ++spin) {
        const auto ask = [&](std::string_view path) {
            const std::string address = replaceFirst(path, "ID", spin % 2 ? "151" : "161");
            return server.handle({.url = concat("/slot_games/", address, "&sessionid=", session, "&nocache=", spin)})
                .body;
        };
        const Value bets = Value::parse(ask("game/ID/bets?"))["bets"];
        const std::string result = ask(concat("game/ID/spin?lines=20&bet=", bets[0].number() * 100));
        replies.push_back(request == "spin" ? result : ask(request));
    }
    return replies;
}

/// The first line names a lobby game and what is forced in it, "188 gemWheels 2" say; the rest is fed to the game.
struct GameInput {
    int game = 0;
    std::vector<std::string> words;
    std::string_view rest;

    static GameInput read(std::string_view input) {
        const std::size_t end = input.find('\n');
        if (end == std::string_view::npos)
            throw Error("no line names the game");
        std::vector<std::string> words = split(trim(input.substr(0, end)), " ");
        const int game = toInt(words.front());
        words.erase(words.begin());
        return {game, std::move(words), input.substr(end + 1)};
    }

    std::string word(std::size_t index) const { return index < words.size() ? words[index] : ""; }
};

/// A spin whose reply has the input for its `feature`, as JSON or else as text.
void playFeature(std::string_view input) {
    const GameInput given = GameInput::read(input);
    const Value feature = Value::tryParse(given.rest).value_or(Value(given.rest));
    GameSession session(devserver::builtContentFolder(), given.game);
    if (const std::string outcome = given.word(0); !outcome.empty())
        session.force(outcome);
    session.edit("spin", [&](std::string body) {
        Value reply = Value::tryParse(body).value_or(Value());
        if (!reply.isObject())
            return body;
        reply.set("feature", feature);
        return reply.toJson();
    });
    session.playSpin(SPIN_TIME);
}

/// A spin that wins the bonus game named, whose step of that number gets the input for its reply.
void playBonus(std::string_view input) {
    const GameInput given = GameInput::read(input);
    const int step = toInt(given.word(1));
    GameSession session(devserver::builtContentFolder(), given.game);
    session.force(given.word(0));
    int steps = 0;
    std::optional<Seconds> fedAt;
    session.edit("bonus", [&](std::string body) {
        if (++steps != step)
            return body;
        fedAt = now();
        return std::string(given.rest);
    });
    session.playSpin(BONUS_TIME, [&] { return fedAt && now() - *fedAt > TIME_AFTER_INPUT; });
}

/// The rules of the lobby's games, as the stand-in has them.
std::vector<Value> lobbyGames(const std::string& contentFolder) {
    std::vector<Value> games;
    const SimulatedFiles content(contentFolder);
    for (const File& file : (content.application() / "rules").list())
        games.push_back(Value::parse(file.read()));
    return games;
}

/// Whether one spin of the stand-in, from a fresh account, can be made to win it. A meter's prize cannot: the
/// stand-in would search its reels in vain for each input, and the spin fail.
bool isWonBySpins(const std::string& contentFolder, const Value& rules, const std::string& outcome) {
    devserver::Server server({.contentFolder = contentFolder, .clock = [] { return 0.0; }});
    server.setAccountField("openall", 1);
    try {
        server.forceOutcome(outcome);
    } catch (const std::invalid_argument&) {
        return false;
    }
    const std::string session = server.openSession();
    const auto ask = [&](std::string_view path) {
        return Value::parse(
            server.handle({.url = concat("/slot_games/game/", rules["id"].text(), "/", path, "&sessionid=", session)})
                .body);
    };
    const Value bets = ask("bets?")["bets"];
    return ask(concat("spin?lines=", rules["lines"].size(), "&bet=", bets[0].number() * 100)).has("wheels");
}

/// The `feature` of the stand-in's spin replies in every lobby game that sends one, for a spin of its own and for one
/// that wins each of the game's features.
Inputs featureStrings(const std::string& contentFolder) {
    Inputs found;
    devserver::Server server({.contentFolder = contentFolder, .clock = [] { return 0.0; }});
    server.setAccountField("openall", 1);
    const std::string session = server.openSession();
    int number = 0;
    for (const Value& rules : lobbyGames(contentFolder)) {
        const std::string game = rules["id"].text();
        const auto ask = [&](std::string_view path) {
            const std::string address =
                concat("/slot_games/game/", game, "/", path, "&sessionid=", session, "&nocache=", ++number);
            return Value::parse(server.handle({.url = address}).body);
        };
        const std::string spin =
            concat("spin?lines=", rules["lines"].size(), "&bet=", ask("bets?")["bets"][0].number() * 100);
        std::vector<std::string> features;
        for (int count = 0; count < SAMPLE_SPINS; ++count)
            if (const Value reply = ask(spin); reply.has("feature"))
                features.push_back(reply["feature"].toJson());
        if (features.empty())
            continue;
        for (const std::string& feature : features)
            found.push_back(concat(game, "\n", feature));
        for (const std::string& outcome : rules["features"].keys())
            if (isWonBySpins(contentFolder, rules, outcome))
                found.push_back(concat(game, " ", outcome, "\n", features.back()));
    }
    std::ranges::sort(found);
    found.erase(std::ranges::unique(found).begin(), found.end());
    return found;
}

/// The stand-in's replies to the steps of each bonus of every lobby game, as the game got them while it was played.
Inputs bonusReplies(const std::string& contentFolder) {
    Inputs found;
    for (const Value& rules : lobbyGames(contentFolder)) {
        for (const auto& [name, feature] : rules["features"].members()) {
            if (!feature["id"].exists() || !isWonBySpins(contentFolder, rules, name))
                continue;
            const SimulatedRuntime runtime;
            GameSession session(contentFolder, rules["id"].integer());
            session.force(name);
            try {
                session.playSpin(BONUS_TIME);
            } catch (const Error&) {
                // A game that stopped on the way: the steps so far still count.
            }
            const std::vector<std::string> replies = session.repliesTo("bonus");
            for (std::size_t step = 0; step < replies.size(); ++step)
                found.push_back(concat(rules["id"].text(), " ", name, " ", step + 1, "\n", replies[step]));
        }
    }
    return found;
}

constexpr FuzzTarget TARGETS[] = {
    {"movie", readMovie, [](const std::string& content) { return builtFiles(content + "/games", movieExtension()); }},
    {"picture", readPicture, [](const std::string&) { return pictures(); }},
    {"sound", readSound, [](const std::string& content) { return builtFiles(content + "/www/sounds", ".mp3"); }},
    {"language", readLanguage, [](const std::string& content) { return builtFiles(content + "/app", ".lang"); }},
    {"archive", readArchive, [](const std::string& content) { return builtFiles(content + "/www", ".zip"); }},
    {"game", readGameConfiguration, [](const std::string& content) { return builtFiles(content + "/games", ".xml"); }},
    {"spin", [](std::string_view input) { playSession(R"({"bets": [1]})", input); },
     [](const std::string& content) { return repliesTo(content, "spin"); }},
    {"bets", [](std::string_view input) { playSession(input, R"({"wheels": [1]})"); },
     [](const std::string& content) { return repliesTo(content, "game/ID/bets?"); }},
    {"account", readAccount, [](const std::string& content) { return repliesTo(content, "mobile/accept?common=0"); }},
    {"feature", playFeature, featureStrings},
    {"bonus", playBonus, bonusReplies},
};

} // namespace

bool FuzzTarget::run(std::string_view input) const {
    // No reader writes a file, so all runs can share their folders.
    static const TemporaryFolder folder;
    const SimulatedRuntime runtime({.applicationFolder = folder.path(), .storageFolder = folder.path()});
    try {
        read(input);
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::span<const FuzzTarget> fuzzTargets() {
    return TARGETS;
}

} // namespace solvenna::fuzz
