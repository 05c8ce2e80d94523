/*
 * Drives the lobby's downloads over a simulated network, clock and file store: game archives
 * queued in ResourcesLoader, numbered updates, single files, sounds and pictures. The fixture
 * serves a small set of archives, and any path without a reply gets a 404. Tests of archives call
 * receiveAccount() first, which supplies the game configs and sets the fetching off. They then
 * advance simulated time and judge the outcome by the requests sent, the files in the content
 * folder, the messages heard and the windows shown.
 */
#include "lobby/core/CoreTest.h"

#include "lobby/Brand.h"
#include "lobby/components/AdvancedLoader.h"
#include "lobby/components/LoadingProgressStuckChecker.h"
#include "lobby/components/ZipLoader.h"
#include "lobby/components_main/ResourcesManager.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/modules/ResourcesLoader.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "platform/core/Strings.h"
#include "platform/display/Image.h"
#include "platform/display/RemotePicture.h"
#include "platform/display/Stage.h"
#include "platform/movie/Clip.h"
#include "support/Zip.h"

namespace solvenna::lobby {

namespace {

using test::makeZip;
using testing::AllOf;
using testing::EndsWith;

// A movie with one filled rectangle, enough to be decoded into a clip.
const std::string MOVIE = R"({"root": [{"rect": [0, 0, 10, 10], "fill": "#fff"}]})";

class ContentTest : public CoreTest {
protected:
    ContentTest() {
        serveFile("/ver.txt", "1");
        serveFile("en_core.zip", makeZip({{"core/", ""}, {"core/one", "1"}, {"core/two", "2"}}));
        serveFile("en_151.zip",
                  makeZip({{"games/a/config_x.xml", "x"}, {"games/a/config.xml", "<game/>"}, {"games/a/art", "art"}}));
        serveFile("en_152.zip", makeZip({{"games/b/config.xml", "<game/>"}}));
        serveFile("en_161.zip", makeZip({{"games/c/config.xml", "<game/>"}}));
    }

    ResourcesLoader& loader() { return get<ResourcesLoader>(); }
    SOManager& settings() { return get<SOManager>(); }

    // Names come in the order the requests were sent, and a retry would show up as a repeated
    // name, so comparing the list also proves that nothing was fetched twice.
    Texts archivesFetched() {
        Texts names;
        for (const HttpRequest& request : sent(".zip"))
            names.push_back(split(request.url, "/").back());
        return names;
    }
};

TEST_F(ContentTest, GamesAreFetchedOneAtATimeAndTheLatestWishGoesFirst) {
    receiveAccount();
    loader().addGameToQueue(151);
    runFor(0.6s);
    // By now 151 is being fetched. 152 joins the queue, 161 passes it because of the true flag,
    // and asking for 151 again adds no second download, hence the order 151, 161, 152.
    loader().addGameToQueue(152);
    loader().addGameToQueue(161, true);
    loader().addGameToQueue(151, true);
    EXPECT_FALSE(loader().haveGame("games/a/config"));

    runFor(3s);
    EXPECT_THAT(archivesFetched(), ElementsAre("en_core.zip", "en_151.zip", "en_161.zip", "en_152.zip"));
    EXPECT_TRUE(loader().haveGame("games/a/config"));
    // The count is one for each game; the core archive is not among them.
    EXPECT_EQ(timesHeard(SignalsDef::TRACK_SLOT_DOWNLOAD), 3);

    // The first name has no folder and the second climbs out of the content folder and back in.
    // Both are ignored, so games/b survives and only the third call deletes anything.
    loader().removeGame("config");
    loader().removeGame("../en/games/b/config");
    loader().removeGame("games/a/config");
    EXPECT_THAT(content("games/a").list(), IsEmpty());
    EXPECT_TRUE(loader().haveGame("games/b/config"));
}

TEST_F(ContentTest, UnpackingWaitsWhileAGameRuns) {
    std::vector<int> percents;
    root->signals.add(this, [&](const Envelope& msg) {
        // as() gives null for other messages, so the listener picks out progress alone.
        if (const auto* progress = msg.as(MsgDef::GAME_LOAD_PROGRESS))
            percents.push_back(progress->percent);
    });
    receiveAccount();
    runFor(1s);
    send(SignalsDef::GAME_LOADED);
    loader().addGameToQueue(151);
    runFor(5s);
    // A running game holds back the writing but not the download: the archive has been requested
    // once while no games folder exists. Closing the game window lets the unpacking go ahead.
    EXPECT_EQ(sent("en_151.zip").size(), 1U);
    EXPECT_FALSE(content("games").exists());

    send(SignalsDef::GAME_WINDOW_CLOSED);
    runFor(1s);
    EXPECT_THAT(percents, ElementsAre(1, 50, 50, 1, 66, 83));
    EXPECT_TRUE(loader().haveGame("games/a/config"));
}

TEST_F(ContentTest, AStartThatIsCutOffAtAnyFrameIsRepairedByTheNext) {
    serveFile("/ver.txt", "3");
    serveFile("update.3.zip", makeZip({{"new/one", "1"}, {"new/two", "2"}}));
    // Stands for the player opening the lobby. The game is asked for again only if the previous
    // run did not finish it.
    const auto start = [&] {
        startLobby();
        receiveAccount();
        if (!loader().haveGame("games/a/config"))
            loader().addGameToQueue(151);
    };
    // The first start is cut off after 0 to 44 frames, so the break moves step by step through
    // fetching and unpacking. The second start then has 2 s to complete the core archive, the game
    // and update 3.
    for (int frames = 0; frames < 45; ++frames) {
        SCOPED_TRACE(frames);
        // Each round begins with an empty folder and version 2, so that nothing finished in an
        // earlier round can hide a failure. The version is set through the old lobby and read by
        // the new one.
        loader().clearStorage();
        settings().setVersion(2);
        start();
        runFrames(frames);
        start();
        runFor(2s);
        EXPECT_TRUE(
            loader().hasFiles({"core/one", "core/two", "games/a/config.xml", "games/a/art", "new/one", "new/two"}));
        // A core archive that fails leaves core_temp behind, as the next test shows, so its
        // absence means the core was unpacked to the end.
        EXPECT_FALSE(content("core_temp").exists());
        EXPECT_EQ(settings().getVersion(), 3);
    }
}

TEST_F(ContentTest, AFailedArchiveIsNotRecordedAsDone) {
    serveFile("en_core.zip", "<html>");
    // The blanks around the number are accepted, so updates 2, 3 and 4 are due after version 1.
    // The empty but valid update 2 is recorded, update 3 is no archive and ends the chain, and
    // update 4 is not requested.
    serveFile("/ver.txt", " 4\n");
    serveFile("update.2.zip", makeZip({}));
    serveFile("update.3.zip", "<html>");
    settings().setVersion(1);
    receiveAccount();
    runFor(3s);
    EXPECT_TRUE(content("core_temp").exists());
    EXPECT_EQ(settings().getVersion(), 2);
    EXPECT_THAT(archivesFetched(), ElementsAre("en_core.zip", "update.2.zip", "update.3.zip"));
    // The length in the text is that of the served "<html>", 6 bytes.
    EXPECT_THAT(errorTexts.at(0), testing::MatchesRegex("new ZipFile error .*en_core.zip bytes length6 .*"));
}

TEST_F(ContentTest, AnArchiveThatNoContentLooksLikeIsRefusedBeforeWritingAndTheQueueGoesOn) {
    struct Case {
        const char* cause;
        Bytes archive;
    };
    const Bytes config = "<game/>";
    std::vector<std::pair<std::string, Bytes>> entries = {{"games/a/config.xml", config}};
    // With the config entry already in the list, 2000 more make 2001, one above the limit.
    for (int index = 0; index < 2000; ++index)
        entries.emplace_back(concat("games/a/", index), "");
    const std::vector<Case> cases = {
        {"more than 2000 entries", makeZip(entries)},
        {"unpacks to more than", makeZip({{"games/a/config.xml", config}, {"games/a/zeros", Bytes(8 << 20, '\0')}})},
    };
    receiveAccount();
    for (const Case& hostile : cases) {
        serveFile("en_151.zip", hostile.archive);
        errorTexts.clear();
        loader().addGameToQueue(151);
        // The second game shows that the queue moves on after the refusal. It is removed at the
        // end of the round so that the next round has to fetch it again.
        loader().addGameToQueue(152);
        runFor(3s);
        EXPECT_FALSE(content("games/a").exists()) << hostile.cause;
        EXPECT_TRUE(loader().haveGame("games/b/config")) << hostile.cause;
        EXPECT_THAT(errorTexts, Contains(AllOf(StartsWith("new ZipFile error http"), HasSubstr("en_151.zip"),
                                               HasSubstr(hostile.cause))));
        loader().removeGame("games/b/config");
    }
}

TEST_F(ContentTest, ABrokenGameArchiveIsLoggedWithItsCauseAndLeavesTheGameToBeAskedForAgain) {
    Bytes damaged = makeZip({{"games/a/config.xml", Bytes(100, 'x')}});
    // The first match is the name in the entry's own header. "config.xml" has 10 characters, so an
    // offset of 12 lands behind the name, and the XOR with a nonzero value is sure to change the
    // byte.
    damaged[damaged.find("config.xml") + 12] ^= 0x55;
    const std::vector<std::pair<Bytes, const char*>> cases = {
        {"<html>Not found</html>", "Not a zip archive"},
        {damaged, "damaged"},
        {makeZip({{"games/a/link", "/etc"}, {"games/a/link/passwd", "x"}, {"games/a/config.xml", "<game/>"}}),
         "games/a/link"},
    };
    receiveAccount();
    runFor(1s);
    for (const auto& [archive, cause] : cases) {
        serveFile("en_151.zip", archive);
        // The messages heard add up over the rounds, so the test takes the count beforehand and
        // expects exactly one more.
        const long ended = timesHeard(MsgDef::GAME_RESOURCES_LOADED);
        shown().clear();
        loader().addGameToQueue(151, true);
        runFor(2s);
        EXPECT_EQ(timesHeard(MsgDef::GAME_RESOURCES_LOADED), ended + 1) << cause;
        EXPECT_FALSE(loader().haveGame("games/a/config")) << cause;
        EXPECT_THAT(logLines(), Contains(AllOf(StartsWith("Cannot unpack the archive http"), HasSubstr("en_151.zip"),
                                               HasSubstr(cause))));
        // The player learns why the download arrow is back.
        EXPECT_THAT(shown(), ElementsAre("alertcasualAlert")) << cause;
        EXPECT_EQ(std::get<Value>(get<RecordingWindows>().lastData).text(),
                  LocaleManager::getString(LocalDef::MAIN_DOWNLOAD_DAMAGED));
    }
}

TEST_F(ContentTest, AStalledOrTricklingArchiveServerHoldsTheQueueOnlyTillTheDeadline) {
    // Half a byte a second never lets the idle time-out fire, and a server that never answers lets it fire each time.
    const std::vector<SimulatedReply> stalls = {{.body = Bytes(100'000, 'x'), .duration = 200'000s},
                                                SimulatedReply::never()};
    receiveAccount();
    runFor(1s);
    for (const SimulatedReply& stall : stalls) {
        serve("en_151.zip", stall);
        shown().clear();
        loader().addGameToQueue(151);
        loader().addGameToQueue(152);
        // The deadline is 180 s. At 179 s the stalled archive still blocks the queue, and at 182 s
        // the next game has been fetched and unpacked.
        runFor(ZipLoader::DOWNLOAD_DEADLINE - 1s);
        EXPECT_FALSE(loader().haveGame("games/b/config"));
        runFor(3s);
        EXPECT_TRUE(loader().haveGame("games/b/config"));
        EXPECT_FALSE(loader().haveGame("games/a/config"));
        EXPECT_THAT(shown(), ElementsAre("alertcasualAlert"));
        EXPECT_EQ(std::get<Value>(get<RecordingWindows>().lastData).text(),
                  LocaleManager::getString(LocalDef::MAIN_DOWNLOAD_STALLED));
        EXPECT_THAT(errorTexts, Contains(AllOf(HasSubstr("en_151.zip"), HasSubstr("has not come within 180 s"))));
        loader().removeGame("games/b/config");
    }
}

TEST_F(ContentTest, AnArchiveOverItsBoundFailsAtOnce) {
    receiveAccount();
    runFor(1s);
    // One byte above the bound is enough. The failure is final: a whole minute brings no second
    // request, and the error text ends in Try#1.
    serveFile("en_151.zip", Bytes(ReplyBound::ARCHIVE + 1, 'x'));
    loader().addGameToQueue(151);
    runFor(1min);
    EXPECT_EQ(sent("en_151.zip").size(), 1U);
    EXPECT_THAT(logLines(), Contains(AllOf(StartsWith("The reply is larger than"), HasSubstr("en_151.zip"))));
    EXPECT_THAT(errorTexts, Contains(AllOf(HasSubstr("en_151.zip"), EndsWith("Try#1"))));
    EXPECT_THAT(shown(), Contains("alertconnectionLost"));
    EXPECT_FALSE(loader().haveGame("games/a/config"));
}

TEST_F(ContentTest, AVersionFileThatIsNoNumberAppliesNothingAndLeavesLaterUpdatesToCome) {
    serveFile("update.1.zip", makeZip({{"new/one", "1"}}));
    serveFile("update.2.zip", makeZip({{"new/two", "2"}}));
    // Empty text, markup, bare white space and a number with a letter behind it all count as no
    // number; a leading digit, as in "2a", is not enough.
    for (const char* noNumber : {"", "<html>", " \n", "2a"}) {
        SCOPED_TRACE(noNumber);
        loader().clearStorage();
        settings().setVersion(SOManager::NO_VERSION);
        serveFile("/ver.txt", noNumber);
        startLobby();
        receiveAccount();
        runFor(3s);
        // Version 0 is recorded in place of NO_VERSION, so when the file later says 2, updates 1
        // and 2 are both still due.
        EXPECT_EQ(settings().getVersion(), 0);

        // The chain has ended, so a level rise reads the version file again.
        serveFile("/ver.txt", "2");
        get<UserInfo>().setLevel(get<UserInfo>().Level() + 1);
        runFor(3s);
        EXPECT_EQ(settings().getVersion(), 2);
        EXPECT_TRUE(loader().hasFiles({"new/one", "new/two"}));
    }
}

TEST_F(ContentTest, ALevelRiseLooksForUpdatesAndPassesDoNotOverlap) {
    receiveAccount();
    runFor(2s);
    serveFile("/ver.txt", "3");
    // The 2 s latency keeps the update pass busy while game 152 is queued at 0.5 s. The game is
    // fetched between the two updates, so both kinds of download take turns and no second pass
    // starts alongside.
    serve("update.2.zip", {.body = makeZip({}), .latency = 2s});
    serveFile("update.3.zip", makeZip({}));
    get<UserInfo>().setLevel(2);
    runFor(0.5s);
    loader().addGameToQueue(152);
    runFor(5s);
    EXPECT_THAT(archivesFetched(), ElementsAre("en_core.zip", "update.2.zip", "en_152.zip", "update.3.zip"));
}

TEST_F(ContentTest, AChangedAddressEmptiesOnlyThisLanguagesFolder) {
    // This file lies beside the "en" folder, in that of another language, and must outlast the
    // clearing.
    const File other = sim().files().storage() / "id/kept";
    other.write("x");
    content("old").write("x");
    settings().setVersion(5);
    // A restart with an unchanged address keeps the folder. Only the one after redirectTo()
    // empties it and resets the version, so that content from the old address is not mixed with
    // the new.
    startLobby();
    EXPECT_TRUE(content("old").exists());

    Brand::current().redirectTo("http://elsewhere.example");
    startLobby();
    EXPECT_FALSE(content("old").exists());
    EXPECT_TRUE(other.exists());
    EXPECT_EQ(settings().getVersion(), SOManager::NO_VERSION);
}

TEST_F(ContentTest, AnArchiveStaysInItsFolderAndStopsWhenSpaceRunsOut) {
    serveFile("a.zip",
              makeZip({{"../escaped", "x"}, {"game/config.xml", "x"}, {"big", Bytes(5000, 'x')}, {"after", "x"}}));
    std::optional<ZipLoader::Outcome> outcome;
    const auto job = make<ZipLoader>(this, content());
    // A file named here is unpacked under a .temp name. Since the job does not finish, config.xml
    // itself must not appear, or a half-unpacked game would look complete.
    job->addTempFile("game/config");
    job->load("http://host/a.zip", [&](ZipLoader::Outcome ended) { outcome = ended; });
    // The space runs out while the archive is unpacked.
    ASSERT_TRUE(runUntil([&] { return content("game/config.xml.temp").exists(); }));
    // Space is cut only after the config entry is written. Of the remaining entries "big" needs
    // 5000 bytes and finds 1000, so the job ends there and "after" is not reached.
    sim().files().setFreeSpace(1000);
    runFor(1s);

    EXPECT_EQ(outcome, ZipLoader::Outcome::NoSpace);
    EXPECT_THAT(shown(), ElementsAre("alertcasualAlert"));
    EXPECT_TRUE(content("game/config.xml.temp").exists());
    // The paths start at the storage root, where "../escaped" would land if it were followed out
    // of the "en" folder.
    for (const char* path : {"escaped", "en/game/config.xml", "en/after"})
        EXPECT_FALSE((sim().files().storage() / path).exists()) << path;
}

TEST_F(ContentTest, AnUpdateThatReplacesFilesNeedsRoomForOneEntryAtATime) {
    content("new/one").write(Bytes(6000, 'o'));
    content("new/two").write(Bytes(6000, 'o'));
    serveFile("/ver.txt", "3");
    serveFile("update.3.zip", makeZip({{"new/one", Bytes(6000, '1')}, {"new/two", Bytes(6000, '2')}}));
    settings().setVersion(2);
    // Both new files together need 12000 bytes and 7000 are free. It works only if the old copy of
    // new/one is gone before new/two is written, which gives back its 6000 bytes.
    sim().files().setFreeSpace(7000);
    receiveAccount();
    runFor(3s);
    EXPECT_EQ(settings().getVersion(), 3);
    EXPECT_TRUE(content("new/two").read() == Bytes(6000, '2'));
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(ContentTest, OnlyACriticalDownloadEndsInAnAlert) {
    // Neither file is served, so each request ends in a 404. The second call leaves out the
    // priority and gets the critical one.
    loader().loadResource("normal", {}, FileLoader::PRIORITY_NORMAL);
    loader().loadResource("critical");
    bool gotNothing = false;
    make<AdvancedLoader>(this)->load(
        "http://host/movie", [&](Ref<Clip> clip) { gotNothing = !clip; }, {}, AdvancedLoader::PRIORITY_NORMAL);
    // At 140 s the loaders are still trying and have reported nothing; by 160 s they have given up
    // after 30 tries. The movie loader calls back with a null clip, and just one alert is shown,
    // for the critical file.
    runFor(140s);
    EXPECT_THAT(errorTexts, IsEmpty());
    runFor(20s);
    EXPECT_EQ(sent("critical").size(), 30U);
    EXPECT_THAT(errorTexts, Contains("AdvancedLoader | Stop at: NaN% |ERROR_URL:http://host/movie| Try#30"));
    EXPECT_TRUE(gotNothing);
    EXPECT_THAT(shown(), ElementsAre("alertconnectionLost"));
}

TEST_F(ContentTest, ASingleFileIsDownloadedOnceAndPooledEachTime) {
    serveFile("icons/1", MOVIE);
    int delivered = 0;
    for (int load = 0; load < 2; ++load) {
        loader().loadResource("icons/1", {this, [&] { ++delivered; }});
        runFor(1s);
    }
    EXPECT_EQ(delivered, 2);
    EXPECT_EQ(sent("icons/1").size(), 1U);

    // Two loads put two instances in the pool, though only the first one used the network. Each
    // call takes one out, so the third gets null and the name no longer counts as present.
    auto& registry = get<ResourcesManager>();
    EXPECT_TRUE(registry.getResourceInstance("icons/1"));
    EXPECT_TRUE(registry.getResourceInstance("icons/1"));
    EXPECT_FALSE(registry.getResourceInstance("icons/1"));
    EXPECT_FALSE(registry.hasResources({"icons/1"}));
}

TEST_F(ContentTest, FilesThatArriveTogetherAreKeptAFewAFrameAndAllDelivered) {
    constexpr int FILES = 12;
    int delivered = 0;
    for (int file = 0; file < FILES; ++file) {
        serveFile(concat("icons/", file), MOVIE);
        loader().loadResource(concat("icons/", file), {this, [&] { ++delivered; }});
    }
    int most = 0;
    for (int frame = 0, before = 0; frame < 60 && delivered < FILES; ++frame) {
        runFrames(1);
        // Yields the deliveries of this frame and stores the new total: with before at 3 and
        // delivered at 5 it gives 2 and leaves before at 5.
        most = std::max(most, delivered - std::exchange(before, delivered));
    }
    EXPECT_EQ(delivered, FILES);
    EXPECT_EQ(content("icons").list().size(), FILES);
    EXPECT_LE(most, FILES / 2) << "one frame decoded most of them";
}

TEST_F(ContentTest, PressesOnRegisteredArtAreRepeatedOnTheStage) {
    std::vector<Point> presses;
    sim().stage().on(EventKind::PointerDown, this, [&](const Event& event) { presses.push_back(event.stagePosition); });
    // The clip is not placed on the stage, so a press can get there only through the forwarding
    // that fixEvents() sets up. The second press comes after fixEventsRemove() and must not
    // arrive.
    const auto art = make<Clip>();
    const Event press{.kind = EventKind::PointerDown, .stagePosition = {3, 4}};
    auto& registry = get<ResourcesManager>();
    registry.addResource("art", art);
    registry.fixEvents(*art);
    art->dispatch(press);
    registry.fixEventsRemove(*art);
    art->dispatch(press);
    EXPECT_THAT(presses, ElementsAre(Point{3, 4}));
}

TEST_F(ContentTest, ABadCopyIsDeletedSoThatItIsFetchedAgain) {
    // Both copies are present but unreadable. They are deleted after the failed reads, since a
    // copy left in place would be taken for a finished download on the next load.
    content("icon").write("{ cut off");
    content("sound.mp3").write("no sound");
    loader().loadResource("icon");
    loader().loadMP3Resource("sound", "sound.mp3");
    runFor(11s);
    EXPECT_THAT(content().list(), IsEmpty());
    EXPECT_THAT(errorTexts, ElementsAre("FileLoader error: storage:/en/icon Try#3"));
    EXPECT_THAT(shown(), ElementsAre("alertnoConnection"));
}

TEST_F(ContentTest, ASoundThatCannotBeReadFromTheFolderIsLogged) {
    serveFile("sounds/a.mp3", "sound");
    // The sound has 5 bytes and only 2 are free, so it cannot be kept in the folder. The player
    // gets an alert, and the failure goes to the log and not to the error messages.
    sim().files().setFreeSpace(2);
    loader().loadMP3Resource("a", "sounds/a.mp3");
    runFor(2s);
    EXPECT_THAT(shown(), ElementsAre("alertcasualAlert"));
    EXPECT_THAT(logLines(), Contains(HasSubstr("a.mp3")));
    EXPECT_THAT(errorTexts, IsEmpty());
}

TEST_F(ContentTest, AStalledLoadIsRestartedThreeTimes) {
    serve("promo", SimulatedReply::never());
    bool stuck = false;
    const auto promo = make<ContentLoader>();
    const auto checker = make<LoadingProgressStuckChecker>(*promo, "http://host/promo", 5000ms, [&] { stuck = true; });
    checker->startMonitoring();
    promo->load("http://host/promo");
    // The checker waits 5 s at a time: restarts at 5, 10 and 15 s make four requests, and at 20 s
    // it gives up and cancels the last one, which leaves the network idle.
    runFor(21s);
    EXPECT_EQ(sent("promo").size(), 4U);
    EXPECT_TRUE(stuck);
    EXPECT_TRUE(sim().network().isIdle());
}

TEST_F(ContentTest, PicturesAreScaledAndComeOnlyFromTheWeb) {
    const Bytes png = make<Image>(200, 100)->encodePng();
    serveFile("face.png", png);
    content("face.png").write(png);
    int ended = 0;
    const auto load = [&](const std::string& url) {
        const Ref<RemotePicture> picture = root->add<RemotePicture>(OwnedCallback<>{this, [&] { ++ended; }});
        picture->load(url);
        return picture;
    };
    const auto remote = load("http://host/face.png");
    const auto local = load(content("face.png").url());
    // Dropped straight after the load began, this picture must not call back. The two calls
    // counted are those of the remote picture and of the local one, which is refused but still
    // reports its end.
    load("http://host/face.png")->removeFromParent();
    runFor(1s);
    // The picture is 200 by 100, so a height of 50 means it was halved with its proportions kept.
    EXPECT_EQ(remote->height(), 50);
    EXPECT_EQ(local->numChildren(), 0);
    EXPECT_EQ(ended, 2);
}

TEST_F(ContentTest, PicturesThatArriveTogetherAreDecodedAFewAFrameAndAllShow) {
    // Noise, so that each file is too large for two to be decoded in one frame.
    std::vector<std::uint32_t> noise(120 * 120);
    std::uint32_t seed = 1;
    // Unsigned arithmetic wraps round, so the fixed seed gives the same noise on every run. The
    // top byte is forced to 255 in the pixel but not in the seed, which keeps the sequence going
    // undisturbed.
    for (std::uint32_t& pixel : noise)
        pixel = (seed = seed * 1664525 + 1013904223) | 0xff000000;
    const Bytes png = Image::fromPixels(120, 120, noise)->encodePng();
    ASSERT_GT(png.size(), 32U * 1024);
    int ended = 0;
    std::vector<Ref<RemotePicture>> pictures;
    for (int face = 0; face < 3; ++face) {
        const std::string name = concat("face", face, ".png");
        serveFile(name, png);
        pictures.push_back(root->add<RemotePicture>(OwnedCallback<>{this, [&] { ++ended; }}));
        pictures.back()->load(concat("http://host/", name), RemotePicture::OWN_WIDTH);
    }
    std::vector<int> endedByFrame;
    for (int frame = 0; frame < 60 && ended < 3; ++frame) {
        runFrames(1);
        endedByFrame.push_back(ended);
    }
    EXPECT_EQ(ended, 3);
    for (const Ref<RemotePicture>& picture : pictures)
        EXPECT_EQ(picture->height(), 120);
    int before = 0;
    // Compares neighbouring totals: 0, 1, 2, 3 passes, while a step from 0 to 2 would mean two
    // pictures decoded in one frame.
    for (const int count : endedByFrame)
        EXPECT_LE(count - std::exchange(before, count), 1) << "one frame decoded more than one";
}

} // namespace

} // namespace solvenna::lobby
