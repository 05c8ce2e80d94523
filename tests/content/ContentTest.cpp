// Checks the built content, so that a mistake in the art fails here by name and not in the middle of a game.
#include "platform/core/BuildSettings.h"
#include "platform/core/Xml.h"
#include "platform/movie/Movie.h"
#include "platform/storage/ZipArchive.h"
#include "platform/text/TextField.h"
#include "support/Paths.h"
#include "support/RuntimeTest.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace solvenna {
namespace {

using testing::Contains;

std::string read(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<std::string> filesEndingIn(const std::string& ending, const std::string& folder = "") {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::contentPath(folder))) {
        if (entry.path().string().ends_with(ending)) {
            paths.push_back(entry.path());
        }
    }
    EXPECT_FALSE(paths.empty()) << "no " << ending << " file under " << test::contentPath(folder);
    return paths;
}

std::vector<std::string> archivedNames(const std::string& path) {
    const ZipArchive archive(read(path));
    std::vector<std::string> names;
    for (const ZipEntry& entry : archive.entries()) {
        names.push_back(entry.name);
    }
    return names;
}

class ContentTest : public test::RuntimeTest {};

TEST_F(ContentTest, EveryMovieCanBeReadAndMade) {
    for (const std::string& path : filesEndingIn(movieExtension())) {
        EXPECT_NO_THROW({
            const Ref<Movie> movie = Movie::parse(read(path), path);
            movie->instantiate();
            for (const std::string& name : movie->exportNames()) {
                movie->createObject(name);
            }
        });
        runFrames();
    }
}

TEST_F(ContentTest, EveryGameArchiveHoldsWhatItsConfigurationAsksFor) {
    for (const std::string& path : filesEndingIn(".json", "rules")) {
        SCOPED_TRACE(path);
        const Value rules = Value::parse(read(path));
        const auto archived = archivedNames(test::contentPath("www/en_" + rules["id"].text() + ".zip"));
        const std::string config = rules["config"].text() + ".xml";
        ASSERT_THAT(archived, Contains(config));

        const Xml casino = Xml::parse(read(test::contentPath(config)));
        EXPECT_FALSE(casino.descendants("res").empty());
        for (const Xml& asset : casino.descendants("res")) {
            EXPECT_THAT(archived, Contains(asset.attribute("url").text()));
        }
        const std::string soundFolder = casino.find("game_params").attribute("sounds").text();
        ASSERT_THAT(archived, Contains(soundFolder + "sounds.json"));
        for (const std::string& name : Value::parse(read(test::contentPath(soundFolder + "sounds.json"))).keys()) {
            EXPECT_THAT(archived, Contains(soundFolder + name + ".mp3"));
        }
    }
}

// The engine measures cells and the HUD to lay a game out, so art that pokes out of either would shift everything.
TEST_F(ContentTest, SymbolsStayInsideTheirCellsAndControlsInsideTheHud) {
    for (const std::string& path : filesEndingIn("/Slots" + movieExtension(), "games")) {
        const Ref<Clip> reels = Movie::parse(read(path), path)->instantiate();
        Clip& cell = reels->child<Clip>("Slot1").child<Clip>("C1");
        for (int symbol = 1; symbol <= cell.totalFrames(); ++symbol) {
            cell.gotoAndStop(symbol);
            EXPECT_EQ(std::pair(cell.width(), cell.height()), std::pair(148.0, 136.0)) << path << ", symbol " << symbol;
        }
    }
    for (const std::string& path : filesEndingIn("/Hud" + movieExtension(), "games")) {
        const Ref<Clip> hud = Movie::parse(read(path), path)->instantiate();
        EXPECT_EQ(std::pair(hud->width(), hud->height()), std::pair(1280.0, 100.0)) << path;
    }
}

// A pick board and the counters that stand beside it are one block on their panel: a block that leans to one side
// looks as if it had slipped.
TEST_F(ContentTest, PickBoardsAndTheirCountersAreCentredOnTheirPanels) {
    struct Board {
        std::string movie, container, targets, counters;
    };
    for (const Board& board : {Board{"games/tobbrick/sweets", "mcContainer0", "mcTarget", "mcCollectedItem"}}) {
        SCOPED_TRACE(board.movie);
        const std::string path = test::contentPath(board.movie + movieExtension());
        const Ref<Clip> scene = Movie::parse(read(path), path)->instantiate();
        scene->gotoAndStop("level0");
        const Container& part = scene->child<Container>(board.container);
        const Rect panel = part.childAt(0).boundsIn(part);
        Rect block = part.child(board.targets + "0").boundsIn(part);
        for (const std::string& prefix : {board.targets, board.counters}) {
            for (const DisplayObject* piece : part.numbered(prefix, 0)) {
                block = block.united(piece->boundsIn(part));
            }
        }
        EXPECT_NEAR(block.center().x, panel.center().x, 2.0);
    }
}

// A bonus's opening window lies over its board, so a word of the board that it covers in part reads as cut off. The
// words that stand on the board itself count; pictures, targets and the closing window may lie under it.
TEST_F(ContentTest, OpeningWindowsOfBonusesCoverTheWordsOfTheirBoardsWholeOrNotAtAll) {
    int windows = 0;
    for (const std::string& path : filesEndingIn(movieExtension(), "games")) {
        const Ref<Clip> scene = Movie::parse(read(path), path)->instantiate();
        const Container* intro = scene->find<Container>("mcIntro");
        if (intro == nullptr || !intro->has("bg")) {
            continue;
        }
        ++windows;
        const Rect window = intro->child("bg").boundsIn(*scene);
        for (const Ref<DisplayObject>& part : scene->children()) {
            const auto* words = dynamic_cast<const TextField*>(part.get());
            if (words != nullptr && words->boundsIn(*scene).intersects(window)) {
                EXPECT_TRUE(window.contains(words->boundsIn(*scene)))
                    << path << ": \"" << words->text() << "\" is cut by the window";
            }
        }
    }
    EXPECT_GT(windows, 0);
}

// A meter's tally, which shows beside the window that starts its run, has no shade of its own: below the foot of the
// machine's frame it would lie over the HUD's bet and win.
TEST_F(ContentTest, TalliesOfMetersStayOverTheMachine) {
    constexpr double MACHINE_FOOT = 476;
    for (const std::string& path : filesEndingIn("/popupCollectAlt" + movieExtension(), "games")) {
        const Ref<Clip> tally = Movie::parse(read(path), path)->instantiate();
        EXPECT_LE(tally->bounds().bottom(), MACHINE_FOOT) << path;
    }
}

// Each game that a level unlocks opens a window of its own as the player reaches it, so the sample games are spread
// over the levels; and the README's table of games tells the level at which each one opens.
TEST_F(ContentTest, NoLevelUnlocksMoreThanTwoGamesAndTheReadmeSaysWhichOpenWhere) {
    constexpr int MOST_GAMES_A_LEVEL_UNLOCKS = 2;
    std::map<int, std::vector<std::string>> unlockedAt;
    std::map<std::string, int> levels;
    for (const std::string& path : filesEndingIn(".json", "rules")) {
        const Value rules = Value::parse(read(path));
        const int level = rules["level"].integer();
        levels[rules["name"].text()] = level;
        if (level > 1)
            unlockedAt[level].push_back(rules["name"].text());
    }
    for (const auto& [level, games] : unlockedAt)
        EXPECT_LE(games.size(), MOST_GAMES_A_LEVEL_UNLOCKS)
            << "level " << level << ": " << testing::PrintToString(games);

    const std::string readme = read(test::sourcePath("../README.md"));
    const std::regex row(R"(\n\| (\w+) \| [^\n]*?(?: \(opens at level (\d+)\))? \|(?=\n))");
    std::map<std::string, int> told;
    for (auto match = std::sregex_iterator(readme.begin(), readme.end(), row); match != std::sregex_iterator(); ++match)
        if (levels.contains((*match)[1]))
            told[(*match)[1]] = (*match)[2].matched ? std::stoi((*match)[2]) : 1;
    EXPECT_EQ(told, levels);
}

} // namespace
} // namespace solvenna
