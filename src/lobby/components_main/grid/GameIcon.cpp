/*
 * Runs the tile of one game: its marks, lock, cloud, download progress and presses. The
 * constructor sets the tile up and requests its icon movie; after that, messages carrying the
 * game's id change what it shows. A release selects the game, and holding long enough offers to
 * remove its files. Agreeing to that only sends a message, and the icon that hears its own id does
 * the removal.
 */
#include "lobby/components_main/grid/GameIcon.h"

#include "lobby/LobbyArt.h"
#include "lobby/components/Label.h"
#include "lobby/components_main/ResourcesManager.h"
#include "lobby/def/MsgDef.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/localization/constants/LocalDef.h"
#include "lobby/modules/ResourcesLoader.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Loop.h"

namespace solvenna::lobby {

GameIcon::GameIcon(Game game)
    : game_(std::move(game)), art_(LobbyArt::create(game_.isBig ? "BigIconGraphic" : "IconGraphic")) {
    setName(concat(game_.isBig ? "bigGame" : "game", game_.id));
    addChild(art_);
    listenToPointer();
    showMarks();
    // A featured game is open at any level: at level 5, a game for level 10 is locked unless it is
    // featured.
    setLocked(getModule<UserInfo>().Level() < game_.level && !game_.isFeatureIcon);
    loadIcon();
    showPresence();
    addListener(&GameIcon::onMessage);
}

void GameIcon::setLocked(bool locked) {
    locked_ = locked;
    art_->child("lockIcon").setVisible(locked);
    // The movie may not have arrived yet; loadIcon() stops it at the same frame when it does.
    if (animation_)
        animation_->gotoAndStop(1);
}

void GameIcon::remove() {
    hold_.close();
    GridTile::remove();
}

void GameIcon::listenToPointer() {
    DisplayObject& zone = art_->child("mouseZone");
    // The zone is not drawn and only lends its shape to the hit area.
    zone.setVisible(false);
    art_->setHitArea(zone);
    art_->setClickable();

    art_->onPress(this, [this] {
        // A new press drops the earlier timer, so at most one is waiting. Release and roll-out
        // cancel it too, which leaves the offer to a press that stays on the icon for the whole
        // time.
        hold_.cancelAll();
        callLater(hold_, HOLD_TIME, [this] { offerRemoval(); });
    });
    art_->onRelease(this, [this] { onRelease(); });
    art_->onRollOut(this, [this] { hold_.cancelAll(); });
}

void GameIcon::showMarks() const {
    art_->child("newIcon").setVisible(game_.isNewIcon);
    // The new mark wins over the featured one, so the two are not shown together.
    art_->child("featured").setVisible(game_.isFeatureIcon && !game_.isNewIcon);
    art_->child("hotIcon").setVisible(false);
    art_->child<TextField>("lockIcon.level").setText(concat(game_.level));
    Label::fill(art_->find<TextField>("lockIcon.text"), LocaleManager::getString(LocalDef::MAIN_UNLOCK));
}

void GameIcon::loadIcon() {
    const std::string path = concat(game_.isBig ? "lobby_big_icons/" : "lobby_icons/", game_.id, movieExtension());
    // The callback holds its own copy of the path, as it may run after this method has returned.
    // If no movie comes of it, the wait clip stays.
    const auto showIcon = [this, path] {
        animation_ = getModule<ResourcesManager>().getResourceInstance(path);
        if (!animation_)
            return;
        art_->child("gameContainer.wait").removeFromParent();
        art_->child<Container>("gameContainer").addChild(animation_).gotoAndStop(1);
    };
    getModule<ResourcesLoader>().loadResource(path, {this, showIcon}, FileLoader::PRIORITY_NORMAL);
}

void GameIcon::onMessage(const Envelope& msg) {
    if (isRemoved())
        return;
    if (const int* loaded = msg.as(MsgDef::GAME_RESOURCES_LOADED); loaded && *loaded == game_.id) {
        showPresence();
    } else if (const int* removed = msg.as(MsgDef::GAME_RESOURCES_REMOVED); removed && *removed == game_.id) {
        // The files go here and not where the prompt is answered, so the message alone removes the
        // game, whoever sends it.
        getModule<ResourcesLoader>().removeGame(game_.gameConfig);
        showCloud(!locked_);
    } else if (const auto* load = msg.as(MsgDef::GAME_LOAD_PROGRESS); load && load->gameID == game_.id) {
        showProgress(load->percent);
    }
}

void GameIcon::onRelease() {
    // Cancelled before the lock is checked, or a short tap on a locked icon would still bring up
    // the removal prompt.
    hold_.cancelAll();
    if (locked_)
        return;
    dispatch(MsgDef::PLAY_SOUND, isPresent() ? SoundList::SND_GAME_CLICK : SoundList::SND_START_DOWNLOAD);
    dispatch(MsgDef::SELECT_GAME, game_.id);
}

void GameIcon::offerRemoval() {
    // Asks haveGame() and not isPresent(), which is also true for a game that is merely in the
    // package and so has no download to remove.
    if (!getModule<ResourcesLoader>().haveGame(game_.gameConfig))
        return;
    PromptData prompt;
    prompt.text =
        LocaleManager::getString(LocalDef::MAIN_REMOVE_ALL_TEXT, GamesInfo::getGameNameByConfig(game_.gameConfig));
    prompt.yesLabel = LocaleManager::getString(LocalDef::BUTTON_YES);
    prompt.noLabel = LocaleManager::getString(LocalDef::BUTTON_NO);
    prompt.yesCallback = {this, [this] { dispatch(MsgDef::GAME_RESOURCES_REMOVED, game_.id); }};
    getModule<WindowsClientManager>().showAlert(WindowsClientManager::ALERT_PROMPT, prompt);
}

bool GameIcon::isPresent() const {
    // An id without an entry in the table is not an error; the answer then rests on the downloaded
    // files alone.
    const auto entry = GamesInfo::gamesData().find(game_.id);
    return (entry != GamesInfo::gamesData().end() && entry->second.inPackage) ||
           getModule<ResourcesLoader>().haveGame(game_.gameConfig);
}

void GameIcon::showPresence() {
    const bool present = isPresent();
    showCloud(!present);
    // The clip is kept after it leaves the display, so its parent tells whether a download is
    // being shown.
    if (!progress_ || !progress_->parent())
        return;
    // A finished download plays its remaining frames before the clip goes; otherwise it goes at
    // once.
    if (present)
        progress_->playToEnd(this, [this] { progress_->removeFromParent(); });
    else
        progress_->removeFromParent();
}

void GameIcon::showCloud(bool shown) {
    // Made when first needed and then kept, so hiding a cloud that was never shown does nothing.
    if (!cloud_ && shown) {
        cloud_ = LobbyArt::create(game_.isBig ? "games.BigCloudGetGraphic" : "games.CloudGetGraphic");
        cloud_->setName("cloud");
    }
    if (shown)
        art_->addChild(cloud_);
    else if (cloud_)
        cloud_->removeFromParent();
}

void GameIcon::showProgress(int percent) {
    showCloud(false);
    if (!progress_) {
        const Rect zone = art_->child("mouseZone").bounds();
        progress_ = LobbyArt::create("games.IconPreloaderGraphic");
        progress_->setName("download");
        progress_->setPosition(zone.width / 2, zone.height / 2);
        progress_->gotoAndStop(1);
    }
    art_->addChild(progress_);
    // The per cent is also the frame number. A 0 therefore just puts the clip up as it stands, at
    // frame 1 if it is new, with its text unchanged.
    if (percent < 1 || percent > 100)
        return;
    // A run to the end begun by showPresence() has to stop first, or it would play on past the
    // frame set here.
    progress_->cancelRun();
    progress_->gotoAndStop(percent);
    progress_->child<TextField>("progress").setText(concat(percent, "%"));
}

} // namespace solvenna::lobby
