/*
 * Counts up from the server's string and, when the count is full, runs the show as a chain of
 * callbacks. playIncrease() picks the song and calls load(), which reaches startBonus() at once or
 * through loaded(); from there each animation's end, the start button or a timer triggers the next
 * step, up to onSongComplete() and the pop-up. On the web all movies are queued at set-up, while
 * on mobile the two needed are fetched when the count fills. isWaitingToStart_ joins both ways,
 * and a failed load goes straight to the pop-up.
 */
#include "engine/games/features/collect/meters/CollectWobberlinFeature.h"

#include "engine/Tweens.h"
#include "engine/basecore/CModuleManager.h"
#include "engine/basecore/loader/CLoadManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CCurrentOptions.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/loader/AutoCodedClassLoader.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/loader/mobile/AssetLoader.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/HideHudElementsMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/view_controller/CHeader.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

// File 0 is the intro and files 1 to 4 are the songs, so a song's number is also its file number.
constexpr int FILES = CollectWobberlinFeature::COUNT_SONGS + 1;
/// The songs' texts and bars end this many frames before their songs.
constexpr int SONG_END_FRAMES = 10;

std::string contentName(int file) {
    return concat("bonus-", file);
}

} // namespace

CollectWobberlinFeature::CollectWobberlinFeature(const FeatureContext& /*context*/)
    : CoinMeter(FEATURE_CLASS_NAME,
                {.steps = {REMOVE_POPUP, SOUND, UPDATE_BALANCE, RESTORE_STATE, EMPTY}, .sound = "collect_game"}) {}

void CollectWobberlinFeature::setUp() {
    count_ = addText("txtCount");
    read();
    // The first reading counts as a rise from 0; clearing the flag keeps an old count from being
    // animated when the game opens.
    isIncrease_ = false;
    count_.show(concat(countCurrent_));
    if (!shared().isMobile())
        loadOnWeb();
}

void CollectWobberlinFeature::read() {
    const int before = countCurrent_;
    const FeatureFields fields = FeatureFields::current();
    countMax_ = fields.integer(1);
    // Without a maximum there is nothing to count towards: the meter stays empty.
    countCurrent_ = countMax_ > 0 ? fields.integer(0) : 0;
    // A full count is cut to the maximum, so 12 of 10 becomes 10 and a later 12 is no new rise.
    // The win is read only here; below the maximum win_ keeps its former value.
    if (holdsWin()) {
        countCurrent_ = countMax_;
        win_ = fields.amount(2);
    }
    isIncrease_ = countCurrent_ > before;
}

bool CollectWobberlinFeature::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_FREE_ROTAION))
        setVisible(false);
    else if (msg.is(MessagesVO::END_FREE_ROTATION))
        setVisible(true);
    else if (msg.is(MessagesVO::FROM_CLIENT_SOUNDS_BG_MUTE) && song_)
        song_->setSoundVolume(0);
    else if (msg.is(MessagesVO::FROM_CLIENT_SOUNDS_BG_UNMUTE) && song_)
        song_->setSoundVolume(1);
    else
        return msg.isAnyOf(MessagesVO::FROM_CLIENT_SOUNDS_BG_MUTE, MessagesVO::FROM_CLIENT_SOUNDS_BG_UNMUTE);
    return true;
}

int CollectWobberlinFeature::atSpinEnd() {
    // The increase comes first because a full count picks its song and begins loading there,
    // before the hold is returned.
    if (isIncrease_)
        playIncrease();
    return holdsWin() ? HOLD_FOR_PLAYER : 0;
}

void CollectWobberlinFeature::playIncrease() {
    // Cleared at once, so that a second call at the same spin's end doesn't play the rise or load
    // the show again.
    isIncrease_ = false;
    signalChange();
    art().playFromTo(1, art().totalFrames());
    count_.show(concat(countCurrent_));
    if (!holdsWin())
        return;
    idSong_ = runtime().random().between(1, COUNT_SONGS);
    load();
}

void CollectWobberlinFeature::load() {
    if (!shared().isMobile()) {
        // On the web the queue may have settled long before the count is full. A failure or
        // completion noted then is acted on now; otherwise the queue's callbacks find
        // isWaitingToStart_ set and carry on.
        if (failed_)
            return failLoad();
        if (queueComplete_)
            return startBonus();
        isWaitingToStart_ = true;
        showPreloader();
        return;
    }
    loadAssets_ = {0, idSong_};
    // Both this count and the waiting flag must be set before the first loader starts, since a
    // loader's callback relies on them.
    leftLoad_ = countOf(loadAssets_);
    isWaitingToStart_ = true;
    showPreloader();
    for (const int file : loadAssets_) {
        // A name that leaves the game's folder is no file of the show.
        const std::optional<std::string> url =
            shared().CasinoConfig->tryContentUrl(concat(params().ExtraSrc, file, movieExtension()));
        if (!url)
            return failLoad();
        const auto loader = make<AssetLoader>();
        loader->onSettled(this, [this, loader = loader.get()] {
            // The show starts when the count falls from 2 through 1 to 0. After a failure
            // failLoad() has set it to 0, so a file that still arrives takes it to -1 and starts
            // nothing.
            if (loader->hasFailed())
                failLoad();
            else if (--leftLoad_ == 0)
                loaded();
        });
        loader->load({.url = *url});
    }
}

void CollectWobberlinFeature::loadOnWeb() {
    const CCasinoConfig& config = *shared().CasinoConfig;
    queue_ = make<CLoadManager>(this, config.MaxLoad, Callback([this] {
                                    queueComplete_ = true;
                                    loaded();
                                }));
    for (int file = 0; file < FILES; ++file) {
        const std::optional<std::string> url = config.tryContentUrl(concat(params().ExtraSrc, file));
        if (!url) {
            failed_ = true;
            return;
        }
        // A failure before the count is full is only noted in failed_, for load() to find; one
        // during the wait ends it immediately.
        classes_[file] = make<AutoCodedClassLoader>(this, *queue_, *url, [this](const std::string& name) {
            logLine(concat("file ", name, " unable to load"));
            failed_ = true;
            if (isWaitingToStart_)
                failLoad();
        });
    }
}

void CollectWobberlinFeature::loaded() {
    // The exchange makes this a single start. A web queue that completes with nobody waiting
    // changes nothing here, and queueComplete_ lets load() start later.
    if (std::exchange(isWaitingToStart_, false))
        startBonus();
}

void CollectWobberlinFeature::failLoad() {
    // On mobile a second failing file arrives here after the first has ended the wait, and must
    // not show the win twice. On the web load() calls this without having begun to wait, so that
    // case has to pass.
    if (!isWaitingToStart_ && shared().isMobile())
        return;
    isWaitingToStart_ = false;
    leftLoad_ = 0;
    removePreloader();
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    showWin();
}

void CollectWobberlinFeature::showPreloader() {
    preloader_ = ResourcesManager::getNewRes("Preloader", shared().BaseResources->Skin);
    if (!preloader_) {
        logLine("[WARNING] The skin has no Preloader");
        return;
    }
    preloader_->child("tfPercentage").setVisible(false);
    place(this, *ModuleManager(), preloader_);
}

void CollectWobberlinFeature::removePreloader() {
    // Taking the reference out first makes a repeated call harmless, as well as one where the skin
    // had no preloader.
    if (const Ref<Clip> preloader = std::exchange(preloader_, {}))
        preloader->removeFromParent();
}

Ref<Clip> CollectWobberlinFeature::content(int file) const {
    // On mobile the clip is looked up among the loaded assets; on the web it is created from the
    // class loaded for that file, so classes_[file] must be set.
    if (shared().isMobile())
        return &asset(contentName(file));
    return classes_[file]->create(contentName(file));
}

void CollectWobberlinFeature::startBonus() {
    removePreloader();
    art().setVisible(false);
    SendMessageExclude(FeaturePanelMessages::VISIBLE, false);
    SendMessageExclude(HideHudElementsMessages::BONUS_HIDE);
    SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    SendMessageExclude(CHeader::HIDE_ALPHA);
    intro_ = content(0);
    ModuleManager()->addChild(intro_);
    // The intro stops at its label "pause", and only then does the start button get its handler.
    intro_->playFromTo(1, "pause", this, [this] { onBonusShowed(); });
    playSound("FeatureCurtains");
    // The ambient loop is timed to follow the opening sound by that sound's own length, and is not
    // scheduled if the opening sound doesn't play.
    if (sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, "LoopStart"))
        callLater(this, sounds().GetSoundTime("LoopStart"),
                  [this] { sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, "LoopAmbient", true); });
}

void CollectWobberlinFeature::onBonusShowed() {
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    intro_->child<Clip>("mcSelections").gotoAndStop(1);
    intro_->child("btnStart").onClick(this, [this] { onStartClick(); });
}

void CollectWobberlinFeature::onStartClick() {
    // Removing the button means the selection can be started only once.
    intro_->child("btnStart").removeFromParent();
    Clip& selections = intro_->child<Clip>("mcSelections");
    // The label carries the song already drawn in playIncrease(): with idSong_ 3 the selector runs
    // to "song3", so what it stops on matches the file that was loaded.
    selections.playTo(concat("song", idSong_), this, [this] { onSelectionStopped(); });
    labelWatch_ = onFrameEnd(this, [this, &selections] {
        if (selections.currentFrameLabel().starts_with("switch"))
            playSound("featureAnim");
    });
    sounds().StopGroup(CSoundsList::GROUP_FEATURE);
    playSound("LoopEnd");
}

void CollectWobberlinFeature::onSelectionStopped() {
    // The watch runs at every frame's end and holds a reference to the selector, so it is ended
    // before the intro is taken away.
    labelWatch_.cancel();
    playSound("FeatureCrowd");
    callLater(this, DELAY_START_END_SONG, [this] { startSong(); });
}

void CollectWobberlinFeature::startSong() {
    song_ = content(idSong_);
    songEnd_.cancel();
    // The weak reference lets this undo run after the song clip has gone. It is replaced for each
    // song, so that it acts on the current one.
    songEnd_ = undoWith(this, [song = Weak<Clip>(song_)] {
        if (song) {
            song->stop();
            song->setSoundVolume(0);
        }
    });
    song_->setSoundVolume(shared().Options->IsSoundBg ? 1 : 0);
    song_->gotoAndPlay(1);
    // A song of 300 frames gives 290 for the text and the bar; one of 10 or fewer gives 1, so the
    // duration is never zero or negative.
    const int frames = std::max(song_->totalFrames() - SONG_END_FRAMES, 1);
    Clip& progress = song_->child<Clip>("mcProgress");
    progress.gotoAndStop(1);
    SimpleWinText& text = addWinText(progress, "txtWin", IWinText::FULL_TYPE, frames);
    winTexts_.push_back(&text);
    text.update(win_);
    tween(this, progress, Frames{static_cast<double>(frames)}).frame(progress.totalFrames()).linear();
    // The song goes in just beneath the topmost child, and the rest of the intro plays while the
    // song is already running.
    ModuleManager()->addChildAt(song_, ModuleManager()->numChildren() - 1);
    intro_->playTo(intro_->totalFrames(), this, [this] {
        intro_->stop();
        intro_->removeFromParent();
    });
    song_->onLastFrame(this, [this] {
        song_->stop();
        onSongComplete();
        song_->removeFromParent();
    });
}

void CollectWobberlinFeature::onSongComplete() {
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    song_->stop();
    song_->setSoundVolume(0);
    if (shared().isMobile())
        for (const int file : loadAssets_)
            AssetManager::removeAsset(contentName(file));
    // The assets are released before the win is shown; the pop-up gets its own text in fillPopup()
    // and needs none of them.
    showWin();
    art().setVisible(true);
    SendMessageExclude(CHeader::SHOW_NOW);
    SendMessageExclude(HideHudElementsMessages::BONUS_SHOW);
}

void CollectWobberlinFeature::fillPopup(Clip& popup) {
    SimpleWinText& text = addWinText(popup, "txtWin", IWinText::FULL_TYPE);
    winTexts_.push_back(&text);
    text.update(win_);
}

void CollectWobberlinFeature::removeWinTexts() {
    // The list is emptied by the exchange and each text leaves the updater before it is disposed
    // of, so the updater doesn't hold a disposed text.
    for (SimpleWinText* text : std::exchange(winTexts_, {})) {
        updater().remove(*text);
        text->dispose();
    }
}

void CollectWobberlinFeature::empty() {
    intro_ = {};
    removeWinTexts();
    // Clears every file, not just the pair last loaded. The web keeps its classes, so a later show
    // can create its clips without loading again.
    if (shared().isMobile())
        for (int file = 0; file < FILES; ++file)
            AssetManager::removeAsset(contentName(file));
    countCurrent_ = 0;
    count_.show("0");
    isIncrease_ = false;
    // So that whatever reads the string before the next reply sees the emptied meter.
    FeatureFields("0").set(1, countMax_).set(2, 0).writeBack();
}

} // namespace solvenna::engine
