/*
 * Announces an unlocked game with its icon, and offers a way back to the lobby. The constructor
 * only works out the icon's file name; initShowed starts the load, and its callback puts the icon
 * in place of the waiting sign.
 */
#include "lobby/windows/progress/WindowNewGameUnlocked.h"

#include "lobby/components_main/ResourcesManager.h"
#include "lobby/def/MsgDef.h"
#include "lobby/modules/ResourcesLoader.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/BuildSettings.h"

namespace solvenna::lobby {

WindowNewGameUnlocked::WindowNewGameUnlocked(bool shade, int gameId)
    : BaseWindowAnimated(ArtDef::WINDOW_NEW_GAME_UNLOCKED, shade, true),
      iconFile_(concat("game_icons/", gameId, movieExtension())) {}

bool WindowNewGameUnlocked::initShowed() {
    if (!BaseWindowAnimated::initShowed())
        return false;
    // Hidden during free spins or a bonus, as the button would close the game in the middle of
    // them.
    addButton("btnBackToLobby", LocalDef::BUTTON_TO_LOBBY, [this] {
        backToLobby();
    }).setVisible(!windowsManager->freeSpinsOrBonusIsRuning);
    getModule<ResourcesLoader>().loadResource(iconFile_, {this, [this] { showIcon(); }}, FileLoader::PRIORITY_NORMAL);
    setTextByKey(TITLE_TF, LocalDef::ALERT_NEW_GAME_UNLOCKED_TITLE);
    return true;
}

void WindowNewGameUnlocked::showIcon() {
    const Ref<Clip> icon = getModule<ResourcesManager>().getResourceInstance(iconFile_);
    // Without an icon the waiting sign stays in view.
    if (!icon)
        return;
    auto& holder = graphicMC->child<Container>("icon");
    holder.addChild(icon);
    holder.child("wait").setVisible(false);
}

void WindowNewGameUnlocked::backToLobby() {
    // With no game running, the button just closes the window.
    if (windowsManager->gameRunning()) {
        dispatch(MsgDef::PLAY_SOUND, SoundList::SND_BACK_TO_LOBBY);
        windowsManager->closeGame();
    }
    askToClose();
}

} // namespace solvenna::lobby
