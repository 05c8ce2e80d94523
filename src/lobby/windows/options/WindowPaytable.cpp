/*
 * Shows the game's paytable pages one at a time inside the window's art. Reaching the stage
 * measures the page area and asks for page 1; an arrow click asks for another, and the loaded page
 * comes back through a callback that swaps it in. Leaving the stage empties the area, and the
 * closing of the game closes the window too.
 */
#include "lobby/windows/options/WindowPaytable.h"

#include "engine/shared/PaytablePages.h"
#include "lobby/def/ArtDef.h"
#include "lobby/def/MsgDef.h"
#include "lobby/modules/ResourcesLoader.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/BuildSettings.h"

namespace solvenna::lobby {

WindowPaytable::WindowPaytable(bool shade) : BaseWindow(ArtDef::WINDOW_GAME_PAYTABLE, shade, true) {
    // A page that was loaded after its game had gone would pass for the next game's.
    addListener([this](const Envelope& msg) {
        if (msg.is(MsgDef::GAME_CLOSE)) {
            setInputEnabled(false);
            askToClose();
        }
    });
}

void WindowPaytable::addedToStageHandler() {
    auto& holder = graphicMC->child<Container>("paytable_mc");
    pages_ = holder.child<Container>("paytableContainer");
    // Measured while the area still holds only what the art put there, since each page is later
    // centred against this height.
    areaHeight_ = pages_->height();
    pageCount_ = std::max(windowsManager->gameInfoObject.payTableCount, 1);
    holder.onClick(this, [this](const Event& event) { onClick(event.targetName()); });
    holder.moveBy(0, (screenBottomIn(*graphicMC) - holder.y() - areaHeight_) / 2);

    setTextByKey(TITLE_TF, LocalDef::WINDOW_PAYTABLE_TITLE);
    setTextByKey("paytableBtnText", LocalDef::BUTTON_PAYTABLE);
    addLink("appSettingsOn", LocalDef::BUTTON_APP_SETTINGS, WindowNames::WIN_APP_SETTINGS);
    showPage(1);
}

void WindowPaytable::removedFromStageHandler() {
    present(nullptr);
    BaseWindow::removedFromStageHandler();
}

void WindowPaytable::onClick(const std::string& targetName) {
    // The pages form a ring: with 3 of them, right from 3 gives 1 and left from 1 gives 3.
    if (targetName == "btnRight")
        showPage(page_ < pageCount_ ? page_ + 1 : 1);
    else if (targetName == "btnLeft")
        showPage(page_ > 1 ? page_ - 1 : pageCount_);
}

void WindowPaytable::showPage(int page) {
    page_ = page;
    // Without this, after quick taps an earlier page could arrive late and replace the one asked
    // for last.
    pageLoad_.cancel();
    const std::string name = concat("Table", page);
    const std::string url = concat(getModule<ResourcesLoader>().getResourcesDir().url(), "/",
                                   windowsManager->gameInfoObject.resFolder, "main/", name, movieExtension());
    pageLoad_ = engine::showPaytablePage(name, url, this, [this](Clip* shown) { present(shown); });
}

void WindowPaytable::present(Clip* page) {
    // The buttons are looked up inside the container, so those of the old page must be shown again
    // before it is taken out. A null page leaves the area empty.
    showGamesOwnButtons(true);
    pages_->removeAllChildren();
    if (!page)
        return;
    page->setY((areaHeight_ - page->height()) / 2);
    pages_->addChild(*page);
    showGamesOwnButtons(false);
}

// The pages also serve the paytable of a game without a lobby.
void WindowPaytable::showGamesOwnButtons(bool shown) const {
    for (const char* name : {"BtnBack", "BtnPrev", "BtnNext"})
        for (DisplayObject* button : pages_->descendants(name))
            button->setVisible(shown);
}

} // namespace solvenna::lobby
