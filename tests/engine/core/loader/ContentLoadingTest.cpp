/*
 * Follows content from a file in the simulated storage to the objects a game uses: pooled assets,
 * class libraries, sounds and the configuration. A test writes its files, starts a loader and runs
 * frames, since results come through callbacks during those frames. The callbacks add to the
 * shared events list, whose exact content shows both the order and that nothing was reported
 * twice. On the phone setting, names lead to pools of ready instances; on the web they lead to
 * classes in a loaded library. Failures are tested as closely as successes, because a waiter that
 * is not told would hang.
 */
#include "engine/Engine.h"
#include "engine/basecore/loader/SoundLoader.h"
#include "engine/core/loader/AutoCodedXmlData.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/CasinoDecoder.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/loader/XMLDecryt.h"
#include "engine/core/loader/mobile/AssetLoader.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "engine/core/loader/mobile/SoundListLoader.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"
#include "platform/crypto/Crypto.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Fonts.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The two frame counts tell which part was used: an asset made from the whole movie has 5 frames,
// the exported Coin has 3.
constexpr const char* MOVIE = R"({"root": {"frames": 5}, "exports": {"Coin": {"frames": 3}}})";

class ContentLoadingTest : public test::ModuleTest {
protected:
    static std::string url(const std::string& name) { return "storage:/" + name; }
    void write(const std::string& name, std::string_view bytes) { (sim().files().storage() / name).write(bytes); }
    FileCallback noteFailure() {
        return [this](const std::string& name) { events.push_back("failed " + name); };
    }

    // Loads a file as a pool of count instances and notes how it ended. The signals are connected
    // before load is called, so that no outcome can be missed.
    void loadAsset(const std::string& file, int count) {
        const auto loader = make<AssetLoader>();
        loader->complete.connect(this, [this] { events.emplace_back("complete"); });
        // What waits for the loader hears of a failure once the loader has stopped loading.
        loader->failed.connect(this, [this, &told = *loader](const std::string& text) {
            // A loader that reported its failure too early would leave "still loading" in the
            // events in place of the error text.
            events.push_back(told.isLoading() ? "still loading" : text);
        });
        loader->load({.url = url(file), .count = count});
        runFrames(3);
    }

    // Sets both switches, loads "config" and returns the name of the document's root element, or
    // "error". Outcomes are appended, so two callbacks would show up as "errorerror", for example.
    std::string loadConfig(bool debug, bool coded) {
        Engine::state().DEBUG = debug;
        Engine::state().CODED_CONFIG = coded;
        std::string outcome;
        const auto loader = make<AutoCodedXmlData>(
            this, url("config"), [&](const Xml& document) { outcome += document.firstChild().name(); },
            [&](const std::string&) { outcome += "error"; });
        // The callbacks write to a local variable, so the loading has to finish within these
        // frames, before the function returns.
        runFrames(6);
        return outcome;
    }

    std::vector<std::string> events;
    Ref<CLoadManager> queue = make<CLoadManager>(this, 1, [this] { events.emplace_back("dry"); });
};

TEST_F(ContentLoadingTest, APoolHandsOutWhatIsNotPlacedAndKeepsItsState) {
    write("art/Coin.v2.movie", MOVIE);
    // The asset's name is the file's name without its folder and its last extension:
    // "art/Coin.v2.movie" becomes "Coin.v2".
    loadAsset("art/Coin.v2.movie", 2);
    EXPECT_THAT(events, ElementsAre("complete"));
    Clip& first = spy().addChild(spareAsset("Coin.v2"));
    EXPECT_FALSE(first.isPlaying());
    first.gotoAndStop(4);
    // Instance 0 has been placed on the spy, so the next spare one is instance 1.
    EXPECT_EQ(&spy().addChild(spareAsset("Coin.v2")), &asset("Coin.v2", 1));
    EXPECT_EQ(findSpareAsset("Coin.v2"), nullptr);
    first.removeFromParent();
    // Taking the first instance off its parent makes it spare again. It comes back on frame 4,
    // where it was left, and is not rewound.
    EXPECT_EQ(spareAsset("Coin.v2").currentFrame(), 4);
    EXPECT_THAT([] { asset("Coin.v2", 2); }, ::testing::ThrowsMessage<Error>(HasSubstr("instance 2 of the asset")));
}

TEST_F(ContentLoadingTest, FilesThatArriveTogetherAreReadInTheirOrderAndLargeOnesOverSeveralFrames) {
    // A file larger than a frame's share is parsed in one frame and its art read in the next.
    for (const auto& [padding, apart] : {std::pair<std::size_t, std::int64_t>{0, 0}, {22'000, 1}, {40'000, 2}}) {
        std::vector<std::string> names;
        std::vector<std::int64_t> frames;
        for (const std::string name : {"a", "b", "c"}) {
            // The padding is part of the file's name, so a round does not meet an asset registered
            // by the round before.
            const std::string file = concat(name, padding);
            // The spaces go in after the opening brace, where JSON allows them, so the file grows
            // and its content stays the same.
            write(file, std::string(MOVIE).insert(1, padding, ' '));
            const auto loader = make<AssetLoader>();
            loader->complete.connect(this, [this, name, &names, &frames] {
                names.push_back(name);
                frames.push_back(sim().loop().frameNumber());
            });
            // The local reference to the loader ends with this turn of the loop, yet its complete
            // signal must still arrive in the frames below.
            loader->load({.url = url(file), .count = 1});
        }
        runFrames(8);
        EXPECT_THAT(names, ElementsAre("a", "b", "c"));
        ASSERT_EQ(frames.size(), 3U);
        // Small files are finished in the same frame. At 22,000 spaces each takes a frame of its
        // own, and at 40,000 two: one for the parsing and one for the art.
        EXPECT_EQ(frames[1] - frames[0], apart) << padding;
        EXPECT_EQ(frames[2] - frames[1], apart) << padding;
    }
}

TEST_F(ContentLoadingTest, ALargeMoviesFontsAreLoadedInTheFrameBeforeItsArtIsRead) {
    // What waits for the movie may show its art in the frame that reads it, as a bonus's screen does.
    write("tents",
          std::string(R"({"root": {"text": "Pick a tent", "font": "Lobster", "size": 47}})").insert(1, 40'000, ' '));
    const auto loader = make<AssetLoader>();
    std::int64_t readIn = 0;
    loader->complete.connect(this, [this, &readIn] { readIn = sim().loop().frameNumber(); });
    // The counter is not tied to this movie, so the test works with the difference from here on.
    const std::size_t before = fonts::loadedAhead();
    loader->load({.url = url("tents"), .count = 1});
    std::int64_t fontIn = 0;
    // Frames run one at a time to learn in which of them each thing happened. The limit of 8 ends
    // the loop if the movie is not read at all.
    for (int frame = 0; frame < 8 && readIn == 0; ++frame) {
        runFrames(1);
        if (fontIn == 0 && fonts::loadedAhead() > before)
            fontIn = sim().loop().frameNumber();
    }
    // Zero stands for "not read yet". Without this check the next comparison would be about a
    // frame that did not happen.
    ASSERT_GT(readIn, 0);
    EXPECT_EQ(fontIn, readIn - 1);
    runFrames(2);
    EXPECT_EQ(fonts::loadedAhead() - before, 1) << "and not again by the reading";
}

TEST_F(ContentLoadingTest, APoolGrowsAndIsReplacedAndEveryWaiterHearsOnce) {
    addAsset("Coin", R"({"frames": 5})");
    // Holding the first instance keeps its memory in use. After the reload below, a different
    // address therefore means a different object.
    const Ref<Clip> original = asset("Coin");
    int ready = 0;
    reserveAssets(this, "Coin", 1, [&] { ++ready; });
    reserveAssets(this, "Missing", 1, [&] { ++ready; });
    reserveAssets(this, "Coin", 4, [&] { ++ready; });
    reserveAssets(this, "Coin", 3, [&] { ++ready; });
    // No frame has run yet. The pool already holds the one instance asked for, and the missing
    // asset has nothing to wait for, so those two are called at once. The requests for 4 and 3
    // wait.
    EXPECT_EQ(ready, 2);
    runFrames();
    // The pool grows to the larger request and not to the sum of 4 and 3, and its first instance
    // stays in place.
    EXPECT_EQ(AssetManager::getAsset("Coin")->instanceCount(), 4);
    EXPECT_EQ(findAsset("Coin"), original.get());

    reloadAssets(this, "Coin", 2, [&] { ++ready; });
    runFrames();
    // A reload may also shrink the pool: it is built anew with 2 instances.
    EXPECT_EQ(AssetManager::getAsset("Coin")->instanceCount(), 2);
    EXPECT_NE(findAsset("Coin"), original.get());
    // Two calls at once, two after the growth and one after the reload make 5.
    EXPECT_EQ(ready, 5);
}

TEST_F(ContentLoadingTest, TheAssetRegistryAnnouncesItselfOnce) {
    runFrames();
    addAsset("Coin", R"({"frames": 5})");
    addAsset("Gem", R"({"frames": 5})");
    runFrames();
    // Two assets were added, but the registry's own line appears once in the log.
    EXPECT_EQ(std::ranges::count(logLines(), "INITIALIZED: solvenna::engine::AssetManager"), 1);
}

TEST_F(ContentLoadingTest, AMissingDamagedOrGreedyAssetFailsAndStaysRegistered) {
    write("damaged", "{\"root\": ");
    write("greedy", MOVIE);
    // The greedy file is a valid movie. What makes it fail is the request for two billion
    // instances, which must end in the ordinary error.
    for (const auto& [name, count] : {std::pair{"missing", 1}, {"damaged", 1}, {"greedy", 2'000'000'000}}) {
        events.clear();
        loadAsset(name, count);
        EXPECT_THAT(events, ElementsAre("Can not loaded asset by URl = " + url(name)));
        EXPECT_EQ(std::ranges::count(logLines(), events.front()), 1);
        // A failed asset keeps its name in the registry but has no instance. A clone of it is an
        // empty clip, so callers get an object they can still place.
        EXPECT_TRUE(hasAsset(name));
        EXPECT_EQ(findAsset(name), nullptr);
        EXPECT_EQ(assetClone(name).numChildren(), 0);

        bool ready = false;
        reserveAssets(this, name, 1, [&] { ready = true; });
        runFrames();
        // Those who wait for a failed asset are called as well, though there is nothing to hand
        // out.
        EXPECT_TRUE(ready);
    }
}

TEST_F(ContentLoadingTest, ClonesFollowTheFirstInstanceWhileItIsVisible) {
    addAsset("Lamp", R"({"frames": 2, "children": [{"rect": [-5, -5, 10, 10], "fill": "#f00"},
                                                   {"rect": [-5, -5, 10, 10], "fill": "#00f", "from": 2}]})");
    const Ref<Bitmap> picture = assetClone("Lamp").childAt<Bitmap>(0);
    // The picture keeps the place of the art around its origin and does not start at (0, 0).
    EXPECT_EQ(picture->bounds(), (Rect{-5, -5, 10, 10}));
    // Clones share one image, so one redraw brings them up to date together.
    EXPECT_EQ(assetClone("Lamp").childAt<Bitmap>(0).image(), picture->image());
    asset("Lamp").gotoAndStop(2);
    runFrames();
    // Pixel (5, 5) is the middle of the 10 by 10 picture, which is blue once the instance stands
    // on frame 2.
    EXPECT_EQ(picture->image()->pixel(5, 5), Color::rgb(0x0000FF));
    asset("Lamp").setVisible(false);
    asset("Lamp").gotoAndStop(1);
    runFrames();
    // Frame 1 is red, but a hidden instance is not drawn again, so the picture keeps the last
    // visible look.
    EXPECT_EQ(picture->image()->pixel(5, 5), Color::rgb(0x0000FF));
}

TEST_F(ContentLoadingTest, OnTheWebEveryLookupMakesANewInstanceOfAClass) {
    write("game" + movieExtension(), MOVIE);
    shared().deviceType = DeviceType::WEB;
    // The library is also stored as BaseRes, and the lookups by name below go through it.
    const auto library = shared().BaseResources->BaseRes = make<AutoCodedClassLoader>(this, *queue, url("game"));
    EXPECT_FALSE(hasAsset("Coin"));
    runFor(0.5s);
    EXPECT_THAT(events, ElementsAre("dry"));
    EXPECT_NE(&asset("Coin"), &asset("Coin"));
    EXPECT_FALSE(library->GetSafeClass("Gem"));
    // An unknown class gives an empty result and a message to the lobby, not an exception.
    EXPECT_THAT(lobbyEvents, ElementsAre("ERROR Class Gem not found"));
    library->Unload();
    EXPECT_EQ(findAsset("Coin"), nullptr);
    library->Reload();
    // No frame runs after Reload, so the classes have to be back when it returns.
    EXPECT_EQ(asset("Coin").totalFrames(), 3);
}

TEST_F(ContentLoadingTest, AMissingOrDamagedMovieStopsItsQueue) {
    write("damaged" + movieExtension(), "\x01\x02");
    write("next" + movieExtension(), MOVIE);
    for (const std::string name : {"missing", "damaged"}) {
        events.clear();
        queue = make<CLoadManager>(
            this, 1, [this] { events.emplace_back("dry"); },
            [this](const std::string& file) { events.push_back("lost " + file); });
        const auto broken = make<AutoCodedClassLoader>(this, *queue, url(name), noteFailure());
        const auto next = make<AutoCodedClassLoader>(this, *queue, url("next"), noteFailure());
        runFor(15s);
        // The loader's own callback gets the address as it was passed in, the queue's gets it with
        // the extension. There is no "dry" and no word of the next movie, because the queue
        // stopped at the broken one.
        EXPECT_THAT(events, ElementsAre("failed " + url(name), "lost " + url(name) + movieExtension()));
        EXPECT_FALSE(next->hasClass("Coin"));
        EXPECT_FALSE(queue->IsLoading());
    }
}

TEST_F(ContentLoadingTest, ACodedMovieOfSeveralBlocksLoadsUnderItsCheckedName) {
    struct Checker final : IVersionChecker {
        // The loader has to ask for "game.sx.7", the only name under which the file is written
        // below.
        std::string check(const std::string& name) override { return name + ".7"; }
    };
    CasinoDecoder::state().versionChecker = make<Checker>();
    CasinoDecoder::state().CODED_SWF = true;
    Engine::state().DEBUG = false;
    // The long run of spaces pushes the movie's text beyond the first million bytes, so decoding
    // just the start of the file would not be enough.
    Bytes coded = Bytes(1'100'000, ' ') + MOVIE;
    // Decode is applied to the plain bytes here to produce the coded file, and the loader has to
    // turn it back. The next line makes sure that the text really changed so far into the data.
    CasinoDecoder::Decode(coded, 0, coded.size(), CasinoDecoder::CODED);
    EXPECT_EQ(coded.find("Coin"), Bytes::npos);
    write("game.sx.7", coded);
    const auto library = make<AutoCodedClassLoader>(this, *queue, url("game"));
    runFor(0.5s);
    EXPECT_TRUE(library->hasClass("Coin"));
}

TEST_F(ContentLoadingTest, TheSwitchesChooseTheFormOfTheConfiguration) {
    // The steps build on each other: first there is no file, then a plain config.dat, then an
    // encrypted one, and config.xml comes last.
    EXPECT_EQ(loadConfig(true, false), "error");
    write("config.dat", "<fallback/>");
    EXPECT_EQ(loadConfig(true, false), "fallback");
    // Debugging was asked for, but with no config.xml the loader fell back to config.dat and
    // turned the switch off.
    EXPECT_FALSE(Engine::state().DEBUG);
    write("config.dat", encryptAesEcb("<secret/>", XMLDecryt::generateDecyptionKey(16)));
    EXPECT_EQ(loadConfig(true, true), "secret");

    write("config.xml", "<plain/>");
    // While debugging, config.xml wins over config.dat, even with the coded form switched on, and
    // the debug switch stays on.
    EXPECT_EQ(loadConfig(true, true), "plain");
    EXPECT_TRUE(Engine::state().DEBUG);
    EXPECT_EQ(loadConfig(false, true), "secret");
    // The file is still encrypted, but the switch says that it is plain, so it cannot be read as a
    // document.
    EXPECT_EQ(loadConfig(false, false), "error");
}

TEST_F(ContentLoadingTest, BadSoundFilesAndListsAreReportedAsNothing) {
    write("good.mp3", test::silentMp3(0.2s));
    write("sounds.json", R"({"Spin": "mp3"})");
    write("junk", "neither of the two");
    std::map<std::string, std::string> results;
    // An empty address is heard of like a missing file, so that nothing waits for it.
    for (const std::string name : {"good.mp3", "sounds.json", "junk", "missing", ""}) {
        const std::string address = name.empty() ? "" : url(name);
        // Each loader adds one mark, the sound first and the list second. "sound-" therefore means
        // a good sound that is not a list, and a second callback would make the text longer.
        SoundLoader::load(this, address, [&, name](Sound* sound) { results[name] += sound ? "sound" : "-"; });
        runFrames(3);
        SoundListLoader::load(this, address,
                              [&, name](const Value& list) { results[name] += list["Spin"].textOr("-"); });
        runFrames(3);
    }
    EXPECT_EQ(results,
              (decltype(results){
                  {"good.mp3", "sound-"}, {"sounds.json", "-mp3"}, {"junk", "--"}, {"missing", "--"}, {"", "--"}}));
    EXPECT_TRUE(hasLogged("file: " + url("missing") + "doesn't exists. "));
}

} // namespace
} // namespace solvenna::engine
